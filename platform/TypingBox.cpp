/*
 * Spends a key press only when the line edit, handling it first, accepts it.
 */
#include "platform/TypingBox.h"

#include "platform/KeyState.h"

#include <QKeyEvent>

void TypingBox::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    if (event->isAccepted())
        KeyState::instance().spendPress(KeyState::codeOf(*event));
}
