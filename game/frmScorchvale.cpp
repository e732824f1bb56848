/*
 * Runs the game window. The constructor ties each timer to its handler, and the rest handles
 * focus, the menu commands, load and unload, and painting. freezeGame stops the tick and volley
 * timers and drops any pending resume. The resume methods restart those timers, and tmrTankShot
 * only when its tag is 1. A resume made while the window is shown, not minimised but not yet in
 * front is recorded as Awaited. The music keeper can turn that into Owed, and settleResumeOwed
 * restarts the game once the window is in front. Frames are built in image, copied to pic1, and
 * pic1 is painted over the client area.
 */
#include "game/frmScorchvale.h"

#include "game/NewGame.h"
#include "keyconfig/frmBSF.h"
#include "platform/Foreground.h"
#include "platform/MessageBox.h"
#include "screens/frmAbout.h"
#include "screens/frmHighScores.h"
#include "screens/frmLoad.h"
#include "screens/frmMainForm.h"
#include "screens/frmOptions.h"
#include "sprites/frmPics.h"
#include "state/modSCV.h"

#include <QMenuBar>
#include <QPainter>

frmScorchvale::frmScorchvale()
    : Form(QStringLiteral("Scorchvale"), 324, 359),
      lblPause(*this, pauseLabel("lblPause", "Paused", QColor(255, 255, 255), "",
                                 QRect(119, 128, 81, 33), Qt::AlignHCenter)),
      lblResume(*this, pauseLabel("lblResume", "Resume", QColor(0, 255, 0), "1",
                                  QRect(115, 160, 89, 33), Qt::AlignLeft)),
      lblMainMenu(*this, pauseLabel("lblMainMenu", "MainMenu", QColor(255, 255, 0), "0",
                                    QRect(104, 192, 113, 33), Qt::AlignLeft)),
      image(324, 359), pic1(319, 357) {
    // Each timer runs its own handler; the game tick is tmrMoves.
    tmrMoves.setHandler([this] { tmrMoves_Timer(); });
    tmrBGmusic.setHandler([this] { tmrBGmusic_Timer(); });
    tmrPause.setHandler([this] { tmrPause_Timer(); });
    tmrTankShot.setHandler([this] { tmrTankShot_Timer(); });
    tmrLevelup.setHandler([this] { tmrLevelup_Timer(); });
}

LabelProps frmScorchvale::pauseLabel(const QString& name, const QString& caption, QColor colour,
                                     const QString& tag, QRect box, Qt::Alignment alignment) {
    LabelProps p;
    p.Name = name;
    p.Caption = caption;
    p.ForeColor = colour;
    // All three labels start hidden. Tag "1" marks the selected item, so Resume starts selected,
    // in green, and MainMenu is yellow with tag "0".
    p.Visible = false;
    p.Tag = tag;
    p.Box = box;
    p.FontSize = 18;
    p.Alignment = alignment;
    return p;
}

void frmScorchvale::freezeGame() {
    tmrMoves.setEnabled(false);
    tmrTankShot.setEnabled(false);
    // The music keeper sets Owed again after a freeze when a resume was on its way to the front.
    frontResume_ = FrontResume::None;
}

bool frmScorchvale::inFront() const {
    // An open menu of the window stands in front of it.
    return GetForegroundWindow() == window() && !menuOpen();
}

bool frmScorchvale::onTheWayToFront() const {
    // A window the player minimised is not coming back by itself.
    return visible() && WindowState() != 1;
}

void frmScorchvale::noteResumeBeforeFront() {
    if (onTheWayToFront() && !inFront())
        frontResume_ = FrontResume::Awaited;
}

void frmScorchvale::settleResumeOwed() {
    // Owed is read and cleared in one step. The restart is skipped when the tick already runs or
    // the load or options window is open.
    const bool owed = frontResume_ == FrontResume::Owed;
    frontResume_ = FrontResume::None;
    if (!owed || tmrMoves.Enabled() || modSCV.LoadFormOpen || modSCV.OptionsOpen)
        return;
    tmrMoves.setEnabled(true);
    if (tmrTankShot.tagValue() == 1)
        tmrTankShot.setEnabled(true);
}

void frmScorchvale::resumeGameUnlessPaused() {
    // A visible pause label means the pause menu decides when to resume.
    if (tmrMoves.Enabled() || lblPause.Visible)
        return;
    resumeGame();
}

void frmScorchvale::resumeGame() {
    // The mark is recorded before the timers start; it is set only for a visible, unminimised
    // window that is not yet in front.
    noteResumeBeforeFront();
    tmrMoves.setEnabled(true);
    if (tmrTankShot.tagValue() == 1)
        tmrTankShot.setEnabled(true);
}

void frmScorchvale::resumeGameWithVolleySound() {
    noteResumeBeforeFront();
    tmrMoves.setEnabled(true);
    if (tmrTankShot.tagValue() == 1) {
        modSCV.SndTankShot.SoundPlay();
        tmrTankShot.setEnabled(true);
    }
}

void frmScorchvale::Form_Click(int, int) {
    resumeGameUnlessPaused();
}

void frmScorchvale::Form_GotFocus() {
    // An owed resume is settled first. When that already restarted tmrMoves, the following call
    // returns at once.
    if (inFront())
        settleResumeOwed();
    resumeGameUnlessPaused();
}

void frmScorchvale::Form_LostFocus() {
    freezeGame();
}

void frmScorchvale::Form_KeyUp(int) {
    // Any key release clears the firing pose. The input step sets it again on the next tick while
    // fire is still down.
    modSCV.FireHeld = false;
}

void frmScorchvale::Form_WindowStateChanged() {
    // Minimising drops a pending resume, because the window will not come to the front by itself.
    if (!onTheWayToFront())
        frontResume_ = FrontResume::None;
}

void frmScorchvale::mnuSave_Click() {
    modSCV.LoadMode = false;
    frmLoad::instance().show();
    modSCV.LoadFormOpen = true;
    // Save only hides the window, so the game state stays for a return. Load unloads it instead.
    freezeGame();
    hide();
    modSCV.GameOpen = false;
}

void frmScorchvale::mnuLoad_Click() {
    modSCV.LoadMode = true;
    frmLoad::instance().show();
    modSCV.LoadFormOpen = true;
    unload();
}

void frmScorchvale::mnuExit_Click() {
    // The tick stays stopped while the question is open. No resumes play, replaying the volley
    // sound when the volley timer's tag is 1.
    tmrMoves.setEnabled(false);
    const auto answer = MsgBox::show({QStringLiteral("Are you sure you want to exit?"),
                                      QStringLiteral("Do you want to exit?"),
                                      MsgBox::Buttons::YesNo, MsgBox::Icon::Question, 2});
    if (answer != MsgBox::Answer::Yes) {
        resumeGameWithVolleySound();
        return;
    }
    frmMainForm::instance().show();
    // On Yes, the other forms are unloaded and the player name cleared before this window unloads.
    frmBSF::instance().unload();
    frmHighScores::instance().unload();
    frmPics::instance().unload();
    frmAbout::instance().unload();
    modSCV.PlayerName.clear();
    unload();
}

void frmScorchvale::mnuFullScree_Click() {
    toggleWindowState();
    resumeGameUnlessPaused();
}

void frmScorchvale::mnuButtonConfig_Click() {
    freezeGame();
    frmBSF::instance().show();
}

void frmScorchvale::mnuOptionss_Click() {
    frmOptions::instance().show();
    freezeGame();
}

void frmScorchvale::mnuAbout_Click() {
    frmAbout::instance().show();
    // About stops both timers directly and leaves frontResume_ as it is.
    tmrTankShot.setEnabled(false);
    tmrMoves.setEnabled(false);
}

void frmScorchvale::Form_Load() {
    startNewGame(*this);
}

void frmScorchvale::Form_Unload() {
    modSCV.SndExplosion.FileClose();
    modSCV.SndPlayerShot.FileClose();
    modSCV.SndTankShot.FileClose();
    modSCV.SndEnemyShot.FileClose();
    modSCV.SndExtraLife.FileClose();
    for (Sound& track : modSCV.SndBgm)
        track.FileClose();
    modSCV.GameOpen = false;
}

void frmScorchvale::presentFrame() {
    // The whole of pic1 is filled from image's top-left corner. image is 324 × 359, pic1 is 319 ×
    // 357.
    pic1.blit(0, 0, pic1.width(), pic1.height(), image, 0, 0, RasterOp::Copy);
    redraw();
}

void frmScorchvale::paint(QPainter& painter) {
    // pic1 stretched over the whole client area, whatever its size.
    presenter_.paint(painter, pic1, clientWidth(), clientHeight());
    // The pause menu's labels and Line1 stand over the frame at their own places.
    for (const Label* label : {&lblPause, &lblResume, &lblMainMenu})
        paintLabel(painter, *label);
    painter.setPen(Line1Colour);
    painter.drawLine(Line1);
}

void frmScorchvale::buildMenuBar(QMenuBar& bar) {
    QMenu* file = bar.addMenu(QStringLiteral("File"));
    QObject::connect(file, &QMenu::aboutToShow, [this] { mnuFile_Click(); });
    QObject::connect(file->addAction(QStringLiteral("Save")), &QAction::triggered,
                     [this] { mnuSave_Click(); });
    QObject::connect(file->addAction(QStringLiteral("Load")), &QAction::triggered,
                     [this] { mnuLoad_Click(); });
    QAction* exit = file->addAction(QStringLiteral("Exit"));
    // F12 exits, F1 toggles full screen and F2 opens the button configuration, even with the menu
    // closed.
    exit->setShortcut(Qt::Key_F12);
    QObject::connect(exit, &QAction::triggered, [this] { mnuExit_Click(); });

    QMenu* options = bar.addMenu(QStringLiteral("Options"));
    QObject::connect(options, &QMenu::aboutToShow, [this] { mnuOptions_Click(); });
    QAction* fullscreen = options->addAction(QStringLiteral("Fullscreen"));
    fullscreen->setShortcut(Qt::Key_F1);
    QObject::connect(fullscreen, &QAction::triggered, [this] { mnuFullScree_Click(); });
    QAction* buttons = options->addAction(QStringLiteral("Button Configuration"));
    buttons->setShortcut(Qt::Key_F2);
    QObject::connect(buttons, &QAction::triggered, [this] { mnuButtonConfig_Click(); });
    QObject::connect(options->addAction(QStringLiteral("Options")), &QAction::triggered,
                     [this] { mnuOptionss_Click(); });

    QMenu* help = bar.addMenu(QStringLiteral("Help"));
    QObject::connect(help, &QMenu::aboutToShow, [this] { mnuHelp_Click(); });
    QObject::connect(help->addAction(QStringLiteral("About")), &QAction::triggered,
                     [this] { mnuAbout_Click(); });
}
