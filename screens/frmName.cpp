#include "screens/frmName.h"

#include "game/frmScorchvale.h"
#include "platform/MessageBox.h"
#include "platform/TypingBox.h"
#include "screens/frmMainForm.h"
#include "state/modSCV.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>

namespace {
// A caption sized to its text.
LabelProps text(const QString& name, const QString& caption, QPoint at) {
    LabelProps p;
    p.Name = name;
    p.Caption = caption;
    p.Box = QRect(at, QSize());
    p.AutoSize = true;
    p.ForeColor = QGuiApplication::palette().color(QPalette::WindowText);
    return p;
}
} // namespace

frmName::frmName()
    : Form(QStringLiteral("Name"), 312, 80),
      lblquestion(*this, text(QStringLiteral("lblquestion"), QStringLiteral("What is your name?"),
                              QPoint(109, 8))),
      lblhitstart(*this,
                  text(QStringLiteral("lblhitstart"),
                       QStringLiteral("Hit the Start button to continue."), QPoint(80, 56))) {
    tmrEnter.setHandler([this] { tmrEnter_Timer(); });
    // Start counts wherever the focus is, also when it types into the name box: a Start bound
    // to a letter types that letter and confirms the name.
    tmrEnter.keys().countTypingIn([this] { return window(); });
}

void frmName::buildControls(QWidget& canvas) {
    // A fresh, empty box at every load, with the keyboard ready for typing. A letter of the
    // name is no press of a key that another window polls; the prompt's own poll still counts
    // it (see tmrEnter).
    txtName_ = new TypingBox(&canvas);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setGeometry(32, 32, 249, 19);
    txtName_->setFocus();
}

void frmName::Form_Load() {
    modSCV.NameFormOpen = true;
}

void frmName::Form_Unload() {
    txtName_ = nullptr;
    modSCV.NameFormOpen = false;
}

QLineEdit* frmName::txtName() const {
    return txtName_.data();
}

QString frmName::txtNameText() const {
    return txtName_ ? txtName_->text() : QString();
}

void frmName::setTxtNameText(const QString& text) {
    if (txtName_)
        txtName_->setText(text);
}

void frmName::tmrEnter_Timer() {
    auto& s = modSCV;
    if (!tmrEnter.keys().pressed(s.KeyStart))
        return;
    const QString name = txtNameText();
    if (name.isEmpty()) {
        MsgBox::show({QStringLiteral("That isn't a name!"), QString(), MsgBox::Buttons::Ok,
                      MsgBox::Icon::None, 1});
        return;
    }
    s.Attack = 1;
    s.Def = 0;
    s.HP = 5;
    s.GunType = QStringLiteral("Regular");
    s.ShotType = QStringLiteral("Regular");
    // Exactly as typed: blanks and commas are part of the name.
    s.PlayerName = name;
    s.NewGameAllowed = false;
    frmScorchvale::instance().show();
    frmMainForm::instance().unload();
    unload();
}

void frmName::paint(QPainter& painter) {
    painter.fillRect(QRect(0, 0, clientWidth(), clientHeight()),
                     QGuiApplication::palette().color(QPalette::Window));
    paintLabel(painter, lblquestion);
    paintLabel(painter, lblhitstart);
}
