#pragma once

#include <QObject>

// Says when a window of the game has loaded, for a timer that has nothing to do until one does.
class WindowLoads : public QObject {
    Q_OBJECT
  public:
    static WindowLoads& instance();

  signals:
    void loaded();
};
