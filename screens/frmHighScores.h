#pragma once

#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "platform/Surface.h"
#include "screens/HighScoreFile.h"

#include <QColor>
#include <array>
#include <cstdint>
#include <vector>

// The high-score table: opened after a game over, when its load enters the finished game into
// the file, or from the title menu, when it only shows the file. It plays
// its music, shows the ten rows over three drifting strips, makes the row holding the current
// score pulse through six blues, and its "Okay" leads back to the title menu.
class frmHighScores : public Form {
  public:
    frmHighScores();
    static frmHighScores& instance() { return FormRegistry::get<frmHighScores>(); }

    // Set by the opener before the show: true after a game over, when the load enters the
    // finished game's row; false (as it is again after every load) from the title menu, when
    // the load enters nothing and writes nothing.
    bool EntersResult = false;

    // The tick: closes the title menu and the game, moves the strips, redraws the table.
    Timer Timer1{*this, 100, true};
    void Timer1_Timer();
    void lblOkay_Click();
    void Form_Click(int x, int y) override;
    bool hasLabelButtons() const override { return true; }
    int labelButtonAt(int x, int y) const override;

    // Hidden labels: only their places and colours count.
    Label lblNameTitle, lblScoreTitle, lblleveltitle;
    std::array<Label, 10> lblName, lblScore, lbllevel;
    // The click target under the printed "Okay".
    Label lblOkay;

    // The table as this load read, entered and wrote it.
    HighScoreTable Rows;
    inline static const std::array<QColor, 6> HighlightColours = {
        QColor(192, 192, 255), QColor(128, 128, 255), QColor(0, 0, 255),
        QColor(0, 0, 192),     QColor(0, 0, 128),     QColor(0, 0, 64)};
    // 1 to 6 once the first tick has run, 0 before it.
    int HighlightIndex = 0;
    bool HighlightPending = false;

    // The three strips: top, middle and bottom. Each holds the left edges of its tiles; the
    // middle strip drifts right, the others left.
    struct Strip {
        std::vector<int32_t> X; // wide: a tile drifts on for as long as the table stays open
        int16_t Count = 0;
        int16_t Y = 0;
    };
    Strip Strip1, Strip2, Strip3;

    // The window's image at design size, shown as it is.
    Surface image{328, 474};

    // A row's texts as printed: cut to what can show in the window, so a very long name costs
    // no more to draw than one that fills the window.
    HighScoreEntry shownRow(const HighScoreEntry& entry) const;

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    void paint(QPainter& painter) override;

  private:
    // Tells the player, at the first tick, why the table is not saved, when it is not, and
    // where the old file is kept when it was not as the game writes it.
    void tellTrouble(const FileResult& read, const FileResult& written, bool entered,
                     const QByteArray& keptAs);
    void firstPrint(bool fromFile);
    void printRow(int row, const HighScoreEntry& entry, QColor colour);

    // What the ticks print and compare, worked out once a load.
    std::array<HighScoreEntry, 10> shownRows_;
    std::array<int32_t, 10> scoreValues_{};
    // A file the game cannot use is told once a run, unless a new result would be lost.
    bool toldUnusableFile_ = false;
    QString pendingMessage_;
};
