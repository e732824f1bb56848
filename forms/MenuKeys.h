#pragma once

#include <QObject>

// The keys an open menu takes, as on every desktop: the toolkit moves between the menus with
// Left and Right, and a tap of Alt closes every open menu, after which the keys are the game's.
// (The menu bar itself never takes the keyboard: see GameStyle.)
class MenuKeys : public QObject {
    Q_OBJECT
  public:
    // Watches the keys of every window of the application. Call once at start.
    static void installOnApplication();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
