/*
 * Draws one tick of the upgrade shop. The tick advances the shared animation frame and refreshes
 * the shop's captions and buttons. It then paints the background, the shot preview, the bee
 * portrait and every printed label into the shop's image. Last it disables guns and reprices the
 * shot buttons for the gun held.
 */
#include "shop/ShopDisplay.h"

#include "game/Drawing.h"
#include "game/PlayerShot.h"
#include "shop/ShopPrices.h"
#include "shop/frmUpgrades.h"
#include "sprites/frmPics.h"
#include "state/modSCV.h"

#include <cmath>

namespace {
// Cycles 1, 2, 1, 2: from 2 the step reaches 3 and wraps to 1; a starting value of 0 steps to 1.
void stepFrame() {
    modSCV.ShotFrame = clamp16(modSCV.ShotFrame + 1);
    if (modSCV.ShotFrame == 3)
        modSCV.ShotFrame = 1;
}

// The current shot at the size of its picture; that size becomes the shot's size, as it
// does in the game while a shot flies. An unknown gun or shot type shows nothing.
void drawShotPreview(Surface& image) {
    PlayerShot::Picture shot;
    if (!PlayerShot::pictureFor(modSCV.GunType, modSCV.ShotType, shot))
        return;
    auto& pics = frmPics::instance();
    const double size =
        shot.sizeFromWidth ? pics.ScaleWidth(shot.picture) : pics.ScaleHeight(shot.picture);
    // The picture's scaled width or height, rounded and clamped, sets both sides, so the shot is
    // always square.
    modSCV.ShotWidth = clamp16(std::lround(size));
    modSCV.ShotHeight = modSCV.ShotWidth;
    // ShotFrame 1 or 2 gives frame 0 or 1, used for both the mask and the picture.
    const int frame = modSCV.ShotFrame - 1;
    drawSprite(image, ShopDisplay::previewX, ShopDisplay::previewY, modSCV.ShotWidth,
               modSCV.ShotHeight, shot.mask, frame, shot.picture, frame);
}

void drawPortrait(Surface& image) {
    // The portrait shares ShotFrame with the shot preview, so the bee and the shot animate in
    // step.
    const int frame = modSCV.ShotFrame - 1;
    drawSprite(image, ShopDisplay::portraitX, ShopDisplay::portraitY, modSCV.PlayerWidth,
               modSCV.PlayerHeight, QStringLiteral("beerightmask"), frame,
               QStringLiteral("beeright"), frame);
}

// The shot buttons show the prices of the gun held; an unknown gun leaves them as they are.
void priceShotsForGun(frmUpgrades& shop) {
    const auto prices = ShopPrices::shotPrices(modSCV.GunType);
    if (!prices)
        return;
    // The price list runs Mega, Giga, Omega at indices 0, 1 and 2.
    shop.cmdOmega->setText((*prices)[2]);
    shop.cmdGigaShot->setText((*prices)[1]);
    shop.cmdMega->setText((*prices)[0]);
}
} // namespace

std::vector<const Label*> ShopDisplay::printedLabels(const frmUpgrades& s) {
    return {
        &s.Label1,           &s.lblgigad,         &s.lblmegad,   &s.lblomegad,  &s.Label4,
        &s.Label6,           &s.Label3,           &s.lblng,      &s.lblShocker, &s.lblpg,
        &s.lblngd,           &s.lblsgd,           &s.lblpgd,     &s.lblcostd,   &s.lblhpDescrip,
        &s.lblDefDescript,   &s.lblAttackDiscrip, &s.lblHP,      &s.lblAttack,  &s.lblDef,
        &s.lblCurrentWeapon, &s.lblCurrentShot,   &s.lbl1,       &s.Label7,     &s.lblMega,
        &s.lblgiga,          &s.lblOmega,         &s.lblguntype, &s.lblcostt,   &s.lblgd,
    };
}

void ShopDisplay::tick(frmUpgrades& shop) {
    // An unloaded shop has no image or buttons to touch.
    if (!shop.loaded())
        return;
    stepFrame();
    shop.showMoneyInCaption();
    // Refreshed before drawing, so the captions printed below are this tick's.
    shop.setValueLabels();
    shop.disablePassedShots();

    Surface& image = shop.image;
    // The background covers the whole image first, erasing the previous frame.
    image.blit(0, 0, image.width(), image.height(), shop.background(), 0, 0, RasterOp::Copy);
    drawShotPreview(image);
    drawPortrait(image);
    // Each label's caption is printed at its box's top-left corner in its own font size.
    for (const Label* label : printedLabels(shop))
        image.print(label->Box.left(), label->Box.top(), label->Caption, textColour,
                    label->FontSize);

    shop.disablePassedGuns();
    priceShotsForGun(shop);
}
