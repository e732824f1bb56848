#include "platform/MessageBox.h"

#include "platform/GameFont.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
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
    // The window that had the keyboard gets it back when the box closes, as a window manager
    // would do; without one the keyboard would otherwise go to no window at all.
    struct GiveKeyboardBack {
        QPointer<QWidget> window = QApplication::activeWindow();
        ~GiveKeyboardBack() {
            if (window && window->isVisible())
                window->activateWindow();
        }
    } giveBack;
    QMessageBox box;
    box.setText(request.text);
    box.setWindowTitle(request.title.isEmpty() ? QApplication::applicationName() : request.title);
    box.setIcon(request.icon == MsgBox::Icon::Question ? QMessageBox::Question
                                                       : QMessageBox::NoIcon);
    if (request.buttons == MsgBox::Buttons::YesNo) {
        auto* yes = box.addButton(QMessageBox::Yes);
        auto* no = box.addButton(QMessageBox::No);
        box.setDefaultButton(request.defaultButton == 2 ? no : yes);
        box.exec();
        return box.clickedButton() == static_cast<QAbstractButton*>(yes) ? MsgBox::Answer::Yes
                                                                         : MsgBox::Answer::No;
    }
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.exec();
    return MsgBox::Answer::Ok;
}
} // namespace

MsgBox::Answer MsgBox::show(const Request& request) {
    struct OpenGuard {
        OpenGuard() { ++openBoxes(); }
        ~OpenGuard() { --openBoxes(); }
    } guard;
    if (answerer())
        return answerer()(request);
    return askPlayer(request);
}

bool MsgBox::isOpen() {
    return openBoxes() > 0;
}

void MsgBox::setAnswerer(Answerer value) {
    answerer() = std::move(value);
}
