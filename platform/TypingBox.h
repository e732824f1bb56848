#pragma once

#include <QLineEdit>

class QKeyEvent;

// A text box of a window that polls the keys: what it takes as typing is spent there, so a
// letter typed into it is no press of a key that another window polls. Keys it does not take
// (Enter, for one) stay presses.
class TypingBox : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
