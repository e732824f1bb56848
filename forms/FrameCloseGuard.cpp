/*
 * Filters the parent window's events: a Close is ignored and consumed, so the window stays open,
 * and the stored action runs instead. Every other event passes on.
 */
#include "forms/FrameCloseGuard.h"

#include <QEvent>
#include <QWidget>

FrameCloseGuard::FrameCloseGuard(QWidget& window, std::function<void()> onClose)
    : QObject(&window), onClose_(std::move(onClose)) {
    window.installEventFilter(this);
}

bool FrameCloseGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent() || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    event->ignore();
    if (onClose_)
        onClose_();
    return true;
}
