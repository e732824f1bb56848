/*
 * Handles the bee for the game tick: pause, the four moves and fire, read from tmrMoves' keys.
 * Every move goes through moveX or moveY, which carry the resting shot and its home along with the
 * bee. Drawing picks the sprite by PlayerState, and the drawing step also runs the state timers:
 * explosion frames, the end of blinking and the end of a flash. Input runs at step 17 and drawing
 * at step 24, after blinkCount at step 7.
 */
#include "game/Player.h"

#include "game/Drawing.h"
#include "game/PlayerShot.h"
#include "game/frmScorchvale.h"
#include "state/modSCV.h"

namespace {

// The keys as the game tick reads them.
bool pressed(frmScorchvale& game, int code) {
    return game.tmrMoves.keys().pressed(code);
}

// Moves and fire act only while the keys are armed and the bee can fly.
bool gateHolds(const frmScorchvale& game) {
    const QString& state = modSCV.PlayerState;
    return game.InputArmed && (state == PlayerStates::Alive || state == PlayerStates::Flashing ||
                               state == PlayerStates::Blinking);
}

void pause(frmScorchvale& game) {
    // Start pauses only while keys are armed. Clearing InputArmed also makes the move and fire
    // steps later in this same input pass do nothing. PauseStartArmed false makes the pause menu
    // wait for Start to be let go.
    if (!pressed(game, modSCV.KeyStart) || !game.InputArmed)
        return;
    game.tmrPause.setEnabled(true);
    game.lblPause.Visible = true;
    game.lblResume.Visible = true;
    game.lblMainMenu.Visible = true;
    game.tmrTankShot.setEnabled(false);
    game.tmrMoves.setEnabled(false);
    game.InputArmed = false;
    game.PauseStartArmed = false;
    game.forgetResumeOwed();
}

// Shifts the bee sideways; the shot rides along while it rests, its home always.
void moveX(int dx) {
    auto& s = modSCV;
    s.PlayerX = clamp16(s.PlayerX + dx);
    if (s.ShotFlying == 0)
        s.ShotX = clamp16(s.ShotX + dx);
    s.ShotHomeX = clamp16(s.ShotHomeX + dx);
}

void moveY(int dy) {
    auto& s = modSCV;
    s.PlayerY = clamp16(s.PlayerY + dy);
    // The big tank's outer volley shots aim at the bee's row.
    s.TankShotFlightTicks -= dy / 10 * 2.5;
    if (s.ShotFlying == 0)
        s.ShotY = clamp16(s.ShotY + dy);
    s.ShotHomeY = clamp16(s.ShotHomeY + dy);
}

void left(frmScorchvale& game) {
    auto& s = modSCV;
    const bool leftKey = pressed(game, s.KeyLeft);
    const bool rightKey = pressed(game, s.KeyRight);
    // Left and Right held together cancel, and so do Up and Down in their own steps.
    if (!leftKey || rightKey || !gateHolds(game))
        return;
    s.FacingLeft = true;
    s.FacingRight = false;
    // The bee moves while PlayerX > 0. Starting at 162, it steps down to 2 and then to -8, where
    // it stops.
    if (s.PlayerX > 0)
        moveX(-10);
}

void right(frmScorchvale& game) {
    auto& s = modSCV;
    const bool rightKey = pressed(game, s.KeyRight);
    const bool leftKey = pressed(game, s.KeyLeft);
    if (!rightKey || leftKey || !gateHolds(game))
        return;
    s.FacingLeft = false;
    s.FacingRight = true;
    // The bee moves while PlayerX + 33 < 324. Starting at 162 it ends at 292, with its right side
    // at 325.
    if (s.PlayerX + s.PlayerWidth < 324)
        moveX(10);
}

void down(frmScorchvale& game) {
    auto& s = modSCV;
    const bool downKey = pressed(game, s.KeyDown);
    const bool upKey = pressed(game, s.KeyUp);
    // The bee moves while PlayerY + 42 < TankY - 20 (276 with TankY 296). Starting at 0 it steps
    // to 240, its lowest row.
    if (downKey && !upKey && gateHolds(game) && s.PlayerY + s.PlayerHeight < s.TankY - 20)
        moveY(10);
}

void up(frmScorchvale& game) {
    auto& s = modSCV;
    const bool upKey = pressed(game, s.KeyUp);
    const bool downKey = pressed(game, s.KeyDown);
    if (upKey && !downKey && gateHolds(game) && s.PlayerY >= 1)
        moveY(-10);
}

void fire(frmScorchvale& game) {
    // FireHeld is set on every tick the key is down and picks the firing pose. launch itself does
    // nothing while a shot flies.
    if (pressed(game, modSCV.KeyA) && gateHolds(game)) {
        modSCV.FireHeld = true;
        PlayerShot::launch();
    }
}

void fireRelease(frmScorchvale& game) {
    if (!pressed(game, modSCV.KeyA))
        modSCV.FireHeld = false;
}

struct Pose {
    const char* mask;
    const char* normal;
    const char* flash;
};

Pose poseOf(bool facingLeft, bool fireHeld) {
    if (facingLeft)
        return fireHeld ? Pose{"beeleftsmask", "beelefts", "beeleftsf"}
                        : Pose{"beeleftmask", "beeleft", "beeleftf"};
    return fireHeld ? Pose{"beerightsmask", "beerights", "beerightsf"}
                    : Pose{"beerightmask", "beeright", "beerightf"};
}

void drawBee(Surface& image, bool flash) {
    const auto& s = modSCV;
    if (!s.FacingLeft && !s.FacingRight)
        return;
    const Pose pose = poseOf(s.FacingLeft, s.FireHeld);
    // PlayerFrame is 1 or 2 by now, so this picks sprite frame 0 or 1.
    const int frame = s.PlayerFrame - 1;
    drawSprite(image, s.PlayerX, s.PlayerY, s.PlayerWidth, s.PlayerHeight, pose.mask, frame,
               flash ? pose.flash : pose.normal, frame);
}
} // namespace

void Player::blinkCount() {
    if (modSCV.PlayerState == PlayerStates::Blinking)
        modSCV.PlayerBlinkTicks = clamp16(modSCV.PlayerBlinkTicks + 1);
}

void Player::input(frmScorchvale& game) {
    pause(game);
    left(game);
    right(game);
    down(game);
    up(game);
    fire(game);
    fireRelease(game);
}

void Player::draw(frmScorchvale& game) {
    auto& s = modSCV;
    const QString& state = s.PlayerState;
    if (state == PlayerStates::Alive) {
        drawBee(game.image, false);
    } else if (state == PlayerStates::Blinking && s.PlayerBlinkTicks % 2 == 0) {
        drawBee(game.image, false);
    } else if (state == PlayerStates::Blinking && s.PlayerBlinkTicks == 41) {
        s.PlayerBlinkTicks = 0;
        s.PlayerState = PlayerStates::Alive;
    } else if (state == PlayerStates::Explode) {
        // Frames 1 to 4 are drawn, one per tick. On the fifth tick a life is lost, HP is refilled
        // and blinking begins, with nothing drawn that tick.
        s.PlayerExplodeFrame = clamp16(s.PlayerExplodeFrame + 1);
        if (s.PlayerExplodeFrame == 5) {
            s.PlayerState = PlayerStates::Blinking;
            s.Lives = clamp16(s.Lives - 1);
            s.HP = s.MaxHP;
            s.PlayerExplodeFrame = 0;
        } else {
            const int frame = s.PlayerExplodeFrame - 1;
            drawSprite(game.image, s.PlayerX, s.PlayerY, s.PlayerWidth, s.PlayerHeight,
                       "explodemask", frame, "explode", frame);
        }
    } else if (state == PlayerStates::Flashing) {
        // The flash sprite shows on counts 1 and 2. At count 3 the bee turns Alive and is not
        // drawn that tick.
        game.PlayerFlashTicks = clamp16(game.PlayerFlashTicks + 1);
        if (game.PlayerFlashTicks >= 3) {
            game.PlayerFlashTicks = 0;
            s.PlayerState = PlayerStates::Alive;
        } else {
            drawBee(game.image, true);
        }
    }
}
