/*
 * The load/save dialog works on the three slots of one save file. Form_Load reads modSCV.LoadMode:
 * when loading it shows "Cancel", and when saving it shows "Okay". It then reads the save file and
 * captions the slots. labelButtonAt turns a click into slot index 0 to 2 or into the Okay or
 * Cancel code, and Form_Click sends each code to its handler. Loading a slot shows the game, loads
 * the slot and unloads the dialog. Saving asks first, writes the slot, reports any trouble, and
 * then rereads the file to refresh the captions. A message about an unreadable file is held in
 * pendingMessage_ until the timer's tick, once the dialog is up.
 */
#include "screens/frmLoad.h"

#include "forms/FrameCloseGuard.h"
#include "forms/WindowLoads.h"
#include "forms/WindowPicture.h"
#include "game/frmScorchvale.h"
#include "platform/MessageBox.h"
#include "platform/PathText.h"
#include "screens/SaveFile.h"
#include "screens/frmMainForm.h"
#include "state/modSCV.h"

#include <QPainter>
#include <utility>

namespace {
// setCaptions gives this caption to a slot the save file reports empty, and loading compares
// against it to ignore such a slot. Every filled slot starts with a "Name:" prefix instead.
const QString newFile = QStringLiteral("------------New file------------");

// Every label is as wide as its text.
LabelProps greenLabel(const QString& name, const QString& caption, int left, int top,
                      bool visible = true) {
    LabelProps p;
    p.Name = name;
    p.Caption = caption;
    p.ForeColor = QColor(0, 255, 0);
    p.Box = QRect(left, top, 0, 0);
    p.AutoSize = true;
    p.FontSize = 10; // 13 px
    p.Visible = visible;
    return p;
}

void tell(const QString& text) {
    MsgBox::show({text, QString(), MsgBox::Buttons::Ok, MsgBox::Icon::None, 1});
}

// Returns true only for Yes; any other answer reads as No.
bool ask(const QString& text, const QString& title) {
    return MsgBox::show({text, title, MsgBox::Buttons::YesNo, MsgBox::Icon::Question, 1}) ==
           MsgBox::Answer::Yes;
}
} // namespace

// "Okay" and "Cancel" share one box at (168, 152). Form_Load shows only one of them, so they never
// overlap.
frmLoad::frmLoad()
    : Form(QStringLiteral("Load/Save    Click on file to load/save"), 426, 185),
      Label1(*this, greenLabel("Label1", "File 1:", 8, 16)),
      Label2(*this, greenLabel("Label2", "File 2:", 8, 56)),
      Label3(*this, greenLabel("Label3", "File 3:", 8, 96)),
      lblOkay(*this, greenLabel("lblOkay", "Okay", 168, 152, false)),
      lblcancel(*this, greenLabel("lblcancel", "Cancel", 168, 152, false)) {
    // The slot names sit at left 208 with tops 16, 56 and 96, on the same rows as "File 1:" to
    // "File 3:".
    for (int i = 0; i < 3; ++i)
        lblFileName[static_cast<size_t>(i)] = std::make_unique<Label>(
            *this, greenLabel(QStringLiteral("lblFileName(%1)").arg(i), "", 208, 16 + 40 * i));
    Timer1.setHandler([this] { Timer1_Timer(); });
}

void frmLoad::buildControls(QWidget& canvas) {
    // Closed by its window frame while saving, the dialog goes back to the game as "Okay"
    // does: closed any other way it would leave the game hidden with no window open, and the
    // program would end, the game lost. Loading, the frame's close only unloads the dialog.
    new FrameCloseGuard(*canvas.window(), [this] {
        // "Okay" is visible only in save mode, because Form_Load sets it to !LoadMode.
        if (lblOkay.Visible)
            lblOkay_Click();
        else
            unload();
    });
}

void frmLoad::Form_Load() {
    modSCV.LoadFormOpen = true;
    pendingMessage_.clear();
    lblOkay.Visible = !modSCV.LoadMode;
    lblcancel.Visible = modSCV.LoadMode;
    // The result is used only to report trouble. setCaptions, called after this read, takes
    // slotEmpty and the save names.
    tellUnusableFile(SaveFile::read());
    setCaptions(QStringLiteral("Name:"));
}

void frmLoad::tellUnusableFile(const FileResult& read) {
    // A missing file is not trouble. An unreadable one is told at most once per run, because
    // toldUnusableFile_ stays set across loads of this single instance.
    if (read || read.state == FileState::Missing || toldUnusableFile_)
        return;
    toldUnusableFile_ = true;
    pendingMessage_ = QStringLiteral("The saved games cannot be read: %1. The game leaves the "
                                     "file as it is.")
                          .arg(SafeFile::describe(SaveFile::path(), read));
}

void frmLoad::Form_Unload() {
    modSCV.LoadFormOpen = false;
}

// Form_Load passes "Name:", and a click on a slot passes "Name: " with a space.
void frmLoad::setCaptions(const QString& prefix) {
    for (int i = 0; i < 3; ++i) {
        Label& label = *lblFileName[static_cast<size_t>(i)];
        label.Caption =
            SaveFile::slotEmpty(i) ? newFile : prefix + modSCV.SaveName[static_cast<size_t>(i)];
    }
    redraw();
}

void frmLoad::lblFileName_Click(int Index) {
    if (Index < 0 || Index > 2)
        return;
    if (modSCV.LoadMode) {
        // In load mode, clicking an empty slot does nothing.
        if (lblFileName[static_cast<size_t>(Index)]->Caption == newFile)
            return;
        if (!ask(QStringLiteral("Do you wish to load this file?"),
                 QStringLiteral("Load this file?")))
            return;
        frmScorchvale::instance().show();
        SaveFile::loadProgress(Index);
        unload();
        return;
    }
    if (ask(QStringLiteral("This file will be overwritten! Are you sure you want to save?"),
            QStringLiteral("Are you sure you want to save?"))) {
        // Told every time: the player asked for this save and it did not happen, or may not
        // last, or the old file is kept beside the new one.
        QByteArray keptAs;
        // keptAs receives the path where a file that was not as the game writes it was copied, and
        // stays empty otherwise.
        const FileResult saved = SaveFile::saveSlot(Index, &keptAs);
        QString text;
        // mayNotLast is tested first: a save that happened but may not last is reported as saved,
        // with the reason.
        if (saved.mayNotLast())
            text = QStringLiteral("The game was saved: %1.")
                       .arg(SafeFile::describe(SaveFile::path(), saved));
        else if (!saved)
            text = QStringLiteral("The game could not be saved: %1. The saved games are left as "
                                  "they were.")
                       .arg(SaveFile::describe(saved));
        // The kept-copy notice comes first, and any other message follows after a space. A clean
        // save with a kept copy shows only the notice.
        if (!keptAs.isEmpty())
            text = QStringLiteral("The saved games file was not as the game writes it: it is kept "
                                  "as it was in %1.%2")
                       .arg(shownPath(keptAs), text.isEmpty() ? QString() : ' ' + text);
        if (!text.isEmpty())
            tell(text);
    }
    // The reread and recaption run whether or not the player agreed to save, so the captions match
    // the file.
    SaveFile::read();
    setCaptions(QStringLiteral("Name: "));
}

void frmLoad::lblOkay_Click() {
    frmScorchvale::instance().show();
    modSCV.GameOpen = true;
    unload();
}

void frmLoad::lblcancel_Click() {
    frmMainForm::instance().show();
    unload();
}

// The timer is set to a 1 ms interval, and each wake closes the title menu.
void frmLoad::Timer1_Timer() {
    frmMainForm::instance().unload();
    // Nothing more to close until a window loads: the timer sleeps till then rather than wake
    // the program every millisecond.
    Timer1.sleepUntil(WindowLoads::instance(), &WindowLoads::loaded);
    // Told once the dialog shows, rather than from within whatever opened it.
    if (!pendingMessage_.isEmpty())
        MsgBox::show({std::exchange(pendingMessage_, QString()), QString(), MsgBox::Buttons::Ok,
                      MsgBox::Icon::None, 1});
}

namespace {
// Okay and Cancel take codes 3 and 4, after the slot indices 0 to 2, so one int covers every
// button.
constexpr int OkayButton = 3;
constexpr int CancelButton = 4;
} // namespace

// Slots are hit-tested first and whatever their visibility. Okay and Cancel count only while
// visible, since they share one box.
int frmLoad::labelButtonAt(int x, int y) const {
    for (int i = 0; i < 3; ++i)
        if (labelBox(*lblFileName[static_cast<size_t>(i)]).contains(x, y))
            return i;
    if (lblOkay.Visible && labelBox(lblOkay).contains(x, y))
        return OkayButton;
    if (lblcancel.Visible && labelBox(lblcancel).contains(x, y))
        return CancelButton;
    return NoLabelButton;
}

void frmLoad::Form_Click(int x, int y) {
    const int button = labelButtonAt(x, y);
    if (button == OkayButton)
        lblOkay_Click();
    else if (button == CancelButton)
        lblcancel_Click();
    else if (button != NoLabelButton)
        lblFileName_Click(button);
}

// The background picture goes first, and every label is painted over it.
void frmLoad::paint(QPainter& painter) {
    painter.drawImage(QPoint(0, 0), windowPicture(QStringLiteral("loadsave.png")));
    for (const Label* label : {&Label1, &Label2, &Label3, &lblOkay, &lblcancel})
        paintLabel(painter, *label);
    for (const auto& label : lblFileName)
        paintLabel(painter, *label);
}
