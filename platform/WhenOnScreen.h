#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

// Runs an action once, as soon as one of the program's windows is first on the screen, or
// after `latest` should none get there by then: work that must not hold up the first window
// and must not be forgotten either. Made once the application is.
class WhenOnScreen : public QObject {
  public:
    WhenOnScreen(std::chrono::milliseconds latest, std::function<void()> action);
    ~WhenOnScreen() override;
    WhenOnScreen(const WhenOnScreen&) = delete;
    WhenOnScreen& operator=(const WhenOnScreen&) = delete;

    // Runs the action, unless it has run; the deadline's handler.
    void run();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> action_;
    QTimer deadline_;
};
