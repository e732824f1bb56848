// The shop's nine purchases. Each reads its price back from its own button's caption and
// does nothing at all when the money does not reach it.
#include "shop/ShopPrices.h"
#include "shop/frmUpgrades.h"
#include "state/modSCV.h"

namespace {
// The price on a button, or none when the player cannot pay it.
std::optional<double> priceIfAffordable(const QPushButton* button) {
    if (!button)
        return std::nullopt;
    const double price = ShopPrices::fromCaption(button->text());
    if (!ShopPrices::affordable(price, modSCV.Money))
        return std::nullopt;
    return price;
}

void enable(std::initializer_list<QPushButton*> buttons, bool on) {
    for (QPushButton* button : buttons)
        if (button)
            button->setEnabled(on);
}
} // namespace

// A stat costs twice as much after every purchase within one visit.
void frmUpgrades::buyStat(QPushButton* button, int16_t& stat, Label& label, const QString& name) {
    const std::optional<double> price = priceIfAffordable(button);
    if (!price)
        return;
    modSCV.Money = ShopPrices::pay(modSCV.Money, *price);
    button->setText(ShopPrices::text(*price * 2));
    stat = clamp16(stat + 1);
    label.Caption = name + QString::number(stat);
    showMoneyInCaption();
}

void frmUpgrades::cmdUpHP_Click() {
    buyStat(cmdUpHP, modSCV.MaxHP, lblHP, QStringLiteral("HP:"));
}

void frmUpgrades::cmdAttackUp_Click() {
    buyStat(cmdAttackUp, modSCV.Attack, lblAttack, QStringLiteral("Attack:"));
}

void frmUpgrades::cmdDefUp_Click() {
    buyStat(cmdDefUp, modSCV.Def, lblDef, QStringLiteral("Def:"));
}

// A shot type adds to the attack for good; the caption follows at the next display tick.
bool frmUpgrades::buyShot(QPushButton* button, int16_t attackBonus, const QString& shotType) {
    const std::optional<double> price = priceIfAffordable(button);
    if (!price)
        return false;
    modSCV.Attack = clamp16(modSCV.Attack + attackBonus);
    modSCV.ShotType = shotType;
    modSCV.Money = ShopPrices::pay(modSCV.Money, *price);
    lblCurrentShot.Caption = QStringLiteral("Current Shot Type:") + modSCV.ShotType;
    return true;
}

void frmUpgrades::cmdMega_Click() {
    if (buyShot(cmdMega, 3, QStringLiteral("Mega")))
        enable({cmdMega}, false);
}

void frmUpgrades::cmdGigaShot_Click() {
    if (buyShot(cmdGigaShot, 5, QStringLiteral("Giga")))
        enable({cmdGigaShot}, false);
}

void frmUpgrades::cmdOmega_Click() {
    if (buyShot(cmdOmega, 10, QStringLiteral("Omega")))
        enable({cmdOmega, cmdGigaShot, cmdMega}, false);
}

// A gun puts the shot type back to "Regular", so the shot types are for sale again at the
// new gun's prices; the attack they gave stays.
void frmUpgrades::buyGun(QPushButton* button, const QString& gunType) {
    const std::optional<double> price = priceIfAffordable(button);
    if (!price)
        return;
    const bool ninja = gunType == QLatin1String("Ninja");
    modSCV.Money = ShopPrices::pay(modSCV.Money, *price);
    modSCV.GunType = gunType;
    modSCV.ShotType = QStringLiteral("Regular");
    if (ninja) {
        modSCV.ShotWidth = 14;
        modSCV.ShotHeight = 14;
        modSCV.Attack = clamp16(modSCV.Attack + 10);
    }
    enable({cmdOmega, cmdGigaShot, cmdMega}, true);
    if (!ninja)
        modSCV.Attack = clamp16(modSCV.Attack + 30);
    button->setEnabled(false);
}

void frmUpgrades::cmdNinjaGun_Click() {
    buyGun(cmdNinjaGun, QStringLiteral("Ninja"));
}

void frmUpgrades::cmdShockergun_Click() {
    buyGun(cmdShockergun, QStringLiteral("Shocker"));
}

void frmUpgrades::cmdpsychicgun_Click() {
    buyGun(cmdpsychicgun, QStringLiteral("Psychic"));
}
