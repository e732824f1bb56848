/*
 * Builds the About window. Each credit gets one centred label, stacked down from the top, and each
 * label is as tall as its kind's line. An Okay label serves as the window's button. Form_Load and
 * Form_Unload keep modSCV.AboutOpen in step with the window. Clicking Okay resumes a loaded game,
 * then unloads the window. paint draws grey, the window picture, the credits and then Okay on top.
 */
#include "screens/frmAbout.h"

#include "game/frmScorchvale.h"
#include "state/modSCV.h"

#include "forms/WindowPicture.h"

#include <QPainter>

namespace {
// "Okay" on its plate, sized to its text.
LabelProps okayLabel() {
    LabelProps p;
    p.Name = QStringLiteral("lblokayy");
    p.Caption = QStringLiteral("Okay");
    p.Box = QRect(184, 520, 0, 0);
    p.AutoSize = true;
    p.FontSize = 24;
    p.Bold = true;
    p.Alignment = Qt::AlignHCenter;
    return p;
}

enum class Kind { Title, Heading, Name };

struct Credit {
    const char* text;
    Kind kind;
};
// The credits, top to bottom: headings and what they credit.
constexpr Credit credits[] = {
    {"Scorchvale", Kind::Title},
    {"A bee against the tanks", Kind::Name},
    {"Game design", Kind::Heading},
    {"The Scorchvale developers", Kind::Name},
    {"Code", Kind::Heading},
    {"The Scorchvale developers", Kind::Name},
    {"Art", Kind::Heading},
    {"Bees, tanks, skies and plates,", Kind::Name},
    {"drawn by the game's own art tool", Kind::Name},
    {"Music and sound", Kind::Heading},
    {"Ten tracks, two themes and seven effects,", Kind::Name},
    {"made by the game's own sound tool", Kind::Name},
    {"Font", Kind::Heading},
    {"Liberation Sans", Kind::Name},
    {"under the SIL Open Font License", Kind::Name},
    {"Windows and drawing", Kind::Heading},
    {"Qt 6", Kind::Name},
    {"Audio", Kind::Heading},
    {"SDL2 and SDL2_mixer", Kind::Name},
    {"MP3 encoding for the sound tool", Kind::Heading},
    {"The LAME encoder", Kind::Name},
    {"Build", Kind::Heading},
    {"CMake and Ninja", Kind::Name},
    {"Tests and benchmarks", Kind::Heading},
    {"GoogleTest", Kind::Name},
    {"Google Benchmark", Kind::Name},
    {"Thanks", Kind::Heading},
    {"Everyone who held the fire key", Kind::Name},
    {"You, for playing!", Kind::Name},
};

// Each kind's font size and line: a label is as high as its line, centred across the window.
struct Look {
    double fontSize;
    bool bold;
    int line;
    QColor colour;
};
Look lookOf(Kind kind) {
    switch (kind) {
    case Kind::Title:
        return {14, true, 22, QColor(90, 50, 0)};
    case Kind::Heading:
        return {10, true, 16, QColor(90, 50, 0)};
    case Kind::Name:
        break;
    }
    // Name leaves the switch, so every path returns, and names get the plain black look.
    return {9, false, 15, Qt::black};
}

LabelProps creditLabel(int index, const Credit& credit, int top) {
    const Look look = lookOf(credit.kind);
    LabelProps p;
    // The caller passes the count so far plus one, so the title is lblCredit1.
    p.Name = QStringLiteral("lblCredit%1").arg(index);
    p.Caption = QString::fromUtf8(credit.text);
    // An x of 20 and a width of 435 leave 20 pixels on each side of the 475-wide window.
    p.Box = QRect(20, top, 435, look.line);
    p.FontSize = look.fontSize;
    p.Bold = look.bold;
    p.Alignment = Qt::AlignHCenter;
    p.ForeColor = look.colour;
    return p;
}

constexpr int CreditsTop = 16;
constexpr int GapBeforeHeading = 3;
} // namespace

frmAbout::frmAbout() : Form(QStringLiteral("About"), 475, 570), lblokayy(*this, okayLabel()) {
    int top = CreditsTop;
    for (const Credit& credit : credits) {
        // Worked through: the title sits at 16 with a line of 22, the next name at 38 with 15, and
        // the first heading at 53 + 3 = 56.
        if (credit.kind == Kind::Heading)
            top += GapBeforeHeading;
        credits_.push_back(
            std::make_unique<Label>(*this, creditLabel(int(credits_.size()) + 1, credit, top)));
        top += lookOf(credit.kind).line;
    }
}

void frmAbout::Form_Load() {
    modSCV.AboutOpen = true;
}

void frmAbout::Form_Unload() {
    modSCV.AboutOpen = false;
}

int frmAbout::labelButtonAt(int x, int y) const {
    // 0 stands for the Okay label, the only label button here. Anywhere else gives NoLabelButton.
    return labelBox(lblokayy).contains(x, y) ? 0 : NoLabelButton;
}

void frmAbout::Form_Click(int x, int y) {
    if (labelButtonAt(x, y) == 0)
        lblokayy_Click();
}

void frmAbout::lblokayy_Click() {
    auto& game = frmScorchvale::instance();
    // The game is resumed only once its window has loaded; the About window unloads either way.
    if (game.loaded())
        game.resumeGameWithVolleySound();
    unload();
}

void frmAbout::paint(QPainter& painter) {
    // Grey first, then the picture over it; Okay is painted last so it sits above the credits.
    painter.fillRect(QRect(0, 0, 475, 570), QColor(192, 192, 192));
    painter.drawImage(QPoint(0, 0), windowPicture(QStringLiteral("about.png")));
    for (const auto& label : credits_)
        paintLabel(painter, *label);
    paintLabel(painter, lblokayy);
}
