/*
 * Manages the bee's one shot, which rests at its home while ShotFlying is 0 and flies while it is
 * 1. launch sets the shot flying in the bee's facing direction. flight moves it 7 down and 7
 * sideways each tick and sends it home once it leaves the field. hitBigTank sends it home and
 * damages the big tank once it passes below the tank's top. draw picks and sizes its picture from
 * the gun and shot type.
 */
#include "game/PlayerShot.h"

#include "game/BigTank.h"
#include "game/Drawing.h"
#include "sprites/frmPics.h"
#include "state/modSCV.h"

void PlayerShot::launch() {
    auto& s = modSCV;
    const bool canFly = s.PlayerState == PlayerStates::Alive ||
                        s.PlayerState == PlayerStates::Flashing ||
                        s.PlayerState == PlayerStates::Blinking;
    if (s.ShotFlying != 0 || !canFly)
        return;
    s.ShotGoesLeft = s.FacingLeft;
    // A bee facing neither way fires right.
    s.ShotGoesRight = !s.FacingLeft;
    s.ShotFlying = 1;
    s.SndPlayerShot.SoundPlay();
}

void PlayerShot::returnHome() {
    auto& s = modSCV;
    s.ShotGoesLeft = false;
    s.ShotGoesRight = false;
    s.ShotY = s.ShotHomeY;
    s.ShotX = s.ShotHomeX;
    s.ShotFlying = 0;
}

void PlayerShot::flight() {
    auto& s = modSCV;
    // The end tests come before this tick's step. A shot that steps out of the field is still
    // drawn there once and sent home on the next tick.
    if (s.ShotY > 360)
        returnHome();
    if (s.ShotX < 0)
        returnHome();
    if (s.ShotX + 14 > 328) // the literal 14, whatever the shot's size
        returnHome();
    if (s.ShotFlying == 1 && s.ShotGoesRight) {
        s.ShotY = clamp16(s.ShotY + 7);
        s.ShotX = clamp16(s.ShotX + 7);
    } else if (s.ShotFlying == 1 && s.ShotGoesLeft) {
        s.ShotY = clamp16(s.ShotY + 7);
        s.ShotX = clamp16(s.ShotX - 7);
    }
}

void PlayerShot::hitBigTank(frmScorchvale& game) {
    auto& s = modSCV;
    // The tank's top is TankY, 296 at the start. A shot from home row 32 falling 7 a tick passes
    // it on the 39th step (32 + 273 = 305).
    if (s.ShotFlying != 1 || s.ShotY <= s.TankY || s.TankDestroyed)
        return;
    returnHome();
    s.TankHP = clamp16(s.TankHP - s.Attack);
    s.Score = clamp32(static_cast<long long>(s.Score) + 10);
    s.BonusPoints += 1;
    s.TankHitFlash = true;
    BigTank::afterHit(game);
}

bool PlayerShot::pictureFor(const QString& gun, const QString& type, Picture& out) {
    static const char* const regular[] = {"shot", "shot2", "shot3", "shot4"};
    static const char* const ninja[] = {"imgnsr", "imgnsm", "imgnsg", "imgnso"};
    static const char* const shocker[] = {"imgssr", "imgssm", "imgssg", "imgsso"};
    static const char* const psychic[] = {"imgpsr", "imgpsm", "imgpsg", "imgpso"};
    static const char* const* const guns[] = {regular, ninja, shocker, psychic};

    int gunIndex = -1, typeIndex = -1;
    // When a name occurs twice, the first index found is kept.
    for (int i = 0; i < 4; ++i) {
        if (gunIndex < 0 && gun == GunTypeNames[i])
            gunIndex = i;
        if (typeIndex < 0 && type == ShotTypeNames[i])
            typeIndex = i;
    }
    if (gunIndex < 0 || typeIndex < 0)
        return false;
    out.picture = guns[gunIndex][typeIndex];
    // The Regular gun's masks add "mask", the other guns' a plain "m".
    out.mask = out.picture + (gunIndex == 0 ? "mask" : "m");
    out.sizeFromWidth = gunIndex == 1 && typeIndex > 0;
    return true;
}

void PlayerShot::draw(Surface& image) {
    auto& s = modSCV;
    if (s.ShotFlying != 1)
        return;
    Picture picture;
    if (!pictureFor(s.GunType, s.ShotType, picture))
        return;
    auto& pics = frmPics::instance();
    const int size = picture.sizeFromWidth ? pics.ScaleWidth(picture.picture)
                                           : pics.ScaleHeight(picture.picture);
    // Width and height both come from one side of the picture, so the shot is always square.
    s.ShotWidth = clamp16(size);
    s.ShotHeight = clamp16(size);
    const int frame = s.ShotFrame - 1;
    drawSprite(image, s.ShotX, s.ShotY, s.ShotWidth, s.ShotHeight, picture.mask, frame,
               picture.picture, frame);
}
