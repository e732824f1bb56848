// The music keeper and focus watch: the game freezes while its window is not in front, and
// the chosen background track keeps playing.
#include "game/frmScorchvale.h"
#include "platform/Foreground.h"
#include "screens/TrackTitles.h"
#include "screens/frmOptions.h"
#include "state/modSCV.h"

void frmScorchvale::tmrBGmusic_Timer() {
    auto& s = modSCV;
    if (!inFront()) {
        // A resume on its way to the front is not undone: it is owed until the window is there.
        const bool owed =
            onTheWayToFront() && (frontResume_ == FrontResume::Owed ||
                                  (frontResume_ == FrontResume::Awaited && tmrMoves.Enabled()));
        freezeGame();
        if (owed)
            frontResume_ = FrontResume::Owed;
    }
    if (inFront()) {
        settleResumeOwed();
        if (!s.LoadFormOpen && !s.OptionsOpen && !tmrMoves.Enabled() && !lblPause.Visible) {
            tmrMoves.setEnabled(true);
            if (tmrTankShot.tagValue() == 1 && !tmrTankShot.Enabled())
                tmrTankShot.setEnabled(true);
        }
    }

    for (size_t k = 0; k < TrackTitles.size(); ++k) {
        if (frmOptions::instance().cmbMusicText() != TrackTitles[k])
            continue;
        if (s.SndBgm[k].Status() == QStringLiteral("stopped")) {
            s.SndBgm[k].SoundPlay();
            for (size_t other = 0; other < s.SndBgm.size(); ++other)
                if (other != k)
                    s.SndBgm[other].SoundStop();
        }
        return;
    }
}
