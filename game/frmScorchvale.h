#pragma once

#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "platform/FramePresenter.h"
#include "platform/Surface.h"

#include <QLine>
#include <cstdint>
#include <vector>

class QAction;

// The game window: the playfield drawn by the game tick, its five timers, the pause menu's
// labels and the menu bar. Other windows freeze and resume the game through the four
// operations below.
class frmScorchvale : public Form {
  public:
    frmScorchvale();
    static frmScorchvale& instance() { return FormRegistry::get<frmScorchvale>(); }

    // Freezing and resuming, the only ways any window stops or restarts the game's timers.
    void freezeGame();
    void resumeGameUnlessPaused();
    void resumeGame();
    void resumeGameWithVolleySound();
    // The window is in front and no menu of it is open: the game may run.
    bool inFront() const;
    // The pause menu opened: whatever the focus watch owed the game is forgotten.
    void forgetResumeOwed() { frontResume_ = FrontResume::None; }

    // Timers and their handlers.
    Timer tmrMoves{*this, 50, true};
    Timer tmrBGmusic{*this, 100, true};
    Timer tmrPause{*this, 100, false};
    Timer tmrTankShot{*this, 1811, false, QStringLiteral("0")};
    Timer tmrLevelup{*this, 1, false};
    void tmrMoves_Timer();
    void tmrBGmusic_Timer();
    void tmrPause_Timer();
    void tmrTankShot_Timer();
    void tmrLevelup_Timer();

    // The pause menu.
    Label lblPause;
    Label lblResume;
    Label lblMainMenu;

    // A line of the window's design that nothing moves: 328 px from the top-left corner of
    // the client area, along its top edge, in the line's default colour.
    static constexpr QLine Line1{0, 0, 327, 0};
    static inline const QColor Line1Colour{0, 0, 0};

    // Menu and window handlers.
    void Form_Click(int x, int y) override;
    void Form_GotFocus() override;
    void Form_LostFocus() override;
    void Form_KeyUp(int code) override;
    void Form_WindowStateChanged() override;
    void mnuFile_Click() { freezeGame(); }
    void mnuOptions_Click() { freezeGame(); }
    void mnuHelp_Click() { freezeGame(); }
    void mnuSave_Click();
    void mnuLoad_Click();
    void mnuExit_Click();
    void mnuFullScree_Click();
    void mnuButtonConfig_Click();
    void mnuOptionss_Click();
    void mnuAbout_Click();

    // The window's own variables: they outlive an unload, and a load sets them again.
    bool InputArmed = false;
    bool PauseStartArmed = false; // Start was seen up since the pause menu opened
    int16_t PlayerFlashTicks = 0;
    int16_t EarthTileCount = 0;
    std::vector<double> EarthTileX;
    int16_t StarsTileCount = 0;
    std::vector<double> StarsTileX;

    // The window's image, where each tick composes its frame at design size; pic1 takes
    // the finished frame, and the window shows pic1 stretched over the client area.
    Surface image;
    Surface pic1;
    // Copies the finished frame into pic1 and has the window show it.
    void presentFrame();

    // The tick in its two halves: the rules (phases 1 to 21; false when the game has ended,
    // which ends the tick) and the frame (phases 22 to 30: drawn and presented).
    bool tickRules();
    void drawFrame();

    // Tick steps that belong to the loop itself.
    void statusLine();
    void advanceCounters();
    bool gameOver();
    void armKeysAndWrapCycle();
    void wrapEnemyFrame();
    void wrapVolleyCounters();
    void wrapFrames();

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    void paint(QPainter& painter) override;
    bool hasMenuBar() const override { return true; }
    bool resizable() const override { return true; }
    bool readsKeys() const override { return true; }
    void buildMenuBar(QMenuBar& bar) override;

  private:
    // A resume made while the shown window was not yet in front (a dialog or a box closing,
    // the shop going) waits for the window to come back to the front; if the focus watch froze
    // the game in that moment, it owes the game that resume. The debt lasts only that moment:
    // it is settled once the window is in front by any path, and forgotten at any freeze, when
    // the pause menu opens and when the window is minimised or hidden.
    enum class FrontResume { None, Awaited, Owed };
    void noteResumeBeforeFront();
    // The window is in front: an owed resume is given, and the debt ends either way.
    void settleResumeOwed();
    // Shown and not minimised: the window is on its way to the front.
    bool onTheWayToFront() const;
    FrontResume frontResume_ = FrontResume::None;
    friend void startNewGame(frmScorchvale& game);

    static LabelProps pauseLabel(const QString& name, const QString& caption, QColor colour,
                                 const QString& tag, QRect box, Qt::Alignment alignment);
    FramePresenter presenter_;
};
