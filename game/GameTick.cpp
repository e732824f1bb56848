// The game loop: one tick of the game window's tmrMoves, thirty steps in a fixed order.
#include "game/Backdrop.h"
#include "game/BigTank.h"
#include "game/Collisions.h"
#include "game/EnemyTanks.h"
#include "game/Player.h"
#include "game/PlayerShot.h"
#include "game/frmScorchvale.h"
#include "platform/MessageBox.h"
#include "screens/frmHighScores.h"
#include "state/modSCV.h"

// One tick. The rule steps run first, and the frame is drawn only when they report the game still
// going. After game over the window has already been unloaded, so no frame is drawn over it.
void frmScorchvale::tmrMoves_Timer() {
    if (tickRules())
        drawFrame();
}

// The only early exit is the game-over step, and it skips every later rule step. Counters go up
// before the wrap steps, so each wrap step sees this tick's raised value.
bool frmScorchvale::tickRules() {
    statusLine();      // 1
    advanceCounters(); // 2
    if (gameOver())    // 3
        return false;
    armKeysAndWrapCycle();         // 4
    EnemyTanks::fire();            // 5
    Collisions::extraLife();       // 6
    Player::blinkCount();          // 7
    wrapEnemyFrame();              // 8
    BigTank::volleyFlight();       // 9
    wrapVolleyCounters();          // 10
    Collisions::hitTests();        // 11
    EnemyTanks::entry();           // 12
    BigTank::volleyStart(*this);   // 13
    BigTank::volleyEnd(*this);     // 14
    BigTank::flashCount();         // 15
    wrapFrames();                  // 16
    Player::input(*this);          // 17
    PlayerShot::flight();          // 18
    PlayerShot::hitBigTank(*this); // 19
    EnemyTanks::spawn();           // 20
    Backdrop::scroll(*this);       // 21
    return true;
}

void frmScorchvale::drawFrame() {
    Backdrop::clear(*this);           // 22
    Backdrop::draw(*this);            // 23
    Player::draw(*this);              // 24
    PlayerShot::draw(image);          // 25
    BigTank::drawVolley(image);       // 26
    BigTank::draw(*this);             // 27
    EnemyTanks::drawLeftSide(image);  // 28
    EnemyTanks::drawRightSide(image); // 29
    Backdrop::present(*this);         // 30
}

void frmScorchvale::statusLine() {
    const auto& s = modSCV;
    setCaption(QStringLiteral("Level:%1 Score:%2 Lives:%3 HP:%4 $%5")
                   .arg(s.Level)
                   .arg(s.Score)
                   .arg(s.Lives)
                   .arg(s.HP)
                   .arg(s.Money));
}

// Each counter goes up by one every tick, and later wrap steps pull it back into range.
// PlayerFrame, for example, goes 1 to 2 here, or 2 to 3, which step 16 turns back to 1. Drawing
// therefore only ever sees 1 or 2.
void frmScorchvale::advanceCounters() {
    auto& s = modSCV;
    ++s.PlayerFrame;
    ++s.ShotFrame;
    ++s.TankFireCycle;
    ++s.EnemyFrame;
    ++s.TickCycle;
    EnemyTanks::waveGate();
}

// Only a Lives value of exactly zero ends the game. Returning true tells tickRules to stop, after
// the window has been unloaded.
bool frmScorchvale::gameOver() {
    auto& s = modSCV;
    if (s.Lives != 0)
        return false;
    s.PlayerState = PlayerStates::Dead;
    MsgBox::show(
        {QStringLiteral("Game Over"), QString(), MsgBox::Buttons::Ok, MsgBox::Icon::None, 1});
    frmHighScores::instance().EntersResult = true;
    frmHighScores::instance().show();
    s.SndTankShot.FileClose();
    s.SndExplosion.FileClose();
    s.SndPlayerShot.FileClose();
    s.SndEnemyShot.FileClose();
    s.SndExtraLife.FileClose();
    unload();
    return true;
}

// TickCycle wraps from 21 back to 1, so it passes 2 once every 20 ticks. Keys disarmed by pausing
// are armed again within 20 ticks. After a new game or level it starts at 0, so keys are armed on
// the second tick.
void frmScorchvale::armKeysAndWrapCycle() {
    auto& s = modSCV;
    if (s.TickCycle == 2)
        InputArmed = true;
    if (s.TickCycle > 20)
        s.TickCycle = 1;
}

void frmScorchvale::wrapEnemyFrame() {
    if (modSCV.EnemyFrame >= 3)
        modSCV.EnemyFrame = 1;
}

// TankFireCycle is reset to 0 on reaching 50. The next tick raises it to 1, so it repeats every 50
// ticks.
void frmScorchvale::wrapVolleyCounters() {
    BigTank::wrapShotFrame();
    if (modSCV.TankFireCycle >= 50)
        modSCV.TankFireCycle = 0;
}

// Step 2 can raise these frames to 3, and this step resets them before the drawing steps. The
// drawn frame index, frame - 1, is therefore 0 or 1.
void frmScorchvale::wrapFrames() {
    if (modSCV.PlayerFrame >= 3)
        modSCV.PlayerFrame = 1;
    if (modSCV.ShotFrame >= 3)
        modSCV.ShotFrame = 1;
}
