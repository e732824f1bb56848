#include "screens/frmAbout.h"

#include "game/frmScorchvale.h"
#include "state/modSCV.h"

#include "forms/WindowPicture.h"

#include <QPainter>

namespace {
LabelProps okayLabel() {
    LabelProps p;
    p.Name = QStringLiteral("lblokayy");
    p.Caption = QStringLiteral("Okay");
    p.Box = QRect(184, 520, 110, 40);
    p.FontSize = 24;
    p.Bold = true;
    p.Alignment = Qt::AlignHCenter;
    return p;
}

LabelProps creditLabel(int index, const QString& text, int top, bool heading) {
    LabelProps p;
    p.Name = QStringLiteral("lblCredit%1").arg(index);
    p.Caption = text;
    p.Box = QRect(20, top, 435, heading ? 22 : 18);
    p.FontSize = heading ? 12 : 10;
    p.Bold = heading;
    p.Alignment = Qt::AlignHCenter;
    p.ForeColor = heading ? QColor(90, 50, 0) : Qt::black;
    return p;
}

struct Credit {
    const char* text;
    bool heading;
};
// Headings and the credited names, top to bottom.
constexpr Credit credits[] = {
    {"Scorchvale", true},
    {"A bee against the tanks", false},
    {"Game design", true},
    {"The Scorchvale team", false},
    {"Programming", true},
    {"Game rules and tick", false},
    {"Windows, menus and dialogs", false},
    {"Sound and music engine", false},
    {"Art", true},
    {"Bees, tanks and explosions", false},
    {"Skies, hills and the Earth", false},
    {"Window plates and the logo", false},
    {"Music", true},
    {"Ten background tracks", false},
    {"Title and high-score themes", false},
    {"Sound effects", false},
    {"Testing", true},
    {"Everyone who pressed Space", false},
    {"Thanks", true},
    {"You, for playing!", false},
};
} // namespace

frmAbout::frmAbout() : Form(QStringLiteral("About"), 475, 570), lblokayy(*this, okayLabel()) {
    int top = 40;
    for (const Credit& c : credits) {
        if (c.heading && top > 40)
            top += 8;
        credits_.push_back(std::make_unique<Label>(
            *this, creditLabel(int(credits_.size()) + 1, c.text, top, c.heading)));
        top += c.heading ? 24 : 20;
    }
}

void frmAbout::Form_Load() {
    modSCV.AboutOpen = true;
}

void frmAbout::Form_Unload() {
    modSCV.AboutOpen = false;
}

void frmAbout::Form_Click(int x, int y) {
    if (lblokayy.Box.contains(x, y))
        lblokayy_Click();
}

void frmAbout::lblokayy_Click() {
    auto& game = frmScorchvale::instance();
    if (game.loaded())
        game.resumeGameWithVolleySound();
    unload();
}

void frmAbout::paint(QPainter& painter) {
    painter.fillRect(QRect(0, 0, 475, 570), QColor(192, 192, 192));
    painter.drawImage(QPoint(0, 0), windowPicture(QStringLiteral("about.png")));
    for (const auto& label : credits_)
        paintLabel(painter, *label);
    paintLabel(painter, lblokayy);
}
