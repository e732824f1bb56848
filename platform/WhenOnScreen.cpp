/*
 * Races a window's first exposure against a single-shot deadline. The filter sits on the
 * application object and so sees events for every window. Whichever comes first calls run, which
 * takes the action out, so the later caller finds it empty and does nothing.
 */
#include "platform/WhenOnScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <utility>

WhenOnScreen::WhenOnScreen(std::chrono::milliseconds latest, std::function<void()> action)
    : action_(std::move(action)) {
    QCoreApplication::instance()->installEventFilter(this);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { run(); });
    deadline_.start(latest);
}

WhenOnScreen::~WhenOnScreen() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void WhenOnScreen::run() {
    if (!action_)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    deadline_.stop();
    // Exchanging before the call empties action_ first, so a run reached again from inside the
    // action returns at once.
    std::exchange(action_, nullptr)();
}

bool WhenOnScreen::eventFilter(QObject* watched, QEvent* event) {
    // A window is on the screen once the display server first has it drawn.
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed())
        run();
    return QObject::eventFilter(watched, event);
}
