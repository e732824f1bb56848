/*
 * Shows the game's message boxes, or hands them to a test's answerer function when one is set.
 * show() keeps a static count of open boxes and signals when the first opens and when the last
 * closes, whoever answers. askPlayer builds a QMessageBox, lends the keyboard while it is up and
 * maps the clicked button to an Answer.
 */
#include "platform/MessageBox.h"

#include "platform/GameFont.h"
#include "platform/KeyboardKeeper.h"
#include "platform/KeyboardLoan.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
MsgBox::Answerer& answerer() {
    static MsgBox::Answerer value;
    return value;
}
int& openBoxes() {
    static int value = 0;
    return value;
}

MsgBox::Answer askPlayer(const MsgBox::Request& request) {
    registerGameFont(); // a box at start may come before the first window
    KeyboardLoan keyboard;
    keyboard.lend();
    QMessageBox box;
    box.setText(request.text);
    box.setWindowTitle(request.title.isEmpty() ? QApplication::applicationName() : request.title);
    box.setIcon(request.icon == MsgBox::Icon::Question ? QMessageBox::Question
                                                       : QMessageBox::NoIcon);
    QPushButton* yes = nullptr;
    if (request.buttons == MsgBox::Buttons::YesNo) {
        yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        // A defaultButton of 2 picks No; any other value picks Yes.
        box.setDefaultButton(request.defaultButton == 2 ? no : yes);
    } else {
        box.setDefaultButton(box.addButton(QMessageBox::Ok));
    }
    box.exec();
    keyboard.giveBack();
    KeyboardKeeper::instance().lookSoon();
    if (!yes)
        return MsgBox::Answer::Ok;
    // Any outcome other than a click on Yes counts as No.
    return box.clickedButton() == static_cast<QAbstractButton*>(yes) ? MsgBox::Answer::Yes
                                                                     : MsgBox::Answer::No;
}
} // namespace

MsgBox::Answer MsgBox::show(const Request& request) {
    // Because nested boxes are counted, openChanged is emitted only when the count goes from 0 to
    // 1 or from 1 to 0. The destructor keeps the count right on every way out of show().
    struct OpenGuard {
        OpenGuard() {
            if (++openBoxes() == 1)
                emit notifier().openChanged();
        }
        ~OpenGuard() {
            if (--openBoxes() == 0)
                emit notifier().openChanged();
        }
    } guard;
    if (answerer())
        return answerer()(request);
    return askPlayer(request);
}

bool MsgBox::isOpen() {
    return openBoxes() > 0;
}

MsgBox::Notifier& MsgBox::notifier() {
    static Notifier value;
    return value;
}

void MsgBox::setAnswerer(Answerer value) {
    answerer() = std::move(value);
}
