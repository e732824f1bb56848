#include "screens/frmHighScores.h"

#include "game/frmScorchvale.h"
#include "platform/GameFont.h"
#include "platform/MessageBox.h"
#include "platform/PathText.h"
#include "platform/TextFile.h"
#include "screens/frmMainForm.h"
#include "sprites/frmPics.h"
#include "state/modSCV.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <limits>
#include <utility>

namespace {
// The window's own face, behind the first print.
const QColor WindowFace(240, 240, 240);
const QColor Black(0, 0, 0);
const QColor HeadingBlue(0, 0, 255);
// The window prints in the desktop's default window font.
constexpr double FontSize = 8.25;

LabelProps placeAt(int left, int top, bool visible = false, int width = 100, int height = 17) {
    LabelProps p;
    p.Visible = visible;
    p.Box = QRect(left, top, width, height);
    return p;
}

template <size_t... Row>
std::array<Label, sizeof...(Row)> rowLabels(Form& owner, int left, std::index_sequence<Row...>) {
    return {Label(owner, placeAt(left, 40 * (int(Row) + 1)))...};
}

std::array<Label, 10> rowLabels(Form& owner, int left) {
    return rowLabels(owner, left, std::make_index_sequence<10>{});
}

// One pass of a strip: every tile that was there when the pass began moves a step; a tile
// that reaches x 0 brings a new one 480 px out on the side the tiles come from.
void moveStrip(frmHighScores::Strip& strip, int step, int32_t newTileX) {
    const int16_t last = strip.Count - 1;
    for (int16_t i = 0; i <= last; ++i) {
        int32_t& x = strip.X[size_t(i)];
        x += step;
        // A strip that has gathered as many tiles as its count can hold (some hundred hours
        // of scrolling) takes no more.
        if (x == 0 && strip.Count < std::numeric_limits<int16_t>::max()) {
            ++strip.Count;
            strip.X.push_back(newTileX);
        }
    }
}
} // namespace

frmHighScores::frmHighScores()
    : Form(QStringLiteral("High Scores"), 328, 474), lblNameTitle(*this, placeAt(0, 8)),
      lblScoreTitle(*this, placeAt(120, 8)), lblleveltitle(*this, placeAt(248, 8)),
      lblName(rowLabels(*this, 0)), lblScore(rowLabels(*this, 120)),
      lbllevel(rowLabels(*this, 248)), lblOkay(*this, placeAt(144, 440, true, 41, 17)) {
    Timer1.setHandler([this] { Timer1_Timer(); });
}

void frmHighScores::Form_Load() {
    auto& s = modSCV;
    s.HighScoresOpen = true;
    s.SndHighScores.FileOpen(s.PathHighScores);
    s.SndHighScores.SoundPlay();
    s.NewGameAllowed = false;

    Strip1 = {{-244, 236}, 2, 0};
    Strip2 = {{-244, 236}, 2, 156};
    Strip3 = {{-244, 236}, 2, 315};
    HighlightIndex = 0;
    pendingMessage_.clear();

    // Only a finished game is entered; viewing the table from the title menu changes
    // nothing, whatever the file holds. The opener sets the mode for this one load.
    const bool afterGame = std::exchange(EntersResult, false);
    const QByteArray file = HighScoreFile::path();
    FileResult read;
    Rows = HighScoreFile::read(file, &read);
    const bool entered = afterGame && HighScoreFile::enter(Rows, s.PlayerName, s.Score, s.Level);
    // Written only when a row was entered, so a table nobody changed stays byte for byte;
    // never over a file that could not be read, which would lose the table.
    const bool usable = read || read.state == FileState::Missing;
    FileResult written;
    // A file not as the game writes it (rows added by hand, say) is kept in a copy.
    QByteArray keptAs;
    if (entered && usable)
        written = HighScoreFile::writeKeeping(Rows, file, &keptAs);
    for (size_t row = 0; row < Rows.size(); ++row) {
        shownRows_[row] = shownRow(Rows[row]);
        scoreValues_[row] = HighScoreFile::scoreValue(Rows[row]);
    }
    tellTrouble(read, written, entered, keptAs);
    firstPrint(entered && usable && written.replaced());

    frmMainForm::instance().unload();
}

void frmHighScores::tellTrouble(const FileResult& read, const FileResult& written, bool entered,
                                const QByteArray& keptAs) {
    const QByteArray file = HighScoreFile::path();
    QString text;
    if (!read && read.state != FileState::Missing) {
        if (toldUnusableFile_ && !entered)
            return;
        toldUnusableFile_ = true;
        text = QStringLiteral("The high scores cannot be kept: %1. The table is shown, but the "
                              "game leaves the file as it is.")
                   .arg(SafeFile::describe(file, read));
    } else if (written.mayNotLast()) {
        text = QStringLiteral("The high scores were saved: %1.")
                   .arg(SafeFile::describe(file, written));
    } else if (!written) {
        text = QStringLiteral("The high scores could not be saved: %1. The file is left as it "
                              "was.")
                   .arg(HighScoreFile::describe(file, written));
    }
    if (!keptAs.isEmpty())
        text = QStringLiteral("The high-score file was not as the game writes it: it is kept as "
                              "it was in %1.%2")
                   .arg(shownPath(keptAs), text.isEmpty() ? QString() : ' ' + text);
    pendingMessage_ = text;
}

void frmHighScores::firstPrint(bool fromFile) {
    // The table as the file now holds it, plainly, until the first tick draws it in full.
    image.clear(WindowFace);
    const HighScoreTable printed = fromFile ? HighScoreFile::read(HighScoreFile::path()) : Rows;
    for (int row = 0; row < int(printed.size()); ++row)
        printRow(row, shownRow(printed[size_t(row)]), Black);
    redraw();
}

HighScoreEntry frmHighScores::shownRow(const HighScoreEntry& entry) const {
    const QFontMetricsF metrics(gameFont(FontSize));
    const auto visible = [&](const QString& text, int left) {
        // Up to a little past the right edge (kerning may pull the letters closer), and never
        // more than a few characters a pixel, however little room they take.
        const qreal room = image.width() - left + 2 * metrics.maxWidth();
        const qsizetype most = std::min<qsizetype>(text.size(), 4 * image.width());
        qreal width = 0;
        qsizetype end = 0;
        while (end < most && width <= room) {
            const qsizetype step = text[end].isHighSurrogate() ? 2 : 1;
            width += metrics.horizontalAdvance(text.mid(end, step));
            end += step;
        }
        return shownText(text.left(end));
    };
    return {visible(entry.Name, lblName[0].Box.left()),
            visible(entry.Score, lblScore[0].Box.left()),
            visible(entry.Level, lbllevel[0].Box.left())};
}

void frmHighScores::Form_Unload() {
    auto& s = modSCV;
    s.HighScoresOpen = false;
    s.SndHighScores.SoundStop();
    s.SndHighScores.FileClose();
}

void frmHighScores::Timer1_Timer() {
    frmMainForm::instance().unload();
    frmScorchvale::instance().unload();

    if (++HighlightIndex >= 7)
        HighlightIndex = 1;

    moveStrip(Strip2, 4, -480);
    moveStrip(Strip1, -4, 480);
    moveStrip(Strip3, -4, 480);

    image.clear(WindowFace);
    // Only the strip's bitmap is copied: its box's 4 px margin would show as a dark seam
    // where the middle strip's new tiles meet the old ones.
    auto& pics = frmPics::instance();
    const Surface& picture = pics.pic(QStringLiteral("imgBG2"));
    const int width = pics.ScaleWidth(QStringLiteral("imgBG2"));
    const int height = pics.ScaleHeight(QStringLiteral("imgBG2"));
    for (const Strip* strip : {&Strip1, &Strip2, &Strip3})
        for (int i = 0; i < strip->Count; ++i)
            image.blit(strip->X[size_t(i)], strip->Y, width, height, picture, 0, 0, RasterOp::Copy);

    image.print(lblScoreTitle.Box.left(), lblScoreTitle.Box.top(), QStringLiteral("Scores"),
                HeadingBlue, FontSize);
    image.print(lblNameTitle.Box.left(), lblNameTitle.Box.top(), QStringLiteral("Names"),
                HeadingBlue, FontSize);
    image.print(lblleveltitle.Box.left(), lblleveltitle.Box.top(), QStringLiteral("Level"),
                HeadingBlue, FontSize);

    // At most one row pulses: the first whose score is the current one.
    HighlightPending = true;
    for (int row = 0; row < int(Rows.size()); ++row) {
        QColor colour = Black;
        if (HighlightPending && scoreValues_[size_t(row)] == modSCV.Score) {
            colour = HighlightColours[size_t(HighlightIndex - 1)];
            HighlightPending = false;
        }
        lblName[size_t(row)].ForeColor = colour;
        lblScore[size_t(row)].ForeColor = colour;
        lbllevel[size_t(row)].ForeColor = colour;
        printRow(row, shownRows_[size_t(row)], colour);
    }

    image.print(lblOkay.Box.left(), lblOkay.Box.top(), QStringLiteral("Okay"), Black, FontSize);
    redraw();

    // Told over the table, once it shows, rather than from within whatever opened it.
    if (!pendingMessage_.isEmpty())
        MsgBox::show({std::exchange(pendingMessage_, QString()), QString(), MsgBox::Buttons::Ok,
                      MsgBox::Icon::None, 1});
}

void frmHighScores::printRow(int row, const HighScoreEntry& entry, QColor colour) {
    const auto at = size_t(row);
    image.print(lblScore[at].Box.left(), lblScore[at].Box.top(), entry.Score, colour, FontSize);
    image.print(lblName[at].Box.left(), lblName[at].Box.top(), entry.Name, colour, FontSize);
    image.print(lbllevel[at].Box.left(), lbllevel[at].Box.top(), entry.Level, colour, FontSize);
}

int frmHighScores::labelButtonAt(int x, int y) const {
    return lblOkay.Visible && lblOkay.Box.contains(x, y) ? 0 : NoLabelButton;
}

void frmHighScores::Form_Click(int x, int y) {
    if (labelButtonAt(x, y) == 0)
        lblOkay_Click();
}

void frmHighScores::lblOkay_Click() {
    modSCV.SndHighScores.FileClose();
    frmMainForm::instance().show();
    unload();
}

void frmHighScores::paint(QPainter& painter) {
    painter.drawImage(QPoint(0, 0), image.image());
}
