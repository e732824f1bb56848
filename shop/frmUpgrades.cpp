/*
 * Builds the shop window and runs its visit. The constructor places the hidden labels and loads
 * the background. buildControls creates the ten buttons and wires each click to its handler.
 * Form_Load freezes the game and writes the labels and entry prices from the shared state, so it
 * needs the buttons that buildControls made. Each Timer1 tick hands the window to the display and
 * then redraws. cmdOkay_Click is where the visit ends, whether by the button or by the window
 * frame.
 */
#include "shop/frmUpgrades.h"

#include "forms/FrameCloseGuard.h"
#include "game/frmScorchvale.h"
#include "platform/GameFont.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopPrices.h"
#include "state/modSCV.h"

#include <QImage>
#include <QPainter>

namespace {
// The window's size, which is also the size of the background and of the picture the display draws
// on.
constexpr int shopWidth = 702;
constexpr int shopHeight = 541;

// A label that never shows itself: only its caption and its place count, for the display
// prints the caption there, in the window's default font.
LabelProps hidden(const char* name, const char* caption, int left, int top) {
    LabelProps p;
    p.Name = QString::fromLatin1(name);
    p.Caption = QString::fromUtf8(caption);
    p.Visible = false;
    p.Box = QRect(left, top, 0, 0);
    p.FontSize = DialogFontSize;
    return p;
}

// The shop's picture; plain grey where the picture is missing, so the shop still works.
Surface loadBackground() {
    // Filled grey first, so a missing picture still leaves a background of full window size.
    Surface background(shopWidth, shopHeight, QColor(192, 192, 192));
    const QImage picture(QStringLiteral(":/ui/shop.png"));
    if (picture.isNull())
        qWarning("the shop's picture :/ui/shop.png is missing");
    else
        background.blit(0, 0, shopWidth, shopHeight, Surface(picture), 0, 0, RasterOp::Copy);
    return background;
}

// Null buttons are skipped, because the QPointers are null before buildControls runs and after the
// controls are destroyed.
void disable(std::initializer_list<QPushButton*> buttons) {
    for (QPushButton* button : buttons)
        if (button)
            button->setEnabled(false);
}
} // namespace

// Every label is hidden and gets only a print position. The image starts as a blank window-sized
// surface, because it is declared before background_ and so is built first. The body then copies
// the background into it.
frmUpgrades::frmUpgrades()
    : Form(QStringLiteral("Upgrades"), shopWidth, shopHeight),
      Label7(*this, hidden("Label7", "Player Stats", 464, 16)),
      lbl1(*this, hidden("lbl1", "Type", 408, 56)),
      lblcostd(*this, hidden("lblcostd", "Cost", 488, 56)),
      lbl2(*this, hidden("lbl2", "Description", 568, 56)),
      lblHP(*this, hidden("lblHP", "HP:", 408, 96)),
      lblhpDescrip(*this, hidden("lblhpDescrip", "Adds 1 to player's HP", 568, 96)),
      lblAttack(*this, hidden("lblAttack", "Attack:", 408, 128)),
      lblAttackDiscrip(*this, hidden("lblAttackDiscrip", "Adds 1 to player's Attack", 568, 128)),
      lblDef(*this, hidden("lblDef", "Def:", 408, 160)),
      lblDefDescript(*this, hidden("lblDefDescript", "Adds 1 to Def", 568, 160)),
      Label1(*this, hidden("Label1", "Weapons", 304, 216)),
      lblCurrentWeapon(*this, hidden("lblCurrentWeapon", "Current Weapon:", 80, 272)),
      lblCurrentShot(*this, hidden("lblCurrentShot", "Current Shot Type:", 488, 264)),
      lblguntype(*this, hidden("lblguntype", "Gun Type:", 24, 304)),
      lblcostt(*this, hidden("lblcostt", "Cost:", 112, 304)),
      lblgd(*this, hidden("lblgd", "Description", 240, 304)),
      lblng(*this, hidden("lblng", "Ninja Gun", 24, 328)),
      lblngd(*this, hidden("lblngd", "Gun that shoots ninja stars!", 208, 328)),
      lblShocker(*this, hidden("lblShocker", "Shocker Gun", 24, 368)),
      lblsgd(*this, hidden("lblsgd", "Gun that shoots balls of electrisity!", 208, 368)),
      lblpg(*this, hidden("lblpg", "Psychic Gun", 24, 408)),
      lblpgd(*this, hidden("lblpgd", "Gun that shoots balls of psychic energy!", 208, 408)),
      Label4(*this, hidden("Label4", "Shot Type:", 408, 304)),
      Label6(*this, hidden("Label6", "Cost", 520, 304)),
      Label3(*this, hidden("Label3", "Description", 592, 304)),
      lblMega(*this, hidden("lblMega", "Mega Shot", 408, 328)),
      lblmegad(*this, hidden("lblmegad", "Adds 3 to attack.", 584, 328)),
      lblgiga(*this, hidden("lblgiga", "Giga Shot", 408, 368)),
      lblgigad(*this, hidden("lblgigad", "Adds 5 to attack.", 584, 368)),
      lblOmega(*this, hidden("lblOmega", "Omega Shot", 408, 408)),
      lblomegad(*this, hidden("lblomegad", "Adds 10 to attack.", 584, 408)),
      image(shopWidth, shopHeight), background_(loadBackground()) {
    // Timer1 is a member of this form, so the captured this lives at least as long as the timer.
    Timer1.setHandler([this] { Timer1_Timer(); });
    // The bare background is shown until the first tick draws the texts over it.
    image = background_;
}

// Each button is 97 x 17 and is parented to the canvas, which owns it. Its first caption is its
// price.
void frmUpgrades::buildControls(QWidget& canvas) {
    auto button = [&](const char* name, const char* caption, int left, int top,
                      void (frmUpgrades::*click)()) {
        QPointer<QPushButton> b = new QPushButton(QString::fromUtf8(caption), &canvas);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, top, 97, 17);
        // With autoDefault off, a focused button does not become the default button.
        b->setAutoDefault(false);
        // The click runs the handler through the member pointer, so one lambda serves all ten
        // buttons.
        QObject::connect(b, &QPushButton::clicked, [this, click] { (this->*click)(); });
        return b;
    };
    // In their tab order.
    cmdUpHP = button("cmdUpHP", "10", 464, 96, &frmUpgrades::cmdUpHP_Click);
    cmdAttackUp = button("cmdAttackUp", "10", 464, 128, &frmUpgrades::cmdAttackUp_Click);
    cmdOkay = button("cmdOkay", "Next Level", 312, 516, &frmUpgrades::cmdOkay_Click);
    cmdDefUp = button("cmdDefUp", "10", 464, 160, &frmUpgrades::cmdDefUp_Click);
    cmdMega = button("cmdMega", "500", 480, 328, &frmUpgrades::cmdMega_Click);
    cmdGigaShot = button("cmdGigaShot", "1000", 480, 368, &frmUpgrades::cmdGigaShot_Click);
    cmdOmega = button("cmdOmega", "2000", 480, 408, &frmUpgrades::cmdOmega_Click);
    // Buttons are created in tab order, which puts the Shocker gun ahead of the Ninja gun,
    // although it stands below it.
    cmdShockergun = button("cmdShockergun", "6500", 96, 368, &frmUpgrades::cmdShockergun_Click);
    cmdNinjaGun = button("cmdNinjaGun", "3000", 96, 328, &frmUpgrades::cmdNinjaGun_Click);
    cmdpsychicgun = button("cmdpsychicgun", "10000", 96, 408, &frmUpgrades::cmdpsychicgun_Click);

    QPushButton* const order[] = {cmdUpHP,     cmdAttackUp,  cmdOkay,  cmdDefUp,
                                  cmdMega,     cmdGigaShot,  cmdOmega, cmdShockergun,
                                  cmdNinjaGun, cmdpsychicgun};
    // setTabOrder links one pair at a time, so ten buttons take nine calls, and the loop stops one
    // short of the end.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The shop is used with the mouse and its buttons; the drawing area takes no focus.
    canvas.setFocusPolicy(Qt::NoFocus);
    cmdUpHP->setFocus();

    // The guard is attached to the top-level window, since the frame belongs to the window and not
    // to the canvas.
    QWidget* window = canvas.window();
    // Closing the shop by its window frame goes on to the next level, as "Next Level" does:
    // closed any other way the shop would leave the game hidden and frozen for good.
    new FrameCloseGuard(*window, [this] { cmdOkay_Click(); });
}

// The game is frozen before anything is shown. The buttons are then only disabled, never enabled,
// so the gun and shot buttons keep whatever state they already had.
void frmUpgrades::Form_Load() {
    frmScorchvale::instance().freezeGame();
    showMoneyInCaption();
    setValueLabels();
    // The entry prices, from the stats as they stand; each purchase doubles them.
    cmdUpHP->setText(ShopPrices::text(ShopPrices::hpEntryPrice(modSCV.MaxHP)));
    cmdDefUp->setText(ShopPrices::text(ShopPrices::defEntryPrice(modSCV.Def)));
    // Example: with Attack 4, the caption is 10 x 2^4 = 160, shown as "160".
    cmdAttackUp->setText(ShopPrices::text(ShopPrices::attackEntryPrice(modSCV.Attack)));
    disablePassedShots();
    disablePassedGuns();
    // Each visit starts its picture again from the bare background.
    image = background_;
}

// Only the picture is drawn here; the buttons are child widgets and paint themselves.
void frmUpgrades::paint(QPainter& painter) {
    painter.drawImage(QPoint(0, 0), image.image());
}

// redraw follows the tick, so the repaint shows what the tick has just drawn.
void frmUpgrades::Timer1_Timer() {
    ShopDisplay::tick(*this);
    redraw();
}

// Example: with 1500 money the title reads "Upgrades     $1500". Stat purchases call this at once,
// while shot and gun purchases leave the title to the tick.
void frmUpgrades::showMoneyInCaption() {
    setCaption(QStringLiteral("Upgrades     $") + QString::number(modSCV.Money));
}

// Each label gets its prefix and then its value, so MaxHP 7 gives "HP:7"; buyStat writes the same
// form.
void frmUpgrades::setValueLabels() {
    lblHP.Caption = QStringLiteral("HP:") + QString::number(modSCV.MaxHP);
    lblAttack.Caption = QStringLiteral("Attack:") + QString::number(modSCV.Attack);
    lblDef.Caption = QStringLiteral("Def:") + QString::number(modSCV.Def);
    lblCurrentWeapon.Caption = QStringLiteral("Current Weapon:") + modSCV.GunType;
    lblCurrentShot.Caption = QStringLiteral("Current Shot Type:") + modSCV.ShotType;
}

// A shot type the player owns or has passed cannot be bought; nothing is enabled here.
void frmUpgrades::disablePassedShots() {
    // The types rank Mega, then Giga, then Omega. "Regular" or any other text disables nothing.
    const QString& shot = modSCV.ShotType;
    if (shot == QLatin1String("Omega"))
        disable({cmdOmega, cmdGigaShot, cmdMega});
    else if (shot == QLatin1String("Giga"))
        disable({cmdMega, cmdGigaShot});
    else if (shot == QLatin1String("Mega"))
        disable({cmdMega});
}

// Likewise the guns.
void frmUpgrades::disablePassedGuns() {
    // The guns rank Ninja, then Shocker, then Psychic. "Regular" or any other text leaves all
    // three enabled.
    const QString& gun = modSCV.GunType;
    if (gun == QLatin1String("Psychic"))
        disable({cmdpsychicgun, cmdShockergun, cmdNinjaGun});
    else if (gun == QLatin1String("Shocker"))
        disable({cmdShockergun, cmdNinjaGun});
    else if (gun == QLatin1String("Ninja"))
        disable({cmdNinjaGun});
}

// "Next Level": no test of anything, it always goes on.
void frmUpgrades::cmdOkay_Click() {
    // The game is shown and resumed before the shop unloads.
    frmScorchvale& game = frmScorchvale::instance();
    game.show();
    game.resumeGame();
    // HP is refilled to MaxHP, so any HP bought on this visit counts when play resumes.
    modSCV.HP = modSCV.MaxHP;
    // Unload comes last, because the buttons go with the window.
    unload();
}
