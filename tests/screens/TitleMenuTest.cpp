#include "tests/screens/ScreensFixture.h"

#include "screens/frmLoad.h"
#include "shell/ff.h"
#include "sprites/frmPics.h"
#include "tests/media/AudioFixture.h"
#include "tests/support/Painted.h"
#include "tests/support/ReferenceStretch.h"

#include <QWidget>

namespace {
using TitleMenuTest = ScreensTest;

int pixelsOf(const Surface& surface, QRect box, QRgb colour) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += surface.pixel(x, y) == (colour & 0xffffffu);
    return count;
}

// The number of pixels of `area` where the mask is black and the picture shows as it is, or
// -1 when any such pixel shows something else. The sprite's top-left lies at `at`'s top-left
// (the area's own when not given).
int opaqueMatches(const Surface& image, QRect area, const Surface& mask, const Surface& picture,
                  QRect at = {}) {
    const QPoint origin = at.isNull() ? area.topLeft() : at.topLeft();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p = QPoint(x, y) - origin;
            if (mask.pixel(p.x(), p.y()) != 0)
                continue;
            if (image.pixel(x, y) != picture.pixel(p.x(), p.y()))
                return -1;
            ++count;
        }
    return count;
}
} // namespace

// The keys come alive only if the menu is in front on its tenth tick, and then act only while
// it stays in front; F1 needs the keys alive but not the front.
TEST_F(TitleMenuTest, KeysLiveOnlyWhenInFrontOnTheTenthTick) {
    struct Case {
        const char* name;
        bool frontBefore, frontOnTenth, frontAfter;
        bool enabled;
    };
    const Case cases[] = {
        {"in front throughout", true, true, true, true},
        {"in front only on the tenth tick", false, true, false, true},
        {"behind on the tenth tick only", true, false, true, false},
        {"never in front", false, false, false, false},
    };
    for (const Case& c : cases) {
        title().unload();
        title().show();
        const QWidget* front = title().window();
        for (int tick = 1; tick <= 12; ++tick) {
            const bool inFront = tick < 10    ? c.frontBefore
                                 : tick == 10 ? c.frontOnTenth
                                              : c.frontAfter;
            Foreground::setOverride(inFront ? front : nullptr);
            tickTitle();
            EXPECT_EQ(title().Tag, inFront ? "1" : "0") << c.name << " tick " << tick;
        }
        EXPECT_EQ(title().KeysEnabled, c.enabled) << c.name;

        Foreground::setOverride(front);
        pressOnTitle(vk::Down);
        EXPECT_EQ(selected(), c.enabled ? "Load" : "New Game") << c.name;
        pressOnTitle(vk::F1);
        EXPECT_EQ(title().maximised(), c.enabled) << c.name;
        title().setMaximised(false);
        pressOnTitle(vk::Up);
        pressOnTitle(vk::Enter); // on New Game: the prompt opens only for live keys
        EXPECT_EQ(namePrompt().loaded(), c.enabled) << c.name;
        namePrompt().unload();
    }
}

TEST_F(TitleMenuTest, KeysActOnlyWhileInFrontExceptF1) {
    openTitle();
    Foreground::setOverride(nullptr); // the player clicked elsewhere
    pressOnTitle(vk::Down);
    pressOnTitle(vk::Enter);
    EXPECT_EQ(selected(), "New Game");
    EXPECT_FALSE(namePrompt().loaded());
    EXPECT_TRUE(title().KeysEnabled);

    hold(vk::F1);
    tickTitle();
    EXPECT_TRUE(title().maximised());
    tickTitle(); // held, it toggles on every tick
    EXPECT_FALSE(title().maximised());
}

// F1 reads the state the window really has, also one its frame gave it: state 0 becomes 2,
// any other state 0.
TEST_F(TitleMenuTest, F1TogglesFromTheWindowsRealState) {
    openTitle();
    const std::pair<Qt::WindowState, int> cases[] = {
        {Qt::WindowNoState, 2},
        {Qt::WindowMaximized, 0},
        {Qt::WindowMinimized, 0},
    };
    for (const auto& [byTheFrame, after] : cases) {
        title().window()->setWindowState(byTheFrame);
        pressOnTitle(vk::F1);
        EXPECT_EQ(title().WindowState(), after) << "from " << int(byTheFrame);
    }
}

// Down and Up move the selection one item a tick, round in both directions, with the menu
// sound on each step; both held together move nothing.
TEST_F(TitleMenuTest, SelectionMovesAndWraps) {
    const QString path = appFolder() + "/mms.wav";
    QFile sound(path);
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.write(tinyWav(800));
    sound.close();
    modSCV.PathMenuMove = path;
    openTitle();

    const QStringList downward = {"Load", "High Scores", "Quit", "New Game", "Load"};
    hold(vk::Down);
    for (const QString& item : downward) {
        Mci::instance().startLog();
        tickTitle();
        EXPECT_EQ(selected(), item);
        EXPECT_TRUE(Mci::instance().log().join('\n').contains("Play")) << item.toStdString();
        EXPECT_EQ(modSCV.SndMenuMove.Status(), "playing");
    }
    hold(vk::Down, false);

    const QStringList upward = {"New Game", "Quit", "High Scores", "Load", "New Game"};
    for (const QString& item : upward) {
        pressOnTitle(vk::Up);
        EXPECT_EQ(selected(), item);
    }

    hold(vk::Up);
    hold(vk::Down);
    Mci::instance().startLog();
    tickTitle(3);
    EXPECT_EQ(selected(), "New Game");
    EXPECT_FALSE(Mci::instance().log().join('\n').contains("Play"));

    // Exactly one item is green with Tag 1, the others yellow with Tag 0.
    int green = 0;
    for (const Label* item :
         {&title().lblStart, &title().lblLoad, &title().lblHighScores, &title().lblQuit}) {
        const bool isSelected = item->tagValue() == 1;
        green += isSelected;
        EXPECT_EQ(item->ForeColor, isSelected ? QColor(0, 255, 0) : QColor(255, 255, 0));
    }
    EXPECT_EQ(green, 1);
}

TEST_F(TitleMenuTest, ATapBetweenTicksMovesTheSelection) {
    openTitle();
    KeyState::instance().tap(vk::Up);
    tickTitle();
    EXPECT_EQ(selected(), "Quit");
    KeyState::instance().tap(vk::Down);
    tickTitle();
    EXPECT_EQ(selected(), "New Game");
}

// Quit clears the four flags it owns and nothing else; the watchdog then ends the program
// only if no other window is open, and the menu keeps working meanwhile.
TEST_F(TitleMenuTest, QuitLeavesTheEndToTheWatchdog) {
    struct Case {
        const char* name;
        bool SharedState::*otherFlag;
    };
    const Case cases[] = {
        {"no other window open", nullptr},
        {"options dialog open", &SharedState::OptionsOpen},
        {"credits box open", &SharedState::AboutOpen},
        {"load dialog open", &SharedState::LoadFormOpen},
    };
    for (const Case& c : cases) {
        openTitle();
        auto& s = modSCV;
        s.GameOpen = s.NameFormOpen = s.HighScoresOpen = true;
        if (c.otherFlag)
            s.*c.otherFlag = true;
        pressOnTitle(vk::Up);
        pressOnTitle(vk::Enter);
        EXPECT_FALSE(s.MainMenuOpen || s.GameOpen || s.NameFormOpen || s.HighScoresOpen) << c.name;
        EXPECT_TRUE(title().loaded()) << c.name;

        FormRegistry::get<ff>().Timer1.fire();
        EXPECT_EQ(title().loaded(), c.otherFlag != nullptr) << c.name;
        if (c.otherFlag) {
            EXPECT_TRUE(s.*c.otherFlag) << c.name;
            pressOnTitle(vk::Down); // still usable
            EXPECT_EQ(selected(), "New Game") << c.name;
            s.*c.otherFlag = false;
        }
        title().unload();
    }
}

TEST_F(TitleMenuTest, NewGameOpensThePromptOnlyForAFreshGame) {
    struct Case {
        const char* name;
        QString playerName;
        bool allowed;
        bool opens;
    };
    const Case cases[] = {
        {"fresh", "", true, true},
        {"a name already set", "Ann", true, false},
        {"new games not allowed", "", false, false},
    };
    for (const Case& c : cases) {
        openTitle();
        modSCV.PlayerName = c.playerName;
        modSCV.NewGameAllowed = c.allowed;
        pressOnTitle(vk::Enter);
        EXPECT_EQ(namePrompt().loaded(), c.opens) << c.name;
        EXPECT_TRUE(title().loaded()) << c.name; // the menu and its music stay
        namePrompt().unload();
        title().unload();
    }
}

TEST_F(TitleMenuTest, LoadAndHighScoresCloseTheMenu) {
    writeDefaultScores();
    openTitle();
    pressOnTitle(vk::Down);
    pressOnTitle(vk::Enter);
    EXPECT_TRUE(frmLoad::instance().loaded());
    EXPECT_TRUE(modSCV.LoadMode);
    EXPECT_TRUE(modSCV.LoadFormOpen);
    EXPECT_FALSE(title().loaded());
    EXPECT_FALSE(modSCV.MainMenuOpen);
    frmLoad::instance().unload();

    openTitle();
    pressOnTitle(vk::Down);
    pressOnTitle(vk::Down);
    modSCV.Score = 1234; // never left over from a game: the table enters nothing
    pressOnTitle(vk::Enter);
    EXPECT_TRUE(table().loaded());
    EXPECT_EQ(modSCV.Score, 0);
    EXPECT_FALSE(title().loaded());
}

// Every load starts over: flags, the player's name and score, the scene and the keys.
TEST_F(TitleMenuTest, LoadResetsTheMenu) {
    auto& s = modSCV;
    s.Score = 999;
    s.PlayerName = "Old";
    s.AboutOpen = s.GameOpen = true;
    openTitle();
    pressOnTitle(vk::Down);
    title().unload();
    EXPECT_FALSE(s.MainMenuOpen);

    title().show();
    EXPECT_TRUE(s.MainMenuOpen);
    EXPECT_FALSE(s.AboutOpen || s.GameOpen);
    EXPECT_TRUE(s.NewGameAllowed);
    EXPECT_EQ(s.Score, 0);
    EXPECT_TRUE(s.PlayerName.isEmpty());
    EXPECT_FALSE(title().KeysEnabled);
    EXPECT_EQ(selected(), "New Game");
    EXPECT_EQ(title().BeeY, 180);
    EXPECT_EQ(title().LogoWidth, 515);
    EXPECT_EQ(title().LogoHeight, 192);
    for (size_t layer = 0; layer < 4; ++layer) {
        EXPECT_EQ(s.TitleBgCount[layer], 2);
        EXPECT_EQ(s.TitleBgX[layer], (std::vector<double>{-360, 120}));
    }
    EXPECT_EQ(s.TitleBgY, (std::array<int16_t, 4>{0, 250, 341, 432}));
}

TEST_F(TitleMenuTest, BeeBobsBetweenItsBounds) {
    title().show();
    int16_t low = title().BeeY, high = title().BeeY;
    int turns = 0;
    bool up = title().BeeGoingUp;
    for (int tick = 0; tick < 400; ++tick) {
        tickTitle();
        low = std::min(low, title().BeeY);
        high = std::max(high, title().BeeY);
        turns += title().BeeGoingUp != up;
        up = title().BeeGoingUp;
        EXPECT_EQ(title().BeeFrame, tick % 2 + 1);
    }
    EXPECT_EQ(low, 179);
    EXPECT_EQ(high, 353);
    EXPECT_GE(turns, 4);
}

// The hills move 4 px a tick and the sky 4 px every tenth tick; a layer gains a tile 480 px
// out each time one of its tiles reaches x 40, so every 120 of its moves.
TEST_F(TitleMenuTest, LayersScrollAndGrow) {
    title().show();
    const auto& s = modSCV;
    tickTitle(9);
    EXPECT_EQ(s.TitleBgX[0][0], -360);
    EXPECT_EQ(s.TitleBgX[1][0], -396);
    tickTitle();
    EXPECT_EQ(s.TitleBgX[0][0], -364);
    tickTitle(10); // 20 moves: the tile from 120 is at 40
    EXPECT_EQ(s.TitleBgCount[1], 3);
    EXPECT_EQ(s.TitleBgX[1], (std::vector<double>{-440, 40, 520}));
    tickTitle();
    EXPECT_EQ(s.TitleBgX[1][2], 516); // the new tile moves from the next pass
    tickTitle(119);
    EXPECT_EQ(s.TitleBgCount[3], 4);
    EXPECT_EQ(s.TitleBgCount[0], 2); // the sky: 14 moves so far
}

TEST_F(TitleMenuTest, SceneIsDrawnAndStretchedOverTheWindow) {
    openTitle();
    const Surface& image = title().image;
    // The items in their colours: the selected one green, the others yellow.
    EXPECT_GT(pixelsOf(image, title().lblStart.Box, qRgb(0, 255, 0)), 20);
    EXPECT_EQ(pixelsOf(image, title().lblStart.Box, qRgb(255, 255, 0)), 0);
    for (const Label* item : {&title().lblLoad, &title().lblHighScores, &title().lblQuit})
        EXPECT_GT(pixelsOf(image, item->Box, qRgb(255, 255, 0)), 10);
    // The logo and the bee: where a mask is black the picture shows as it is.
    auto& pics = frmPics::instance();
    EXPECT_GT(
        opaqueMatches(image, QRect(0, 0, 515, 192), pics.pic("imgscvlm"), pics.pic("imgscvl")),
        5000);
    const QRect bee(title().BeeX, title().BeeY, 33, 42);
    const int frame = title().BeeFrame - 1;
    EXPECT_GT(opaqueMatches(image, bee.intersected(QRect(0, 192, 517, 208)),
                            pics.pic("beerightmask", frame), pics.pic("beeright", frame), bee),
              100);

    const QImage shown = paintedClientArea(title());
    ASSERT_EQ(shown.width(), title().clientWidth());
    ASSERT_EQ(shown.height(), title().clientHeight());
    EXPECT_EQ(shown.pixel(0, 0), image.image().pixel(0, 0));
    // Only 512 x 517 of the frame is taken: the far corner shows the frame's (511, 516).
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), image.image().pixel(511, 516));
}

// What the title menu shows is its frame's top-left 512 x 517 pixels stretched
// nearest-neighbour over the client area, at design size and at large ones, and on screens with
// a scale factor over the client area's screen pixels.
TEST_F(TitleMenuTest, ShownSceneIsThePlainStretchAtEverySize) {
    // Until its first tick has drawn a frame, the window is black.
    title().show();
    QImage black(title().clientWidth(), title().clientHeight(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(paintedClientArea(title()), black);
    openTitle();
    for (const QSize size : {QSize(517, 523), QSize(1280, 1024), QSize(1917, 1081)}) {
        ASSERT_TRUE(sizeClientArea(title(), size)) << size.width() << "x" << size.height();
        tickTitle();
        const QImage reference =
            referenceStretch(title().image.image(), QRect(0, 0, 512, 517), size);
        EXPECT_EQ(paintedClientArea(title()), reference) << size.width() << "x" << size.height();
        EXPECT_EQ(title().canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  reference)
            << size.width() << "x" << size.height();
        // On a screen with a scale factor, over the client area's screen pixels.
        for (const double scale : {1.5, 2.0})
            EXPECT_EQ(paintedClientArea(title(), QImage::Format_RGB32, scale),
                      referenceStretch(title().image.image(), QRect(0, 0, 512, 517),
                                       devicePixels(size, scale)))
                << size.width() << "x" << size.height() << " at " << scale;
    }
}

// The title music plays once per load and stops and closes with the menu.
TEST_F(TitleMenuTest, TitleMusicPlaysOncePerLoad) {
    const QString path = appFolder() + "/ts1.wav";
    QFile music(path);
    ASSERT_TRUE(music.open(QIODevice::WriteOnly));
    music.write(tinyWav(2000));
    music.close();
    modSCV.PathTitleIntro = path;

    title().show();
    EXPECT_EQ(modSCV.SndTitleIntro.Status(), "playing");
    now += 2500;
    tickTitle(20);
    EXPECT_EQ(modSCV.SndTitleIntro.Status(), "stopped");

    title().window()->close(); // the close button
    EXPECT_FALSE(title().loaded());
    EXPECT_FALSE(modSCV.MainMenuOpen);
    EXPECT_EQ(modSCV.SndTitleIntro.Status(), "");

    title().show();
    EXPECT_EQ(modSCV.SndTitleIntro.Status(), "playing");
}
