/*
 * Builds the key configuration window: an info label, a yellow label for each button, and a combo
 * box for each button, placed from one layout table. Loading fills every box with the 54 key names
 * and selects the name whose code equals each current binding. Ok writes each box's chosen name
 * back as a code, clears the open flag, resumes a loaded game window and hides this one. Unloading
 * resumes the game unless it is paused, and drops the combo box pointers. The layout table, the
 * binding list and combos_ all use the same button order.
 */
#include "keyconfig/frmBSF.h"

#include "forms/TypedTextCombo.h"
#include "forms/WindowPicture.h"
#include "game/frmScorchvale.h"
#include "keyconfig/KeyNames.h"
#include "state/modSCV.h"

#include <QComboBox>
#include <QPainter>
#include <QPushButton>

namespace {
// One button's label and combo box: object names, caption, positions, and whether the box also
// takes typed text.
struct ButtonLayout {
    const char* label;
    const char* caption;
    QPoint labelAt;
    const char* combo;
    QPoint comboAt;
    bool editable;
};

// In combo order; the last two boxes also take typed text. The button labels are sized to
// their text (in the classic font their widths were 7 to 30 px, 13 px high).
constexpr std::array<ButtonLayout, frmBSF::ButtonCount> layout = {{
    {"LabelA", "A", {48, 144}, "ComboA", {16, 168}, false},
    {"LabelB", "B", {128, 144}, "ComboB", {96, 168}, false},
    {"LabelC", "C", {208, 144}, "ComboC", {176, 168}, false},
    {"LabelX", "X", {48, 208}, "ComboX", {16, 232}, false},
    {"LabelY", "Y", {128, 208}, "ComboY", {96, 232}, false},
    {"LabelZ", "Z", {208, 208}, "ComboZ", {176, 232}, false},
    {"LabelUp", "Up", {384, 144}, "ComboU", {352, 176}, false},
    {"LabelD", "Down", {376, 208}, "ComboD", {352, 232}, false},
    {"LabelL", "Left", {296, 176}, "ComboL", {264, 200}, false},
    {"LabelR", "Right", {464, 176}, "ComboR", {440, 200}, false},
    {"lblStart", "Start", {336, 72}, "ComboStart", {312, 96}, true},
    {"lblSelect", "Select", {168, 72}, "ComboSel", {144, 96}, true},
}};

// The base of every label here: a name, a caption and yellow text; callers add the box and sizing.
LabelProps yellowLabel(const QString& name, const QString& caption) {
    LabelProps p;
    p.Name = name;
    p.Caption = caption;
    p.ForeColor = QColor(255, 255, 0);
    return p;
}

LabelProps infoLabel() {
    LabelProps p = yellowLabel(QStringLiteral("LabelInfo"),
                               QStringLiteral("Please enter the keys you would like to use for "
                                              "the following buttons. Please note that not all "
                                              "keys will be used in every game."));
    p.Box = QRect(32, 8, 473, 33);
    p.Alignment = Qt::AlignHCenter; // centred and wrapped
    return p;
}

// The box gets only a position; AutoSize lets the label take the size of its text.
LabelProps buttonLabel(const ButtonLayout& b) {
    LabelProps p = yellowLabel(QString::fromLatin1(b.label), QString::fromLatin1(b.caption));
    p.Box = QRect(b.labelAt, QSize());
    p.AutoSize = true;
    return p;
}
} // namespace

frmBSF::frmBSF() : Form(QStringLiteral("Button Configuration "), 535, 338) {
    labels_.push_back(std::make_unique<Label>(*this, infoLabel()));
    for (const ButtonLayout& b : layout)
        labels_.push_back(std::make_unique<Label>(*this, buttonLabel(b)));
}

// Maps a button index to its key code in the shared state, in the order of layout and combos_; the
// index must lie from 0 to 11.
int16_t& frmBSF::binding(int index) {
    auto& s = modSCV;
    int16_t* bindings[ButtonCount] = {&s.KeyA,    &s.KeyB,     &s.KeyC,     &s.KeyX,
                                      &s.KeyY,    &s.KeyZ,     &s.KeyUp,    &s.KeyDown,
                                      &s.KeyLeft, &s.KeyRight, &s.KeyStart, &s.KeySelect};
    return *bindings[index];
}

void frmBSF::buildControls(QWidget& canvas) {
    for (int i = 0; i < ButtonCount; ++i) {
        const ButtonLayout& b = layout[static_cast<size_t>(i)];
        // Parented to the canvas, which owns it; combos_ only keeps the pointer.
        auto* box = new QComboBox(&canvas);
        box->setObjectName(QString::fromLatin1(b.combo));
        if (b.editable)
            makeTypedTextCombo(*box);
        box->setGeometry(b.comboAt.x(), b.comboAt.y(), 81, 21);
        combos_[static_cast<size_t>(i)] = box;
    }
    auto* ok = new QPushButton(QStringLiteral("Ok"), &canvas);
    ok->setObjectName(QStringLiteral("cmdSave"));
    ok->setGeometry(208, 288, 137, 17);
    ok->setAutoDefault(false);
    QObject::connect(ok, &QPushButton::clicked, [this] { cmdSave_Click(); });
    // Focus order: the ten lists, Ok, then Select and Start.
    QWidget* order[] = {combos_[0], combos_[1],  combos_[2], combos_[3], combos_[4],
                        combos_[5], combos_[6],  combos_[7], combos_[8], combos_[9],
                        ok,         combos_[11], combos_[10]};
    // Links each widget to the next: 13 widgets, 12 links, ending with Select and then Start,
    // their left-to-right order on screen.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    combos_[0]->setFocus();
}

void frmBSF::Form_Load() {
    // Every box gets all 54 names in table order.
    for (QComboBox* box : combos_)
        for (const KeyName& key : KeyNameTable)
            box->addItem(QString::fromLatin1(key.name));
    modSCV.ButtonConfigOpen = true;
    // For each button, selects the first table entry whose code equals its binding; a binding with
    // no entry leaves that box's selection as it was.
    for (int i = 0; i < ButtonCount; ++i) {
        for (const KeyName& key : KeyNameTable) {
            if (key.code != binding(i))
                continue;
            QComboBox* box = combos_[static_cast<size_t>(i)];
            box->setCurrentIndex(box->findText(QString::fromLatin1(key.name)));
            // The editable Start and Select boxes also show the name as their edit text.
            if (box->isEditable())
                box->setEditText(QString::fromLatin1(key.name));
            break;
        }
    }
}

void frmBSF::cmdSave_Click() {
    // Does nothing while the window is not loaded.
    if (!loaded())
        return;
    for (int i = 0; i < ButtonCount; ++i) {
        // The text must equal a key name exactly, case included; text that matches no name leaves
        // that binding unchanged.
        const QString text = combos_[static_cast<size_t>(i)]->currentText();
        for (const KeyName& key : KeyNameTable) {
            if (text == QString::fromLatin1(key.name)) {
                binding(i) = key.code;
                break;
            }
        }
    }
    modSCV.ButtonConfigOpen = false;
    auto& game = frmScorchvale::instance();
    // The game is resumed only when its window is loaded.
    if (game.loaded())
        game.resumeGameWithVolleySound();
    hide();
}

void frmBSF::Form_Unload() {
    // Closing without Ok keeps the old bindings; the game is resumed only when it is open, and not
    // while paused.
    if (modSCV.GameOpen)
        frmScorchvale::instance().resumeGameUnlessPaused();
    modSCV.ButtonConfigOpen = false;
    // After unload, combo() returns null until the pointers are set again.
    combos_.fill(nullptr);
}

void frmBSF::paint(QPainter& painter) {
    // The background picture first, then each label over it.
    painter.drawImage(QPoint(0, 0), windowPicture(QStringLiteral("keyconfig.png")));
    for (const auto& label : labels_)
        paintLabel(painter, *label);
}
