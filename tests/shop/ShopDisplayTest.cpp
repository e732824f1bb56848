#include "tests/shop/ShopFixture.h"

#include "shop/ShopDisplay.h"
#include "sprites/frmPics.h"

namespace {
using ShopDisplayTest = ShopFixture;

bool isBlueInk(QRgb p) {
    return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60;
}

// Whether any blue text was printed inside the rectangle.
bool blueIn(const Surface& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isBlueInk(image.pixel(x, y)))
                return true;
    return false;
}
} // namespace

// The thirty texts in their order, each at its label's place; the "Description" over the
// stat descriptions is never among them.
TEST_F(ShopDisplayTest, PrintsThirtyLabelsInOrder) {
    modSCV.Attack = 12;
    modSCV.GunType = "Shocker";
    frmUpgrades& s = openShop();
    tickShop();
    struct Text {
        const char* caption;
        int x, y;
    };
    const Text expected[] = {
        {"Weapons", 304, 216},
        {"Adds 5 to attack.", 584, 368},
        {"Adds 3 to attack.", 584, 328},
        {"Adds 10 to attack.", 584, 408},
        {"Shot Type:", 408, 304},
        {"Cost", 520, 304},
        {"Description", 592, 304},
        {"Ninja Gun", 24, 328},
        {"Shocker Gun", 24, 368},
        {"Psychic Gun", 24, 408},
        {"Gun that shoots ninja stars!", 208, 328},
        {"Gun that shoots balls of electrisity!", 208, 368},
        {"Gun that shoots balls of psychic energy!", 208, 408},
        {"Cost", 488, 56},
        {"Adds 1 to player's HP", 568, 96},
        {"Adds 1 to Def", 568, 160},
        {"Adds 1 to player's Attack", 568, 128},
        {"HP:5", 408, 96},
        {"Attack:12", 408, 128},
        {"Def:0", 408, 160},
        {"Current Weapon:Shocker", 80, 272},
        {"Current Shot Type:Regular", 488, 264},
        {"Type", 408, 56},
        {"Player Stats", 464, 16},
        {"Mega Shot", 408, 328},
        {"Giga Shot", 408, 368},
        {"Omega Shot", 408, 408},
        {"Gun Type:", 24, 304},
        {"Cost:", 112, 304},
        {"Description", 240, 304},
    };
    const auto printed = ShopDisplay::printedLabels(s);
    ASSERT_EQ(printed.size(), std::size(expected));
    for (size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(printed[i]->Caption.toStdString(), expected[i].caption) << i;
        EXPECT_EQ(printed[i]->Box.topLeft(), QPoint(expected[i].x, expected[i].y)) << i;
        EXPECT_FALSE(printed[i]->Visible) << i;
    }
    EXPECT_FALSE(s.lbl2.Visible);
    // Blue ink where the texts stand, none where the unprinted heading would.
    EXPECT_TRUE(blueIn(s.image, QRect(592, 304, 60, 12)));
    EXPECT_TRUE(blueIn(s.image, QRect(240, 304, 60, 12)));
    EXPECT_TRUE(blueIn(s.image, QRect(408, 128, 40, 12)));
    EXPECT_FALSE(blueIn(s.image, QRect(568, 56, 60, 12)));
}

// The tick keeps the caption and the value labels current after any change.
TEST_F(ShopDisplayTest, CaptionAndValueLabelsFollowTheState) {
    frmUpgrades& s = openShop();
    modSCV.Money = 1234;
    modSCV.MaxHP = 9;
    modSCV.Def = -1;
    modSCV.GunType = "Ninja";
    modSCV.ShotType = "Giga";
    tickShop();
    EXPECT_EQ(s.caption(), "Upgrades     $1234");
    EXPECT_EQ(s.lblHP.Caption, "HP:9");
    EXPECT_EQ(s.lblDef.Caption, "Def:-1");
    EXPECT_EQ(s.lblCurrentWeapon.Caption, "Current Weapon:Ninja");
    EXPECT_EQ(s.lblCurrentShot.Caption, "Current Shot Type:Giga");
}

// The shot prices and the disabled guns by the gun held; an unknown gun changes neither.
TEST_F(ShopDisplayTest, GunPriceTable) {
    struct Case {
        const char* gun;
        const char* mega;
        const char* giga;
        const char* omega;
        bool ninja, shocker, psychic; // enabled
    };
    const Case cases[] = {
        {"Regular", "500", "1000", "2000", true, true, true},
        {"Ninja", "1000", "2000", "3000", false, true, true},
        {"Shocker", "2000", "3000", "4000", false, false, true},
        {"Psychic", "3000", "5000", "8000", false, false, false},
        {"Laser", "500", "1000", "2000", true, true, true},
    };
    for (const Case& c : cases) {
        modSCV.GunType = "Regular";
        frmUpgrades& s = openShop();
        modSCV.GunType = c.gun; // changed under the open shop: only the tick acts on it
        tickShop();
        EXPECT_EQ(caption(s.cmdMega), c.mega) << c.gun;
        EXPECT_EQ(caption(s.cmdGigaShot), c.giga) << c.gun;
        EXPECT_EQ(caption(s.cmdOmega), c.omega) << c.gun;
        EXPECT_EQ(s.cmdNinjaGun->isEnabled(), c.ninja) << c.gun;
        EXPECT_EQ(s.cmdShockergun->isEnabled(), c.shocker) << c.gun;
        EXPECT_EQ(s.cmdpsychicgun->isEnabled(), c.psychic) << c.gun;
        s.unload();
    }
    // A tick never undoes a price the next gun set.
    modSCV.GunType = "Psychic";
    frmUpgrades& s = openShop();
    tickShop();
    modSCV.GunType = "Laser";
    tickShop();
    EXPECT_EQ(caption(s.cmdOmega), "8000");
}

// The tick disables the shots owned or passed, and enables nothing.
TEST_F(ShopDisplayTest, ShotButtonsDisabledByShotType) {
    struct Case {
        const char* shot;
        bool mega, giga, omega;
    };
    const Case cases[] = {
        {"Regular", true, true, true},  {"Mega", false, true, true}, {"Giga", false, false, true},
        {"Omega", false, false, false}, {"omega", true, true, true},
    };
    for (const Case& c : cases) {
        modSCV.ShotType = "Regular";
        frmUpgrades& s = openShop();
        modSCV.ShotType = c.shot;
        tickShop();
        EXPECT_EQ(s.cmdMega->isEnabled(), c.mega) << c.shot;
        EXPECT_EQ(s.cmdGigaShot->isEnabled(), c.giga) << c.shot;
        EXPECT_EQ(s.cmdOmega->isEnabled(), c.omega) << c.shot;
        modSCV.ShotType = "Regular";
        tickShop();
        EXPECT_EQ(s.cmdMega->isEnabled(), c.mega) << c.shot << ", ticked again";
        s.unload();
    }
}

// The preview takes the size of the current shot's picture; the four draws are the
// preview's mask and picture, then the bee's.
TEST_F(ShopDisplayTest, ShotPreviewAndPortrait) {
    struct Case {
        const char* gun;
        const char* shot;
        const char* picture;
        const char* mask;
        int size;
    };
    const Case cases[] = {
        {"Regular", "Regular", "shot", "shotmask", 10},
        {"Regular", "Mega", "shot2", "shot2mask", 10},
        {"Regular", "Omega", "shot4", "shot4mask", 14},
        {"Ninja", "Regular", "imgnsr", "imgnsrm", 14},
        {"Ninja", "Giga", "imgnsg", "imgnsgm", 14},
        {"Ninja", "Omega", "imgnso", "imgnsom", 16},
        {"Shocker", "Mega", "imgssm", "imgssmm", 14},
        {"Psychic", "Omega", "imgpso", "imgpsom", 14},
    };
    auto& pics = frmPics::instance();
    for (const Case& c : cases) {
        modSCV.GunType = c.gun;
        modSCV.ShotType = c.shot;
        modSCV.ShotWidth = 99;
        modSCV.ShotHeight = 3;
        modSCV.ShotFrame = 1; // the tick steps it to 2: frame 1
        frmUpgrades& s = openShop();
        s.image.startRecording();
        tickShop();
        const std::string name = std::string(c.gun) + "/" + c.shot;
        EXPECT_EQ(modSCV.ShotWidth, c.size) << name;
        EXPECT_EQ(modSCV.ShotHeight, c.size) << name;
        const auto& blits = s.image.blits();
        ASSERT_EQ(blits.size(), 5u) << name;
        EXPECT_EQ(blits[0].source, &s.background()) << name;
        EXPECT_EQ(blits[0].op, RasterOp::Copy) << name;
        const struct {
            const Surface* source;
            QRect at;
            RasterOp op;
        } draws[] = {
            {&pics.pic(c.mask, 1), {113, 138, c.size, c.size}, RasterOp::And},
            {&pics.pic(c.picture, 1), {113, 138, c.size, c.size}, RasterOp::Or},
            {&pics.pic("beerightmask", 1), {43, 115, 33, 42}, RasterOp::And},
            {&pics.pic("beeright", 1), {43, 115, 33, 42}, RasterOp::Or},
        };
        for (size_t i = 0; i < std::size(draws); ++i) {
            const BlitRecord& b = blits[i + 1];
            EXPECT_EQ(b.source, draws[i].source) << name << " draw " << i;
            EXPECT_EQ(QRect(b.dx, b.dy, b.width, b.height), draws[i].at) << name << " draw " << i;
            EXPECT_EQ(QPoint(b.sx, b.sy), QPoint(0, 0)) << name << " draw " << i;
            EXPECT_EQ(b.op, draws[i].op) << name << " draw " << i;
        }
        s.unload();
    }
}

// The frame steps 1, 2, 1, ...: ShotFrame 2 on entry draws frame 0 first.
TEST_F(ShopDisplayTest, FramesAlternate) {
    modSCV.ShotFrame = 2;
    frmUpgrades& s = openShop();
    auto& pics = frmPics::instance();
    for (const int frame : {0, 1, 0}) {
        s.image.startRecording();
        tickShop();
        EXPECT_EQ(modSCV.ShotFrame, frame + 1);
        ASSERT_EQ(s.image.blits().size(), 5u);
        EXPECT_EQ(s.image.blits()[4].source, &pics.pic("beeright", frame));
    }
}

// An unknown gun or shot type leaves out the preview and its size; the rest is drawn.
TEST_F(ShopDisplayTest, UnknownTextsSkipOnlyThePreview) {
    for (const auto& [gun, shot] : {std::pair{"Laser", "Regular"}, std::pair{"Ninja", ""}}) {
        modSCV.GunType = gun;
        modSCV.ShotType = shot;
        modSCV.ShotWidth = 12;
        modSCV.ShotHeight = 13;
        modSCV.Money = 77;
        frmUpgrades& s = openShop();
        s.image.startRecording();
        tickShop();
        const auto& blits = s.image.blits();
        ASSERT_EQ(blits.size(), 3u) << gun;
        EXPECT_EQ(blits[1].dx, 43) << gun;
        EXPECT_EQ(modSCV.ShotWidth, 12) << gun;
        EXPECT_EQ(modSCV.ShotHeight, 13) << gun;
        EXPECT_EQ(s.caption(), "Upgrades     $77") << gun;
        EXPECT_TRUE(blueIn(s.image, QRect(24, 328, 60, 12))) << gun;
        s.unload();
    }
}

// Each tick starts again from the background: nothing of the last picture stays.
TEST_F(ShopDisplayTest, EveryTickRedrawsFromTheBackground) {
    frmUpgrades& s = openShop();
    tickShop();
    const QImage first = s.image.image().copy();
    s.image.print(300, 480, "left over", Qt::blue, 20);
    tickShop(2); // back to the same frame
    EXPECT_EQ(s.image.image(), first);
}
