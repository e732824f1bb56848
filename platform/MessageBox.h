#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The message boxes the game asks its questions with.
namespace MsgBox {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Question };
enum class Answer { Ok, Yes, No };

struct Request {
    QString text;
    QString title; // empty: the program's own default title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 1; // 1 or 2, counted from the left
};

// Shows the box and waits for the player's answer. Timers of the game do not run while a box
// is up (see isOpen), so no handler is entered again while one of them waits here.
Answer show(const Request& request);

// True while a box is up.
bool isOpen();

// Says when the first box comes up and when the last one goes.
class Notifier : public QObject {
    Q_OBJECT
  signals:
    void openChanged();
};
Notifier& notifier();

// Tests answer boxes with a function of their own; an empty function restores the real boxes.
using Answerer = std::function<Answer(const Request&)>;
void setAnswerer(Answerer answerer);

} // namespace MsgBox
