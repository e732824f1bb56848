/*
 * Gives the screen tests a fixture on top of GameTest. SetUp puts media on the silent backend,
 * timed by the fixture's own counter `now`, and binds the default keys; TearDown runs the base
 * teardown first and then puts the media back. Helpers reach the title menu, name prompt and score
 * table through their single instances. They drive the menu by holding keys in KeyState and firing
 * its move timer, and they read and write the score file in the application folder.
 */
#pragma once

#include "platform/Foreground.h"
#include "platform/KeyState.h"
#include "platform/Mci.h"
#include "platform/VirtualKeys.h"
#include "screens/HighScoreFile.h"
#include "screens/frmHighScores.h"
#include "screens/frmMainForm.h"
#include "screens/frmName.h"
#include "state/DefaultKeys.h"
#include "state/modSCV.h"
#include "tests/support/GameTest.h"

#include <QFile>

// The title menu's road with the default keys bound, media on the silent backend and the
// high-score file in the temporary application folder.
class ScreensTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Mci::instance().setBackend(MciBackend::Silent);
        // The lambda reads `now` on each call, so a test that raises `now` moves media time
        // forward.
        Mci::instance().setClock([this] { return now; });
        setDefaultKeyBindings(modSCV);
    }
    void TearDown() override {
        GameTest::TearDown();
        Mci::instance().shutdown();
        // Drops the lambda that holds this fixture's pointer.
        Mci::instance().setClock({});
        Mci::instance().setBackend(MciBackend::Automatic);
    }

    frmMainForm& title() { return frmMainForm::instance(); }
    frmName& namePrompt() { return frmName::instance(); }
    frmHighScores& table() { return frmHighScores::instance(); }

    // Shows the title menu in front and ticks it until its keys are alive.
    void openTitle() {
        title().show();
        Foreground::setOverride(title().window());
        tickTitle(10);
        ASSERT_TRUE(title().KeysEnabled);
    }
    void tickTitle(int count = 1) {
        // Stops early once the menu unloads, for example after Enter on Load closes it.
        for (int i = 0; i < count && title().loaded(); ++i)
            title().tmrMove.fire();
    }
    void hold(int code, bool down = true) { KeyState::instance().setDown(code, down); }
    // Presses a key for exactly one title tick.
    void pressOnTitle(int code) {
        hold(code);
        tickTitle();
        hold(code, false);
    }
    QString selected() {
        // The item whose tag value is 1 counts as selected; with none, the result is empty.
        for (const Label* item :
             {&title().lblStart, &title().lblLoad, &title().lblHighScores, &title().lblQuit})
            if (item->tagValue() == 1)
                return item == &title().lblStart        ? "New Game"
                       : item == &title().lblLoad       ? "Load"
                       : item == &title().lblHighScores ? "High Scores"
                                                        : "Quit";
        return {};
    }

    QString scoresFile() const { return appFolder() + "/scvhs.txt"; }
    QByteArray scoresPath() const { return QFile::encodeName(scoresFile()); }
    void writeScores(const QByteArray& bytes) {
        QFile file(scoresFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readScores() const {
        QFile file(scoresFile());
        // A missing file reads as an empty byte array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeDefaultScores() {
        ASSERT_TRUE(HighScoreFile::write(HighScoreFile::defaultTable(), scoresPath()));
    }

    // Tests raise `now` to let timed sounds end; a 2000-long sound reports stopped after `now +=
    // 2500`.
    int64_t now = 1000;
};
