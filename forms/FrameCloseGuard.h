#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Turns a window's close by its frame into an action of the window's own: the close is
// swallowed and the action runs instead. Lives as long as the window it watches.
class FrameCloseGuard : public QObject {
  public:
    FrameCloseGuard(QWidget& window, std::function<void()> onClose);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> onClose_;
};
