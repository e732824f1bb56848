#pragma once

#include <QPointer>
#include <QWidget>

// The keyboard lent to a box or a dialog: the window that had it gets it back when the box or
// dialog closes, as a window manager would do; without one the keyboard would otherwise go to
// no window at all, and the game, which runs only while its window has the keyboard, would
// stand frozen until clicked.
class KeyboardLoan {
  public:
    // Notes the window that has the keyboard now, before the box or dialog takes it.
    void lend();
    // Gives the keyboard back to that window when it is still shown, then forgets it.
    void giveBack();

  private:
    QPointer<QWidget> lender_;
};
