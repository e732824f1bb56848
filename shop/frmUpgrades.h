#pragma once

#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "platform/Surface.h"

#include <QPointer>
#include <QPushButton>
#include <cstdint>

// The upgrade shop between two levels. It freezes the game while it is loaded and sells hit
// points, attack, defence, shot types and guns for the player's money; "Next Level" takes the
// player back into the game. Everything it changes is shared game state: the window itself
// keeps only its controls and the picture it draws on.
class frmUpgrades : public Form {
  public:
    frmUpgrades();
    static frmUpgrades& instance() { return FormRegistry::get<frmUpgrades>(); }

    // The ten buttons; each shows its price and exists only while the shop is loaded.
    QPointer<QPushButton> cmdUpHP, cmdAttackUp, cmdOkay, cmdDefUp;
    QPointer<QPushButton> cmdMega, cmdGigaShot, cmdOmega;
    QPointer<QPushButton> cmdShockergun, cmdNinjaGun, cmdpsychicgun;

    // The hidden labels whose captions the display prints at their places.
    Label Label7, lbl1, lblcostd, lbl2;
    Label lblHP, lblhpDescrip, lblAttack, lblAttackDiscrip, lblDef, lblDefDescript;
    Label Label1, lblCurrentWeapon, lblCurrentShot;
    Label lblguntype, lblcostt, lblgd, lblng, lblngd, lblShocker, lblsgd, lblpg, lblpgd;
    Label Label4, Label6, Label3, lblMega, lblmegad, lblgiga, lblgigad, lblOmega, lblomegad;

    // The display tick.
    Timer Timer1{*this, 100, true};
    void Timer1_Timer();

    // What the window shows under its buttons: the background, the texts, the shot preview
    // and the bee's portrait, redrawn by every display tick.
    Surface image;
    const Surface& background() const { return background_; }

    // Purchases and "Next Level".
    void cmdUpHP_Click();
    void cmdAttackUp_Click();
    void cmdDefUp_Click();
    void cmdMega_Click();
    void cmdGigaShot_Click();
    void cmdOmega_Click();
    void cmdNinjaGun_Click();
    void cmdShockergun_Click();
    void cmdpsychicgun_Click();
    void cmdOkay_Click();

    // Rules shared by the load and the display tick.
    void showMoneyInCaption();
    void setValueLabels();
    void disablePassedShots();
    void disablePassedGuns();

  protected:
    void Form_Load() override;
    void paint(QPainter& painter) override;
    void buildControls(QWidget& canvas) override;

  private:
    void buyStat(QPushButton* button, int16_t& stat, Label& label, const QString& name);
    bool buyShot(QPushButton* button, int16_t attackBonus, const QString& shotType);
    void buyGun(QPushButton* button, const QString& gunType);
    Surface background_;
};
