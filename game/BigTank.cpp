// The big tank along the bottom of the field and its volleys of four climbing shots.
#include "game/BigTank.h"

#include "game/Drawing.h"
#include "game/frmScorchvale.h"
#include "state/modSCV.h"

namespace {
constexpr int volleyStartY = 310;
constexpr int volleyClimb = 4; // pixels per tick
constexpr int outerShot3StartX = 308;
constexpr int fieldWidth = 324;
} // namespace

void BigTank::volleyFlight() {
    auto& s = modSCV;
    if (!s.TankShotActive)
        return;
    s.TankShotFrame = clamp16(s.TankShotFrame + 1);
    s.TankShotY = clamp16(s.TankShotY - volleyClimb);
    s.TankShotX[0] += s.TankShotStep0;
    s.TankShotX[3] -= s.TankShotStep3;
    // The sound starts with the volley, and again after anything stopped its timer.
    Timer& sound = frmScorchvale::instance().tmrTankShot;
    if (!sound.Enabled())
        s.SndTankShot.SoundPlay();
    sound.setEnabled(true);
}

void BigTank::wrapShotFrame() {
    if (modSCV.TankShotFrame >= 3)
        modSCV.TankShotFrame = 1;
}

void BigTank::volleyStart(frmScorchvale&) {
    auto& s = modSCV;
    if (s.TankFireCycle != 49 || s.TankShotActive)
        return;
    s.TankShotActive = true;
    // The outer shots aim at where the bee is now: after TankShotFlightTicks ticks shot 0
    // would stand at PlayerX + ShotWidth and shot 3 at PlayerX + PlayerWidth - 17.
    s.TankShotStep0 = clamp16(s.PlayerX + s.ShotWidth) / s.TankShotFlightTicks;
    s.TankShotStep3 = clamp16(fieldWidth - s.PlayerX - s.PlayerWidth + 1) / s.TankShotFlightTicks;
    s.TankShotY = volleyStartY;
    s.TankShotFrame = 1;
    s.TankShotX[0] = 0;
    s.TankFireCycle = 0;
    s.TankShotX[3] = outerShot3StartX;
    for (QString& state : s.TankShotState)
        state = ShotStates::Shoot;
}

void BigTank::volleyEnd(frmScorchvale& game) {
    auto& s = modSCV;
    if (s.TankShotY + s.TankShotHeight >= 0)
        return;
    s.TankShotActive = false;
    s.SndTankShot.SoundStop();
    game.tmrTankShot.setEnabled(false);
    game.tmrTankShot.setTag(QStringLiteral("0"));
    for (QString& state : s.TankShotState)
        state.clear();
}

void BigTank::flashCount() {
    auto& s = modSCV;
    if (s.TankHitFlash && s.TankFlashTicks < 3)
        ++s.TankFlashTicks;
    else
        s.TankFlashTicks = 0;
    if (s.TankFlashTicks == 2)
        s.TankHitFlash = false;
}

void BigTank::afterHit(frmScorchvale& game) {
    auto& s = modSCV;
    // 3 x TankMaxHP is taken in 32 bits: once TankMaxHP passes a third of 32767 a 16-bit
    // product would no longer be three quarters of it, and the stages would come out of
    // order. The quarters are exact in double.
    const double max = s.TankMaxHP;
    const double q3 = (3 * static_cast<int32_t>(s.TankMaxHP)) / 4.0;
    const double half = max / 2;
    const double q1 = max / 4;
    const int hp = s.TankHP;
    if (hp <= q3 && hp > half) {
        s.TankDamageStage = 1;
    } else if (hp <= half && hp > q1) {
        s.TankDamageStage = 2;
    } else if (hp <= q1 && hp >= 1) {
        s.TankDamageStage = 3;
    } else if (hp <= 0) {
        s.TankDestroyed = true;
        // Level x 100 is taken in 32 bits as well, so a level past 327 still pays a hundred
        // per level; the money itself saturates at the 32-bit limit.
        s.Money = clamp32(static_cast<long long>(s.Money) + 100LL * s.Level);
        game.statusLine(); // the reward shows at once
    }
}

void BigTank::drawVolley(Surface& image) {
    const auto& s = modSCV;
    if (!s.TankShotActive)
        return;
    const int innerFrame = s.TankShotFrame - 1;
    for (int i : {1, 2})
        if (s.TankShotState[i] == ShotStates::Shoot)
            drawSprite(image, roundHalfEven(s.TankShotX[i]), s.TankShotY, s.TankShotWidth,
                       s.TankShotHeight, QStringLiteral("tankshotmask"), innerFrame,
                       QStringLiteral("tankshot"), innerFrame);
    // The outer shots borrow the bee's regular shot and its current size.
    const int outerFrame = s.ShotFrame - 1;
    for (int i : {0, 3})
        if (s.TankShotState[i] == ShotStates::Shoot)
            drawSprite(image, roundHalfEven(s.TankShotX[i]), s.TankShotY, s.ShotWidth, s.ShotHeight,
                       QStringLiteral("shotmask"), outerFrame, QStringLiteral("shot"), outerFrame);
}

void BigTank::draw(frmScorchvale& game) {
    const auto& s = modSCV;
    if (!s.TankDestroyed) {
        drawSprite(game.image, s.TankX, s.TankY, s.TankWidth, s.TankHeight,
                   QStringLiteral("tankmask"), 0,
                   s.TankHitFlash ? QStringLiteral("tankflash") : QStringLiteral("tank"),
                   s.TankDamageStage);
        return;
    }
    drawSprite(game.image, s.TankX, s.TankY, s.TankWidth, s.TankHeight,
               QStringLiteral("tankshatermask"), 0, QStringLiteral("Tankshater"), 0);
    // The level transition waits here, every tick, for the fire key to be released.
    game.tmrLevelup.setEnabled(true);
}

void frmScorchvale::tmrTankShot_Timer() {
    modSCV.SndTankShot.SoundPlay();
    tmrTankShot.setTag(QStringLiteral("1"));
}
