#include "platform/KeyboardLoan.h"

#include <QApplication>

namespace {
// The window whose handler runs now (the inner one, when a handler runs within another).
QPointer<QWidget>& handlerWindow() {
    static QPointer<QWidget> window;
    return window;
}
} // namespace

KeyboardLoan::HandlerRuns::HandlerRuns(QWidget* window) : outer_(handlerWindow()) {
    handlerWindow() = window;
}

KeyboardLoan::HandlerRuns::~HandlerRuns() {
    handlerWindow() = outer_;
}

void KeyboardLoan::lend() {
    QWidget* handler = handlerWindow();
    lender_ = handler && handler->isVisible() ? handler->window() : QApplication::activeWindow();
}

void KeyboardLoan::giveBack() {
    if (lender_ && lender_->isVisible())
        lender_->activateWindow();
    lender_ = nullptr;
}
