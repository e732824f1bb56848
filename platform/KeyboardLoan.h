#pragma once

#include <QPointer>
#include <QWidget>

// The keyboard lent to a box or a dialog: the window it belongs to gets it back when the box or
// dialog closes, as a window manager would do; without one the keyboard would otherwise go to
// no window at all, and the game, which runs only while its window has the keyboard, would
// stand frozen until clicked.
class KeyboardLoan {
  public:
    // Notes the window the box or dialog belongs to, before it takes the keyboard: the window
    // whose handler opens it, the one the player is in after it, whether or not that window has
    // the keyboard yet (a window manager gives a new window the keyboard a moment after it
    // shows); else, when no handler of a shown window runs, the window that has the keyboard.
    void lend();
    // Gives the keyboard back to that window when it is still shown, then forgets it.
    void giveBack();

    // While one lives, a handler of this window runs (a tick, a click, its load).
    class HandlerRuns {
      public:
        explicit HandlerRuns(QWidget* window);
        ~HandlerRuns();
        HandlerRuns(const HandlerRuns&) = delete;
        HandlerRuns& operator=(const HandlerRuns&) = delete;

      private:
        QPointer<QWidget> outer_;
    };

  private:
    QPointer<QWidget> lender_;
};
