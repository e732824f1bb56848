#pragma once

#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "platform/FramePresenter.h"
#include "platform/Surface.h"

#include <QString>
#include <array>
#include <cstdint>

// The title menu: the first window the player sees and the one every game leads back to.
// It plays the title music over a scrolling scene with a bobbing bee and the logo, and offers
// New Game, Load, High Scores and Quit, chosen with the bound keys. Everything after its load
// happens in its 100 ms tick.
class frmMainForm : public Form {
  public:
    frmMainForm();
    static frmMainForm& instance() { return FormRegistry::get<frmMainForm>(); }

    // The title tick: keys, scene and drawing.
    Timer tmrMove{*this, 100, true};
    void tmrMove_Timer();

    // The four items. Their captions stay empty: the tick prints each item's text at its
    // label's place, in the label's colour and size. The selected one has Tag "1" and is green.
    Label lblStart, lblLoad, lblHighScores, lblQuit;
    // The window's own tag: "1" while it was in front on the current tick, else "0".
    QString Tag = QStringLiteral("1");

    // The window's own variables.
    int16_t SlowTick = 0; // 1..10; the sky moves on 10
    int16_t BeeFrame = 0; // 1..2; the bee shows frame BeeFrame - 1
    bool BeeGoingUp = false;
    int16_t BeeX = 0, BeeY = 0, BeeWidth = 0, BeeHeight = 0;
    int16_t TicksSinceLoad = 0; // stops counting once past 10, the only value that matters
    bool KeysEnabled = false;
    int16_t LogoX = 0, LogoY = 0, LogoWidth = 0, LogoHeight = 0;

    // The window's image, composed at design size; pic1 takes the finished frame, as much of
    // it as pic1's inner area holds, and the window shows pic1 stretched over the client area.
    // Both are made when the first frame is drawn, so the window shows no later for them.
    Surface image;
    Surface pic1;
    // Copies the finished frame into pic1 and has the window show it.
    void presentFrame();

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    void paint(QPainter& painter) override;
    // Maximised with F1, and the scene stretches to whatever size the window has.
    bool resizable() const override { return true; }
    bool readsKeys() const override { return true; }

  private:
    std::array<Label*, 4> items() { return {&lblStart, &lblLoad, &lblHighScores, &lblQuit}; }
    void moveBee();
    void scrollLayers();
    // Moves the selection `step` items on (1 down, 3 up), wrapping round.
    void moveSelection(int step);
    // Runs the selected item; false when the title menu has closed itself.
    bool startSelected();
    void draw();
    FramePresenter presenter_;
};
