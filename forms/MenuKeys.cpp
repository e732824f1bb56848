/*
 * Filters every event of the application: an Alt press that reaches a menu closes each open popup
 * and is swallowed.
 */
#include "forms/MenuKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

void MenuKeys::installOnApplication() {
    static MenuKeys keys;
    static bool installed = false;
    // Before the application exists nothing is installed, and a later call can still install the
    // filter.
    if (QCoreApplication* app = QCoreApplication::instance(); app && !installed) {
        installed = true;
        app->installEventFilter(&keys);
    }
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !qobject_cast<QMenu*>(watched))
        return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() != Qt::Key_Alt || key.isAutoRepeat())
        return false;
    // The loop runs until no popup is active, so nested submenus close as well.
    while (QWidget* open = QApplication::activePopupWidget())
        open->close();
    return true;
}
