// The pause menu: Resume or back to the title menu, moved with Up and Down, chosen with Start.
#include "game/frmScorchvale.h"
#include "platform/MessageBox.h"
#include "screens/frmMainForm.h"
#include "state/modSCV.h"

namespace {

void changeSelection(frmScorchvale& game) {
    const QColor yellow(255, 255, 0), green(0, 255, 0);
    if (game.lblResume.tagValue() == 1) {
        game.lblResume.ForeColor = yellow;
        game.lblResume.Tag = QStringLiteral("0");
        game.lblMainMenu.ForeColor = green;
        game.lblMainMenu.Tag = QStringLiteral("1");
    } else if (game.lblMainMenu.tagValue() == 1) {
        game.lblMainMenu.ForeColor = yellow;
        game.lblMainMenu.Tag = QStringLiteral("0");
        game.lblResume.ForeColor = green;
        game.lblResume.Tag = QStringLiteral("1");
    }
}

void resume(frmScorchvale& game) {
    game.tmrMoves.setEnabled(true);
    game.lblPause.Visible = false;
    game.lblResume.Visible = false;
    if (game.tmrTankShot.tagValue() == 1) {
        modSCV.SndTankShot.SoundPlay();
        game.tmrTankShot.setEnabled(true);
    }
    game.lblMainMenu.Visible = false;
    game.tmrPause.setEnabled(false);
    game.InputArmed = false;
}

void backToTitle(frmScorchvale& game) {
    const auto answer = MsgBox::show(
        {QStringLiteral("Are you sure you want to return to the main menu? You score will not "
                        "be saved!"),
         QStringLiteral("Are you sure?"), MsgBox::Buttons::YesNo, MsgBox::Icon::Question, 2});
    if (answer != MsgBox::Answer::Yes) {
        // The Start press that answered the box does not ask again: Start must be let go.
        game.PauseStartArmed = false;
        return;
    }
    frmMainForm::instance().show();
    game.unload();
}
} // namespace

void frmScorchvale::tmrPause_Timer() {
    const auto& s = modSCV;
    // Every look at a key in one event gives the same answer, so a tap between two events
    // counts for Up and Down alike.
    KeyReader& keys = tmrPause.keys();
    if (keys.pressed(s.KeyDown) && !keys.pressed(s.KeyUp)) {
        changeSelection(*this);
        modSCV.SndMenuMove.SoundPlay();
    }
    if (keys.pressed(s.KeyUp) && !keys.pressed(s.KeyDown)) {
        changeSelection(*this);
        modSCV.SndMenuMove.SoundPlay();
    }
    redraw();

    // Start acts only once it has been seen up since the menu opened, so the press that
    // paused the game does not choose an item at once.
    if (!keys.pressed(s.KeyStart)) {
        PauseStartArmed = true;
        return;
    }
    if (!PauseStartArmed)
        return;
    if (lblResume.tagValue() == 1)
        resume(*this);
    else if (lblMainMenu.tagValue() == 1)
        backToTitle(*this);
}
