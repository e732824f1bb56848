/*
 * The title menu animates a scrolling background, a bee and the logo behind four menu items.
 * Form_Load opens the title sounds, resets the shared game state (score, name, open flags) and
 * places the four background layers, the bee and the logo. Each tmrMove tick advances the
 * counters, works out whether the menu is in front, moves the bee, scrolls the layers, handles the
 * menu keys and redraws. The selected item is the one whose Tag is "1", drawn green. moveSelection
 * moves that mark, and startSelected acts on it. draw composes a 517×523 image, copies it into
 * pic1, and paint stretches pic1 over the client area.
 */
#include "screens/frmMainForm.h"

#include "game/Drawing.h"
#include "platform/Foreground.h"
#include "platform/VirtualKeys.h"
#include "screens/frmHighScores.h"
#include "screens/frmLoad.h"
#include "screens/frmName.h"
#include "sprites/frmPics.h"
#include "state/modSCV.h"

#include <QPainter>
#include <limits>

namespace {
const QColor Selected(0, 255, 0);
const QColor Unselected(255, 255, 0);
const std::array<QString, 4> ItemTexts = {QStringLiteral("New Game"), QStringLiteral("Load"),
                                          QStringLiteral("High Scores"), QStringLiteral("Quit")};

// Tag "1" marks the selection. The constructor gives it only to lblStart, and moveSelection always
// moves it from one item to one other.
LabelProps item(const QString& name, QRect box, bool selected) {
    LabelProps p;
    p.Name = name;
    p.Box = box;
    p.Tag = selected ? QStringLiteral("1") : QStringLiteral("0");
    p.ForeColor = selected ? Selected : Unselected;
    p.FontSize = 13.5;
    return p;
}

} // namespace

frmMainForm::frmMainForm()
    : Form(QStringLiteral("Main Menu"), 517, 523),
      lblStart(*this, item("lblStart", QRect(216, 400, 97, 24), true)),
      lblLoad(*this, item("lblLoad", QRect(243, 432, 43, 24), false)),
      lblHighScores(*this, item("lblHighScores", QRect(213, 464, 105, 24), false)),
      lblQuit(*this, item("lblQuit", QRect(245, 496, 35, 24), false)) {
    tmrMove.setHandler([this] { tmrMove_Timer(); });
}

void frmMainForm::Form_Load() {
    auto& s = modSCV;
    // The form's own Tag is "1" while the menu is in front. Each tick recomputes it from the
    // foreground window.
    Tag = QStringLiteral("1");

    LogoY = 0;
    LogoX = 0;
    auto& pics = frmPics::instance();
    LogoWidth = int16_t(pics.ScaleWidth(QStringLiteral("imgscvl")));
    LogoHeight = int16_t(pics.ScaleHeight(QStringLiteral("imgscvl")));

    s.SndTitleIntro.FileOpen(s.PathTitleIntro);
    s.SndMenuMove.FileOpen(s.PathMenuMove);
    s.SndTitleIntro.SoundPlay();
    // The second title track is opened with the first but never played.
    s.SndTitleLoop.FileOpen(s.PathTitleLoop);

    s.MainMenuOpen = true;
    s.AboutOpen = false;
    s.GameOpen = false;
    s.Score = 0;
    s.PlayerName.clear();
    s.NewGameAllowed = true;

    // TicksSinceLoad counts up to 11 and is used to gate the keys.
    TicksSinceLoad = 0;

    // There are four layers: the sky at y 0 and three hill strips at 250, 341 and 432. Each layer
    // starts with two tiles at -360 and 120, 480 px apart.
    s.TitleBgY = {0, 250, 341, 432};
    s.TitleBgTileWidth = 484;
    s.TitleBgSkyHeight = 254;
    s.TitleBgStripHeight = 159;
    for (size_t layer = 0; layer < 4; ++layer) {
        s.TitleBgCount[layer] = 2;
        s.TitleBgX[layer] = {-360, 120};
    }

    SlowTick = 0;
    BeeFrame = 0;
    BeeGoingUp = false;
    // The bee starts at the top of its path, y 180, heading down.
    BeeX = 248;
    BeeHeight = 42;
    BeeWidth = 33;
    BeeY = 180;
    KeysEnabled = false;
}

void frmMainForm::Form_Unload() {
    auto& s = modSCV;
    s.SndTitleIntro.SoundStop();
    s.SndTitleLoop.SoundStop();
    s.SndTitleIntro.FileClose();
    s.SndTitleLoop.FileClose();
    s.MainMenuOpen = false;
}

void frmMainForm::tmrMove_Timer() {
    auto& s = modSCV;
    // SlowTick cycles 1 to 10, since 11 wraps to 1. The sky moves only on the tick where it is 10.
    ++SlowTick;
    ++BeeFrame;
    // Counting stops at 11, so the test against 10 below holds for exactly one tick. If the menu
    // is not in front on that tick, the keys stay off until the next load.
    if (TicksSinceLoad <= 10)
        ++TicksSinceLoad;

    const QWidget* self = window();
    Tag = self && GetForegroundWindow() == self ? QStringLiteral("1") : QStringLiteral("0");
    const bool inFront = Tag.toInt() == 1;
    // The keys come alive one second after loading, and only if the menu is in front then.
    if (inFront && TicksSinceLoad == 10)
        KeysEnabled = true;

    if (SlowTick >= 11)
        SlowTick = 1;
    // BeeFrame cycles 1 and 2, so the sprite frame BeeFrame - 1 is 0 or 1.
    if (BeeFrame >= 3)
        BeeFrame = 1;

    moveBee();
    scrollLayers();

    KeyReader& keys = tmrMove.keys();
    const bool keysAct = KeysEnabled && inFront;
    // Down steps the selection by 1 and Up by 3, which is one back modulo 4. Holding both keys
    // moves nothing.
    if (keys.pressed(s.KeyDown) && !keys.pressed(s.KeyUp) && keysAct)
        moveSelection(1);
    if (keys.pressed(s.KeyUp) && !keys.pressed(s.KeyDown) && keysAct)
        moveSelection(3);
    // startSelected returns false after it has unloaded this form, so the tick ends without
    // drawing.
    if (keys.pressed(s.KeyStart) && keysAct && !startSelected())
        return;

    // F1 works from behind other windows too.
    if (keys.pressed(vk::F1) && KeysEnabled)
        toggleWindowState();

    draw();
}

// The bee's speed depends on its band. Going down from 180, it moves 3, 4, 5, 4 and 3 px a tick,
// so 180 becomes 183, then 187, and so on. Once it passes 352 it spends one tick turning without
// moving.
void frmMainForm::moveBee() {
    if (!BeeGoingUp) {
        if (BeeY <= 180)
            BeeY += 3;
        else if (BeeY <= 250)
            BeeY += 4;
        else if (BeeY <= 300)
            BeeY += 5;
        else if (BeeY <= 328)
            BeeY += 4;
        else if (BeeY < 352)
            BeeY += 3;
        else
            BeeGoingUp = true;
    } else {
        // The climb mirrors the descent, band for band, and turns at 180 the same way.
        if (BeeY >= 352)
            BeeY -= 3;
        else if (BeeY >= 328)
            BeeY -= 4;
        else if (BeeY >= 300)
            BeeY -= 5;
        else if (BeeY >= 250)
            BeeY -= 4;
        else if (BeeY > 180)
            BeeY -= 3;
        else
            BeeGoingUp = false;
    }
}

void frmMainForm::scrollLayers() {
    auto& s = modSCV;
    // The hills every tick, the sky once in ten.
    for (size_t layer : {size_t(1), size_t(2), size_t(3), size_t(0)}) {
        if (layer == 0 && SlowTick != 10)
            continue;
        std::vector<double>& tiles = s.TitleBgX[layer];
        int16_t& count = s.TitleBgCount[layer];
        // A tile appended in this pass first moves on the next one.
        const int16_t last = count - 1;
        for (int16_t i = 0; i <= last; ++i) {
            double& x = tiles[size_t(i)];
            x -= 4;
            // A layer that has gathered as many tiles as its count holds (some hundred hours
            // of scrolling) takes no more.
            if (x + s.TitleBgTileWidth == 524 && count < std::numeric_limits<int16_t>::max()) {
                ++count;
                tiles.push_back(520);
            }
        }
    }
}

// step is 1 or 3 and wraps modulo 4. When no item holds Tag 1, nothing moves and no sound plays.
void frmMainForm::moveSelection(int step) {
    std::array<Label*, 4> all = items();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]->tagValue() != 1)
            continue;
        Label& next = *all[(i + size_t(step)) % all.size()];
        all[i]->Tag = QStringLiteral("0");
        all[i]->ForeColor = Unselected;
        next.Tag = QStringLiteral("1");
        next.ForeColor = Selected;
        modSCV.SndMenuMove.SoundPlay();
        return;
    }
}

bool frmMainForm::startSelected() {
    auto& s = modSCV;
    // Start opens the name box only while no name is set and a new game is allowed. Otherwise it
    // does nothing, and the function returns true, like Quit.
    if (lblStart.tagValue() == 1 && s.PlayerName.isEmpty() && s.NewGameAllowed) {
        frmName::instance().show();
    } else if (lblLoad.tagValue() == 1) {
        // LoadMode true makes the dialog offer "Cancel" rather than "Okay".
        s.LoadMode = true;
        frmLoad::instance().show();
        s.LoadFormOpen = true;
        s.SndTitleIntro.SoundStop();
        s.SndTitleLoop.SoundStop();
        s.SndTitleLoop.FileClose();
        s.SndTitleIntro.FileClose();
        unload();
        return false;
    } else if (lblHighScores.tagValue() == 1) {
        // EntersResult false makes that load enter nothing. The score is cleared after the show.
        frmHighScores::instance().EntersResult = false;
        frmHighScores::instance().show();
        s.Score = 0;
        unload();
        return false;
    } else if (lblQuit.tagValue() == 1) {
        // The watchdog ends the program once no other window is open.
        s.NameFormOpen = false;
        s.GameOpen = false;
        s.MainMenuOpen = false;
        s.HighScoresOpen = false;
    }
    return true;
}

void frmMainForm::draw() {
    const auto& s = modSCV;
    auto& pics = frmPics::instance();
    if (image.isNull())
        image = Surface(517, 523);
    image.clear();

    const Surface& sky = pics.pic(QStringLiteral("imgBG1"));
    // Tile positions are doubles, rounded half to even when blitted.
    for (int i = 0; i < s.TitleBgCount[0]; ++i)
        image.blit(roundHalfEven(s.TitleBgX[0][size_t(i)]), s.TitleBgY[0], s.TitleBgTileWidth,
                   s.TitleBgSkyHeight, sky, 0, 0, RasterOp::Copy);
    const Surface& hills = pics.pic(QStringLiteral("imgBG2"));
    for (size_t layer = 1; layer < 4; ++layer)
        for (int i = 0; i < s.TitleBgCount[layer]; ++i)
            image.blit(roundHalfEven(s.TitleBgX[layer][size_t(i)]), s.TitleBgY[layer],
                       s.TitleBgTileWidth, s.TitleBgStripHeight, hills, 0, 0, RasterOp::Copy);

    // The mask is drawn before the sprite, both using frame BeeFrame - 1.
    drawSprite(image, BeeX, BeeY, BeeWidth, BeeHeight, QStringLiteral("beerightmask"), BeeFrame - 1,
               QStringLiteral("beeright"), BeeFrame - 1);

    const std::array<Label*, 4> all = items();
    for (size_t i = 0; i < all.size(); ++i)
        image.print(all[i]->Box.left(), all[i]->Box.top(), ItemTexts[i], all[i]->ForeColor,
                    all[i]->FontSize, all[i]->Bold);

    // The logo is drawn last, over the items and the bee.
    drawSprite(image, LogoX, LogoY, LogoWidth, LogoHeight, QStringLiteral("imgscvlm"), 0,
               QStringLiteral("imgscvl"), 0);

    presentFrame();
}

void frmMainForm::presentFrame() {
    // pic1 is 512×517 and the image is 517×523, so the copy takes only the image's top-left
    // 512×517.
    if (pic1.isNull())
        pic1 = Surface(512, 517);
    pic1.blit(0, 0, pic1.width(), pic1.height(), image, 0, 0, RasterOp::Copy);
    redraw();
}

void frmMainForm::paint(QPainter& painter) {
    // pic1 stretched over the whole client area, whatever its size.
    presenter_.paint(painter, pic1, clientWidth(), clientHeight());
}
