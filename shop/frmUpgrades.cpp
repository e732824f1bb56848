#include "shop/frmUpgrades.h"

#include "game/frmScorchvale.h"
#include "shop/FrameCloseGuard.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopPrices.h"
#include "state/modSCV.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {
constexpr int shopWidth = 702;
constexpr int shopHeight = 541;

// The size the display prints at. The texts were placed for a narrow dialog font; the free
// font is wider, and at 7.5 pt each text still ends before its right-hand neighbour begins.
constexpr double textPointSize = 7.5;

// A label that never shows itself: only its caption, its place and its size count, for the
// display prints the caption there.
LabelProps hidden(const char* caption, int left, int top) {
    LabelProps p;
    p.Caption = QString::fromUtf8(caption);
    p.Visible = false;
    p.Box = QRect(left, top, 0, 0);
    p.FontSize = textPointSize;
    return p;
}

// The shop's picture; plain grey where the picture is missing, so the shop still works.
Surface loadBackground() {
    Surface background(shopWidth, shopHeight, QColor(192, 192, 192));
    const QImage picture(QStringLiteral(":/ui/shop.png"));
    if (picture.isNull())
        qWarning("the shop's picture :/ui/shop.png is missing");
    else
        background.blit(0, 0, shopWidth, shopHeight, Surface(picture), 0, 0, RasterOp::Copy);
    return background;
}

void disable(std::initializer_list<QPushButton*> buttons) {
    for (QPushButton* button : buttons)
        if (button)
            button->setEnabled(false);
}
} // namespace

frmUpgrades::frmUpgrades()
    : Form(QStringLiteral("Upgrades"), shopWidth, shopHeight),
      Label7(*this, hidden("Player Stats", 464, 16)), lbl1(*this, hidden("Type", 408, 56)),
      lblcostd(*this, hidden("Cost", 488, 56)), lbl2(*this, hidden("Description", 568, 56)),
      lblHP(*this, hidden("HP:", 408, 96)),
      lblhpDescrip(*this, hidden("Adds 1 to player's HP", 568, 96)),
      lblAttack(*this, hidden("Attack:", 408, 128)),
      lblAttackDiscrip(*this, hidden("Adds 1 to player's Attack", 568, 128)),
      lblDef(*this, hidden("Def:", 408, 160)),
      lblDefDescript(*this, hidden("Adds 1 to Def", 568, 160)),
      Label1(*this, hidden("Weapons", 304, 216)),
      lblCurrentWeapon(*this, hidden("Current Weapon:", 80, 272)),
      lblCurrentShot(*this, hidden("Current Shot Type:", 488, 264)),
      lblguntype(*this, hidden("Gun Type:", 24, 304)), lblcostt(*this, hidden("Cost:", 112, 304)),
      lblgd(*this, hidden("Description", 240, 304)), lblng(*this, hidden("Ninja Gun", 24, 328)),
      lblngd(*this, hidden("Gun that shoots ninja stars!", 208, 328)),
      lblShocker(*this, hidden("Shocker Gun", 24, 368)),
      lblsgd(*this, hidden("Gun that shoots balls of electrisity!", 208, 368)),
      lblpg(*this, hidden("Psychic Gun", 24, 408)),
      lblpgd(*this, hidden("Gun that shoots balls of psychic energy!", 208, 408)),
      Label4(*this, hidden("Shot Type:", 408, 304)), Label6(*this, hidden("Cost", 520, 304)),
      Label3(*this, hidden("Description", 592, 304)), lblMega(*this, hidden("Mega Shot", 408, 328)),
      lblmegad(*this, hidden("Adds 3 to attack.", 584, 328)),
      lblgiga(*this, hidden("Giga Shot", 408, 368)),
      lblgigad(*this, hidden("Adds 5 to attack.", 584, 368)),
      lblOmega(*this, hidden("Omega Shot", 408, 408)),
      lblomegad(*this, hidden("Adds 10 to attack.", 584, 408)), image(shopWidth, shopHeight),
      background_(loadBackground()) {
    Timer1.setHandler([this] { Timer1_Timer(); });
    image = background_;
}

void frmUpgrades::buildControls(QWidget& canvas) {
    QFont font(gameFontFamily());
    font.setPointSizeF(8.25);
    auto button = [&](const char* caption, int left, int top, void (frmUpgrades::*click)()) {
        QPointer<QPushButton> b = new QPushButton(QString::fromUtf8(caption), &canvas);
        b->setGeometry(left, top, 97, 17);
        b->setFont(font);
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, [this, click] { (this->*click)(); });
        return b;
    };
    // In their tab order.
    cmdUpHP = button("10", 464, 96, &frmUpgrades::cmdUpHP_Click);
    cmdAttackUp = button("10", 464, 128, &frmUpgrades::cmdAttackUp_Click);
    cmdOkay = button("Next Level", 312, 516, &frmUpgrades::cmdOkay_Click);
    cmdDefUp = button("10", 464, 160, &frmUpgrades::cmdDefUp_Click);
    cmdMega = button("500", 480, 328, &frmUpgrades::cmdMega_Click);
    cmdGigaShot = button("1000", 480, 368, &frmUpgrades::cmdGigaShot_Click);
    cmdOmega = button("2000", 480, 408, &frmUpgrades::cmdOmega_Click);
    cmdShockergun = button("6500", 96, 368, &frmUpgrades::cmdShockergun_Click);
    cmdNinjaGun = button("3000", 96, 328, &frmUpgrades::cmdNinjaGun_Click);
    cmdpsychicgun = button("10000", 96, 408, &frmUpgrades::cmdpsychicgun_Click);

    QPushButton* const order[] = {cmdUpHP,     cmdAttackUp,  cmdOkay,  cmdDefUp,
                                  cmdMega,     cmdGigaShot,  cmdOmega, cmdShockergun,
                                  cmdNinjaGun, cmdpsychicgun};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The shop is used with the mouse and its buttons; the drawing area takes no focus.
    canvas.setFocusPolicy(Qt::NoFocus);
    cmdUpHP->setFocus();

    QWidget* window = canvas.window();
    // Closing the shop by its window frame goes on to the next level, as "Next Level" does:
    // closed any other way the shop would leave the game hidden and frozen for good.
    new FrameCloseGuard(*window, [this] { cmdOkay_Click(); });
}

void frmUpgrades::Form_Load() {
    frmScorchvale::instance().freezeGame();
    showMoneyInCaption();
    setValueLabels();
    // The entry prices, from the stats as they stand; each purchase doubles them.
    cmdUpHP->setText(ShopPrices::text(ShopPrices::hpEntryPrice(modSCV.MaxHP)));
    cmdDefUp->setText(ShopPrices::text(ShopPrices::defEntryPrice(modSCV.Def)));
    cmdAttackUp->setText(ShopPrices::text(ShopPrices::attackEntryPrice(modSCV.Attack)));
    disablePassedShots();
    disablePassedGuns();
    image = background_;
}

void frmUpgrades::paint(QPainter& painter) {
    painter.drawImage(QPoint(0, 0), image.image());
}

void frmUpgrades::Timer1_Timer() {
    ShopDisplay::tick(*this);
    redraw();
}

void frmUpgrades::showMoneyInCaption() {
    setCaption(QStringLiteral("Upgrades     $") + QString::number(modSCV.Money));
}

void frmUpgrades::setValueLabels() {
    lblHP.Caption = QStringLiteral("HP:") + QString::number(modSCV.MaxHP);
    lblAttack.Caption = QStringLiteral("Attack:") + QString::number(modSCV.Attack);
    lblDef.Caption = QStringLiteral("Def:") + QString::number(modSCV.Def);
    lblCurrentWeapon.Caption = QStringLiteral("Current Weapon:") + modSCV.GunType;
    lblCurrentShot.Caption = QStringLiteral("Current Shot Type:") + modSCV.ShotType;
}

// A shot type the player owns or has passed cannot be bought; nothing is enabled here.
void frmUpgrades::disablePassedShots() {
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
    frmScorchvale& game = frmScorchvale::instance();
    game.show();
    game.resumeGame();
    modSCV.HP = modSCV.MaxHP;
    unload();
}
