/*
 * Holds the music choice and the high-score reset, and keeps the chosen title in chosen_ so it can
 * be read and set even while the list does not exist. The list's text handler copies every change
 * into chosen_, and the load fills the list and selects title 5. Showing the dialog sets
 * OptionsOpen, and both Okay and the unload clear it. While the game is open, the unload also
 * restarts its movement timer, and its tank-shot timer when that timer's tag is 1.
 */
#include "screens/frmOptions.h"

#include "forms/TypedTextCombo.h"
#include "game/frmScorchvale.h"
#include "platform/MessageBox.h"
#include "screens/HighScoreFile.h"
#include "screens/TrackTitles.h"
#include "state/modSCV.h"

#include <QComboBox>
#include <QPainter>
#include <QPushButton>

namespace {
// Zero size with AutoSize, so the label takes the size of its caption.
LabelProps songLabel() {
    LabelProps p;
    p.Name = QStringLiteral("Label1");
    p.Caption = QStringLiteral("Current Song:");
    p.Box = QRect(8, 32, 0, 0);
    p.AutoSize = true;
    return p;
}
} // namespace

frmOptions::frmOptions() : Form(QStringLiteral("Options"), 312, 126), Label1(*this, songLabel()) {}

void frmOptions::buildControls(QWidget& canvas) {
    auto* reset = new QPushButton(QStringLiteral("Reset High Scores"), &canvas);
    reset->setObjectName(QStringLiteral("cmdReset"));
    reset->setGeometry(104, 64, 113, 17);
    QObject::connect(reset, &QPushButton::clicked, [this] { cmdReset_Click(); });
    auto* okay = new QPushButton(QStringLiteral("Okay"), &canvas);
    okay->setObjectName(QStringLiteral("cmdOkay"));
    okay->setGeometry(104, 88, 113, 13);
    QObject::connect(okay, &QPushButton::clicked, [this] { cmdOkay_Click(); });
    cmbMusic_ = new QComboBox(&canvas);
    cmbMusic_->setObjectName(QStringLiteral("cmbMusic"));
    makeTypedTextCombo(*cmbMusic_);
    cmbMusic_->setGeometry(80, 32, 193, 21);
    // Every edit or selection lands in chosen_, which the accessors read instead of the widget.
    QObject::connect(cmbMusic_, &QComboBox::currentTextChanged,
                     [this](const QString& text) { chosen_ = text; });
    QWidget::setTabOrder(reset, okay);
    QWidget::setTabOrder(okay, cmbMusic_);
    reset->setFocus();
}

void frmOptions::Form_Load() {
    // Set first so chosen_ holds title 5 even when the list was never built; adding the items can
    // fire the text handler, so selecting index 5 afterwards brings chosen_ back to that title.
    chosen_ = TrackTitles[5];
    if (cmbMusic_) {
        for (const QString& title : TrackTitles)
            cmbMusic_->addItem(title);
        cmbMusic_->setCurrentIndex(5);
        cmbMusic_->setEditText(chosen_);
    }
}

void frmOptions::Form_Shown() {
    modSCV.OptionsOpen = true;
}

void frmOptions::Form_Unload() {
    if (modSCV.GameOpen) {
        auto& game = frmScorchvale::instance();
        if (game.tmrTankShot.tagValue() == 1)
            game.tmrTankShot.setEnabled(true);
        game.tmrMoves.setEnabled(true);
    }
    // Cleared so setCmbMusicText stops writing to the list once the dialog is unloaded.
    cmbMusic_ = nullptr;
    modSCV.OptionsOpen = false;
}

void frmOptions::cmdOkay_Click() {
    if (modSCV.GameOpen)
        frmScorchvale::instance().resumeGameUnlessPaused();
    hide();
    modSCV.OptionsOpen = false;
}

void frmOptions::cmdReset_Click() {
    const auto answer = MsgBox::show(
        {QStringLiteral("Are you sure you want to reset the high scores? There is no way to "
                        "undo this!"),
         QStringLiteral("Are you sure?"), MsgBox::Buttons::YesNo, MsgBox::Icon::Question, 2});
    // Any answer but Yes leaves the file untouched.
    if (answer != MsgBox::Answer::Yes)
        return;
    const QByteArray path = HighScoreFile::path();
    // Writes the default table over the high-score file; a result that may not last is reported as
    // a reset with its reason, a failure as no reset.
    const FileResult written = HighScoreFile::write(HighScoreFile::defaultTable(), path);
    QString text = QStringLiteral("High scores have been reset.");
    // Tell the player what really happened instead of claiming plain success.
    if (written.mayNotLast())
        text = QStringLiteral("High scores have been reset: %1.")
                   .arg(SafeFile::describe(path, written));
    else if (!written)
        text = QStringLiteral("The high scores could not be reset: %1. The file is left as it "
                              "was.")
                   .arg(SafeFile::describe(path, written));
    MsgBox::show({text, QString(), MsgBox::Buttons::Ok, MsgBox::Icon::None, 1});
}

QString frmOptions::cmbMusicText() {
    // A read before the dialog was ever opened loads it first, so it returns title 5 set by
    // Form_Load rather than an empty string.
    load();
    return chosen_;
}

void frmOptions::setCmbMusicText(const QString& text) {
    load();
    if (cmbMusic_)
        cmbMusic_->setEditText(text);
    chosen_ = text;
}

void frmOptions::paint(QPainter& painter) {
    painter.fillRect(QRect(0, 0, 312, 126), QColor(192, 192, 192));
    paintLabel(painter, Label1);
}
