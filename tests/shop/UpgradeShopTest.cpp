#include "tests/shop/ShopFixture.h"

#include <QApplication>

namespace {
using UpgradeShopTest = ShopFixture;

struct ButtonState {
    QString caption;
    bool enabled;
};

std::vector<QPushButton*> allButtons(frmUpgrades& s) {
    return {s.cmdUpHP,     s.cmdAttackUp, s.cmdOkay,       s.cmdDefUp,    s.cmdMega,
            s.cmdGigaShot, s.cmdOmega,    s.cmdShockergun, s.cmdNinjaGun, s.cmdpsychicgun};
}

std::vector<ButtonState> buttonStates(frmUpgrades& s) {
    std::vector<ButtonState> states;
    for (QPushButton* b : allButtons(s))
        states.push_back({b->text(), b->isEnabled()});
    return states;
}
} // namespace

// The ten buttons at their places, with their first prices, in their tab order.
TEST_F(UpgradeShopTest, ButtonsOfTheDesign) {
    frmUpgrades& s = openShop();
    EXPECT_EQ(s.canvas()->size(), QSize(702, 541));
    struct Case {
        QPushButton* button;
        const char* caption;
        QPoint at;
    };
    const Case cases[] = {
        {s.cmdUpHP, "10", {464, 96}},          {s.cmdAttackUp, "10", {464, 128}},
        {s.cmdOkay, "Next Level", {312, 516}}, {s.cmdDefUp, "10", {464, 160}},
        {s.cmdMega, "500", {480, 328}},        {s.cmdGigaShot, "1000", {480, 368}},
        {s.cmdOmega, "2000", {480, 408}},      {s.cmdShockergun, "6500", {96, 368}},
        {s.cmdNinjaGun, "3000", {96, 328}},    {s.cmdpsychicgun, "10000", {96, 408}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.caption;
        EXPECT_EQ(c.button->text(), c.caption);
        EXPECT_EQ(c.button->geometry(), QRect(c.at, QSize(97, 17))) << c.caption;
        EXPECT_TRUE(c.button->isEnabled()) << c.caption;
    }
    // Tab walks the buttons in the order above and nothing else.
    QWidget* at = s.cmdUpHP;
    for (size_t i = 1; i <= std::size(cases); ++i) {
        at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus)
            at = at->nextInFocusChain();
        EXPECT_EQ(at, cases[i % std::size(cases)].button) << "tab stop " << i;
    }
    EXPECT_EQ(s.window()->focusWidget(), s.cmdUpHP.data());
}

// The load prices the stats as they stand and disables what the player owns or has passed.
TEST_F(UpgradeShopTest, LoadPricesAndDisables) {
    struct Case {
        int16_t maxHP, attack, def;
        const char* gun;
        const char* shot;
        const char* hpPrice;
        const char* attackPrice;
        const char* defPrice;
        bool mega, giga, omega, ninja, shocker, psychic; // enabled
    };
    const Case cases[] = {
        {5, 1, 0, "Regular", "Regular", "10", "10", "10", true, true, true, true, true, true},
        {6, 4, 3, "Regular", "Mega", "640", "160", "80", false, true, true, true, true, true},
        {8, 2, 1, "Ninja", "Giga", "2560", "40", "20", false, false, true, false, true, true},
        {5, 60, 0, "Shocker", "Omega", "10", "1.15292150460685E+19", "10", false, false, false,
         false, false, true},
        {0, 0, -2, "Psychic", "Regular", "10", "10", "10", true, true, true, false, false, false},
        // A damaged save's texts disable nothing.
        {5, 1, 0, "Laser", "mega", "10", "10", "10", true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        modSCV.MaxHP = c.maxHP;
        modSCV.Attack = c.attack;
        modSCV.Def = c.def;
        modSCV.GunType = c.gun;
        modSCV.ShotType = c.shot;
        frmUpgrades& s = openShop();
        const std::string name = std::string(c.gun) + "/" + c.shot;
        EXPECT_EQ(caption(s.cmdUpHP), c.hpPrice) << name;
        EXPECT_EQ(caption(s.cmdAttackUp), c.attackPrice) << name;
        EXPECT_EQ(caption(s.cmdDefUp), c.defPrice) << name;
        EXPECT_EQ(s.cmdMega->isEnabled(), c.mega) << name;
        EXPECT_EQ(s.cmdGigaShot->isEnabled(), c.giga) << name;
        EXPECT_EQ(s.cmdOmega->isEnabled(), c.omega) << name;
        EXPECT_EQ(s.cmdNinjaGun->isEnabled(), c.ninja) << name;
        EXPECT_EQ(s.cmdShockergun->isEnabled(), c.shocker) << name;
        EXPECT_EQ(s.cmdpsychicgun->isEnabled(), c.psychic) << name;
        // Before the first tick the shot buttons keep their design prices, whatever the gun.
        EXPECT_EQ(caption(s.cmdMega), "500") << name;
        EXPECT_EQ(caption(s.cmdOmega), "2000") << name;
        EXPECT_TRUE(s.cmdUpHP->isEnabled() && s.cmdAttackUp->isEnabled() &&
                    s.cmdDefUp->isEnabled() && s.cmdOkay->isEnabled())
            << name;
        s.unload();
    }
}

TEST_F(UpgradeShopTest, LoadFreezesTheGameAndSetsCaptionAndLabels) {
    modSCV.Money = 250;
    game().tmrTankShot.setEnabled(true);
    frmUpgrades& s = openShop();
    EXPECT_FALSE(game().tmrMoves.Enabled());
    EXPECT_FALSE(game().tmrTankShot.Enabled());
    EXPECT_EQ(s.caption(), "Upgrades     $250");
    EXPECT_EQ(s.window()->windowTitle(), "Upgrades     $250");
    EXPECT_EQ(s.lblHP.Caption, "HP:5");
    EXPECT_EQ(s.lblAttack.Caption, "Attack:1");
    EXPECT_EQ(s.lblDef.Caption, "Def:0");
    EXPECT_EQ(s.lblCurrentWeapon.Caption, "Current Weapon:Regular");
    EXPECT_EQ(s.lblCurrentShot.Caption, "Current Shot Type:Regular");
    s.unload();
    modSCV.Money = -5;
    modSCV.Def = -2;
    openShop();
    EXPECT_EQ(s.caption(), "Upgrades     $-5");
    EXPECT_EQ(s.lblDef.Caption, "Def:-2");
}

// Money equal to the price buys; one less does nothing at all, on every button.
TEST_F(UpgradeShopTest, MoneyEqualBuysOneLessDoesNothing) {
    struct Item {
        const char* name;
        QPointer<QPushButton> frmUpgrades::*button;
        int32_t price;
    };
    const Item items[] = {
        {"HP", &frmUpgrades::cmdUpHP, 10},
        {"Attack", &frmUpgrades::cmdAttackUp, 10},
        {"Def", &frmUpgrades::cmdDefUp, 10},
        {"Mega", &frmUpgrades::cmdMega, 500},
        {"Giga", &frmUpgrades::cmdGigaShot, 1000},
        {"Omega", &frmUpgrades::cmdOmega, 2000},
        {"Ninja", &frmUpgrades::cmdNinjaGun, 3000},
        {"Shocker", &frmUpgrades::cmdShockergun, 6500},
        {"Psychic", &frmUpgrades::cmdpsychicgun, 10000},
    };
    for (const Item& item : items) {
        for (const int32_t money : {item.price - 1, item.price}) {
            // Every try starts from a new game's stats.
            modSCV.MaxHP = 5;
            modSCV.Attack = 1;
            modSCV.Def = 0;
            modSCV.GunType = "Regular";
            modSCV.ShotType = "Regular";
            modSCV.Money = money;
            frmUpgrades& s = openShop();
            const auto buttons = buttonStates(s);
            const QString windowCaption = s.caption();
            click(s.*item.button);
            const bool bought = money == item.price;
            const std::string name = std::string(item.name) + " with $" + std::to_string(money);
            EXPECT_EQ(modSCV.Money, bought ? 0 : money) << name;
            const int statSum = modSCV.MaxHP + modSCV.Attack + modSCV.Def;
            if (bought) {
                EXPECT_GT(statSum, 6) << name;
            } else {
                EXPECT_EQ(statSum, 6) << name;
                EXPECT_EQ(modSCV.GunType, "Regular") << name;
                EXPECT_EQ(modSCV.ShotType, "Regular") << name;
                const auto after = buttonStates(s);
                for (size_t i = 0; i < after.size(); ++i) {
                    EXPECT_EQ(after[i].caption, buttons[i].caption) << name;
                    EXPECT_EQ(after[i].enabled, buttons[i].enabled) << name;
                }
                EXPECT_EQ(s.caption(), windowCaption) << name;
            }
            s.unload();
        }
    }
}

// Each stat purchase within a visit doubles its price; the next visit prices it afresh.
TEST_F(UpgradeShopTest, ThreeHitPointPurchasesInOneVisit) {
    modSCV.Money = 100;
    frmUpgrades& s = openShop();
    for (int i = 0; i < 3; ++i)
        click(s.cmdUpHP);
    EXPECT_EQ(modSCV.Money, 100 - (10 + 20 + 40));
    EXPECT_EQ(caption(s.cmdUpHP), "80");
    EXPECT_EQ(modSCV.MaxHP, 8);
    EXPECT_EQ(modSCV.HP, 5); // the refill waits for "Next Level"
    EXPECT_EQ(s.lblHP.Caption, "HP:8");
    EXPECT_EQ(s.caption(), "Upgrades     $30");
    click(s.cmdUpHP); // 80 is more than 30
    EXPECT_EQ(modSCV.MaxHP, 8);
    click(s.cmdOkay);
    EXPECT_EQ(modSCV.HP, 8);
    openShop();
    EXPECT_EQ(caption(s.cmdUpHP), "2560");
}

TEST_F(UpgradeShopTest, AttackAndDefenceDoubleToo) {
    modSCV.Money = 1000;
    frmUpgrades& s = openShop();
    click(s.cmdAttackUp);
    click(s.cmdAttackUp);
    click(s.cmdDefUp);
    EXPECT_EQ(modSCV.Money, 1000 - 10 - 20 - 10);
    EXPECT_EQ(modSCV.Attack, 3);
    EXPECT_EQ(modSCV.Def, 1);
    EXPECT_EQ(caption(s.cmdAttackUp), "40");
    EXPECT_EQ(caption(s.cmdDefUp), "20");
    EXPECT_EQ(s.lblAttack.Caption, "Attack:3");
    EXPECT_EQ(s.lblDef.Caption, "Def:1");
    EXPECT_EQ(s.caption(), "Upgrades     $960");
}

// The click pays what the caption says, rounding the money halves to even.
TEST_F(UpgradeShopTest, PriceIsReadBackFromTheCaption) {
    modSCV.Money = 100;
    frmUpgrades& s = openShop();
    s.cmdDefUp->setText("12.5");
    click(s.cmdDefUp);
    EXPECT_EQ(modSCV.Money, 88);
    EXPECT_EQ(caption(s.cmdDefUp), "25");
    s.cmdAttackUp->setText("2.5");
    click(s.cmdAttackUp);
    EXPECT_EQ(modSCV.Money, 86); // 85.5 to the even 86
    s.cmdUpHP->setText("a lot");
    click(s.cmdUpHP);
    EXPECT_EQ(modSCV.Money, 86);
    EXPECT_EQ(modSCV.MaxHP, 5);
}

// A stat whose price has grown past what money can hold is shown and never sold.
TEST_F(UpgradeShopTest, ExponentPriceIsNeverBought) {
    modSCV.Attack = 47;
    modSCV.Money = 2147483647;
    frmUpgrades& s = openShop();
    EXPECT_EQ(caption(s.cmdAttackUp), "1.40737488355328E+15");
    click(s.cmdAttackUp);
    EXPECT_EQ(modSCV.Attack, 47);
    EXPECT_EQ(modSCV.Money, 2147483647);
}

// A shot type adds its bonus and disables its own button at once; the lower ones follow at
// the next display tick.
TEST_F(UpgradeShopTest, GigaShotWithTheRegularGun) {
    modSCV.Money = 5000;
    frmUpgrades& s = openShop();
    click(s.cmdGigaShot);
    EXPECT_EQ(modSCV.Money, 4000);
    EXPECT_EQ(modSCV.Attack, 6);
    EXPECT_EQ(modSCV.ShotType, "Giga");
    EXPECT_EQ(s.lblCurrentShot.Caption, "Current Shot Type:Giga");
    EXPECT_FALSE(s.cmdGigaShot->isEnabled());
    EXPECT_TRUE(s.cmdMega->isEnabled());
    tickShop();
    EXPECT_FALSE(s.cmdMega->isEnabled());
    EXPECT_TRUE(s.cmdOmega->isEnabled());
    EXPECT_EQ(caption(s.cmdOmega), "2000");
    click(s.cmdMega); // disabled: the click never reaches it
    EXPECT_EQ(modSCV.Money, 4000);
    click(s.cmdOmega);
    EXPECT_EQ(modSCV.Attack, 16);
    EXPECT_EQ(modSCV.ShotType, "Omega");
    EXPECT_FALSE(s.cmdOmega->isEnabled());
}

// A gun resets the shot type and sells the shots again; the shots' attack stays.
TEST_F(UpgradeShopTest, NinjaGunAfterTheOmegaShot) {
    modSCV.Money = 5000;
    modSCV.ShotWidth = 10;
    modSCV.ShotHeight = 10;
    frmUpgrades& s = openShop();
    click(s.cmdOmega);
    EXPECT_FALSE(s.cmdMega->isEnabled() || s.cmdGigaShot->isEnabled() || s.cmdOmega->isEnabled());
    click(s.cmdNinjaGun);
    EXPECT_EQ(modSCV.Money, 0);
    EXPECT_EQ(modSCV.Attack, 1 + 10 + 10);
    EXPECT_EQ(modSCV.GunType, "Ninja");
    EXPECT_EQ(modSCV.ShotType, "Regular");
    EXPECT_EQ(modSCV.ShotWidth, 14);
    EXPECT_EQ(modSCV.ShotHeight, 14);
    EXPECT_TRUE(s.cmdMega->isEnabled() && s.cmdGigaShot->isEnabled() && s.cmdOmega->isEnabled());
    EXPECT_FALSE(s.cmdNinjaGun->isEnabled());
    // The old prices and labels stand until the next tick.
    EXPECT_EQ(caption(s.cmdMega), "500");
    EXPECT_EQ(s.lblCurrentWeapon.Caption, "Current Weapon:Regular");
    tickShop();
    EXPECT_EQ(caption(s.cmdMega), "1000");
    EXPECT_EQ(caption(s.cmdGigaShot), "2000");
    EXPECT_EQ(caption(s.cmdOmega), "3000");
    EXPECT_TRUE(s.cmdMega->isEnabled() && s.cmdGigaShot->isEnabled() && s.cmdOmega->isEnabled());
    EXPECT_EQ(s.lblCurrentWeapon.Caption, "Current Weapon:Ninja");
    EXPECT_EQ(s.lblCurrentShot.Caption, "Current Shot Type:Regular");
}

TEST_F(UpgradeShopTest, ShockerAndPsychicGunsAddThirty) {
    modSCV.Money = 16500;
    frmUpgrades& s = openShop();
    click(s.cmdShockergun);
    EXPECT_EQ(modSCV.Attack, 31);
    EXPECT_EQ(modSCV.Money, 10000);
    EXPECT_TRUE(s.cmdNinjaGun->isEnabled());
    tickShop();
    EXPECT_FALSE(s.cmdNinjaGun->isEnabled());
    click(s.cmdpsychicgun);
    EXPECT_EQ(modSCV.Attack, 61);
    EXPECT_EQ(modSCV.Money, 0);
    EXPECT_EQ(modSCV.GunType, "Psychic");
}

// With the Psychic gun the shots cost 3000, 5000 and 8000 from the first tick; before it
// they show and charge the design prices.
TEST_F(UpgradeShopTest, PsychicGunPrices) {
    modSCV.GunType = "Psychic";
    modSCV.Money = 10000;
    frmUpgrades& s = openShop();
    click(s.cmdMega);
    EXPECT_EQ(modSCV.Money, 9500);
    tickShop();
    EXPECT_EQ(caption(s.cmdMega), "3000");
    EXPECT_EQ(caption(s.cmdGigaShot), "5000");
    EXPECT_EQ(caption(s.cmdOmega), "8000");
    click(s.cmdOmega);
    EXPECT_EQ(modSCV.Money, 1500);
    EXPECT_EQ(modSCV.Attack, 1 + 3 + 10);
}

// Buying the Psychic gun with the Regular gun held: the lower guns go at the next tick,
// while the shots stay for sale.
TEST_F(UpgradeShopTest, PsychicGunBoughtOverTheRegularGun) {
    modSCV.Money = 10000;
    frmUpgrades& s = openShop();
    click(s.cmdpsychicgun);
    EXPECT_FALSE(s.cmdpsychicgun->isEnabled());
    EXPECT_TRUE(s.cmdNinjaGun->isEnabled() && s.cmdShockergun->isEnabled());
    tickShop();
    EXPECT_FALSE(s.cmdNinjaGun->isEnabled() || s.cmdShockergun->isEnabled());
    tickShop(3);
    EXPECT_TRUE(s.cmdMega->isEnabled() && s.cmdGigaShot->isEnabled() && s.cmdOmega->isEnabled());
}

// "Next Level" always goes on: the game comes back, running, with its hit points refilled,
// and the volley timer runs again when a volley was in flight.
TEST_F(UpgradeShopTest, NextLevelResumesTheGame) {
    for (const char* tag : {"0", "1"}) {
        modSCV.HP = 2;
        modSCV.MaxHP = 7;
        game().tmrTankShot.setTag(tag);
        frmUpgrades& s = openShop();
        EXPECT_FALSE(game().visible());
        click(s.cmdOkay);
        EXPECT_FALSE(s.loaded()) << tag;
        EXPECT_TRUE(game().visible()) << tag;
        EXPECT_TRUE(game().tmrMoves.Enabled()) << tag;
        EXPECT_EQ(game().tmrTankShot.Enabled(), std::string(tag) == "1") << tag;
        EXPECT_EQ(modSCV.HP, 7) << tag;
        EXPECT_TRUE(modSCV.GameOpen) << tag;
        game().freezeGame();
    }
}

// Closing the shop by its frame goes on to the next level rather than stranding the game.
TEST_F(UpgradeShopTest, ClosingByTheFrameIsNextLevel) {
    modSCV.HP = 1;
    modSCV.MaxHP = 6;
    frmUpgrades& s = openShop();
    s.window()->close();
    EXPECT_FALSE(s.loaded());
    EXPECT_TRUE(game().visible());
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_EQ(modSCV.HP, 6);
}

// Any other unload (the exit watchdog's) neither shows nor resumes the game.
TEST_F(UpgradeShopTest, PlainUnloadLeavesTheGameAlone) {
    frmUpgrades& s = openShop();
    s.unload();
    EXPECT_FALSE(game().visible());
    EXPECT_FALSE(game().tmrMoves.Enabled());
}

// Every visit starts from the design: all buttons enabled, design captions.
TEST_F(UpgradeShopTest, EveryVisitStartsFromTheDesign) {
    modSCV.Money = 20000;
    frmUpgrades& s = openShop();
    click(s.cmdOmega);
    click(s.cmdpsychicgun);
    tickShop();
    s.lblng.Caption = "changed";
    click(s.cmdOkay);
    modSCV.GunType = "Regular";
    modSCV.ShotType = "Regular";
    openShop();
    for (const ButtonState& b : buttonStates(s))
        EXPECT_TRUE(b.enabled) << b.caption.toStdString();
    EXPECT_EQ(caption(s.cmdOmega), "2000");
    EXPECT_EQ(s.lblng.Caption, "Ninja Gun");
}
