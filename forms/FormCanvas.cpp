#include "forms/FormCanvas.h"

#include "forms/Form.h"
#include "platform/KeyState.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

FormWindow::FormWindow(Form& form) : form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The frame's close button unloads the window; unload hides and deletes it later.
    event->ignore();
    form_.unload();
}

void FormWindow::changeEvent(QEvent* event) {
    // The window as a whole gaining or losing the keyboard is the form's focus. The game's
    // own message boxes and menus only borrow the keyboard: the window keeps its focus while
    // they are up, so neither their opening nor their closing is a focus event.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            if (!hasFocus_) {
                hasFocus_ = true;
                form_.Form_GotFocus();
            }
        } else if (hasFocus_ && !MsgBox::isOpen() && !QApplication::activePopupWidget()) {
            hasFocus_ = false;
            form_.Form_LostFocus();
        }
    }
    if (event->type() == QEvent::WindowStateChange)
        form_.Form_WindowStateChanged();
    QWidget::changeEvent(event);
}

FormCanvas::FormCanvas(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    form_.paint(painter);
}

void FormCanvas::mousePressEvent(QMouseEvent* event) {
    const KeyboardLoan::HandlerRuns running(window());
    const QPoint at = event->position().toPoint();
    if (!form_.hasLabelButtons()) {
        form_.Form_Click(at.x(), at.y());
        return;
    }
    if (event->button() == Qt::LeftButton)
        pressedButton_ = form_.labelButtonAt(at.x(), at.y());
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const KeyboardLoan::HandlerRuns running(window());
    const int pressed = std::exchange(pressedButton_, Form::NoLabelButton);
    const QPoint at = event->position().toPoint();
    if (pressed != Form::NoLabelButton && form_.labelButtonAt(at.x(), at.y()) == pressed)
        form_.Form_Click(at.x(), at.y());
}

void FormCanvas::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        form_.Form_KeyUp(KeyState::codeOf(*event));
    QWidget::keyReleaseEvent(event);
}
