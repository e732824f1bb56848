#include "platform/KeyboardLoan.h"

#include <QApplication>

void KeyboardLoan::lend() {
    lender_ = QApplication::activeWindow();
}

void KeyboardLoan::giveBack() {
    if (lender_ && lender_->isVisible())
        lender_->activateWindow();
    lender_ = nullptr;
}
