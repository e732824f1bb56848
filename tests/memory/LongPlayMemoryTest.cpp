#include "tests/screens/ScreensFixture.h"

#include "game/frmScorchvale.h"
#include "shell/ff.h"
#include "shop/frmUpgrades.h"
#include "sprites/frmPics.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <array>
#include <cstdlib>
#include <malloc.h>
#include <random>

// Long play holds no more memory than short play: whatever the game makes on a tick, in a
// window's load or in a round from the title menu to the high-score table, it lets go again.
// Measured as the bytes the allocator has handed out and not had back, which counts the
// sound library's and Qt's allocations as well as the game's own.
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool PlainAllocator = false;
#else
constexpr bool PlainAllocator = true;
#endif

// What the event loop does between two timer events (the tests run no loop of their own): the
// window system's events and those the windows posted to themselves, and the deletion of
// unloaded windows. Timers are left out: the tests fire them.
void runPostedEvents() {
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The bytes the allocator has handed out and not had back. It keeps up to seven freed blocks
// of each small size at hand for reuse and counts them as in use; holding seven of each size
// while counting makes that part the same at every count.
size_t heapInUse() {
    runPostedEvents();
    static void* (*volatile allocate)(size_t) = std::malloc;
    constexpr size_t SmallSizes = 64, KeptPerSize = 7;
    std::array<void*, SmallSizes * KeptPerSize> held{};
    for (size_t i = 0; i < held.size(); ++i)
        held[i] = allocate(24 + 16 * (i / KeptPerSize));
    const struct mallinfo2 heap = mallinfo2();
    for (void* block : held)
        std::free(block);
    return heap.uordblks + heap.hblkhd;
}

// Room for texts whose length changes with the play (the caption's numbers, the names in the
// table), far below what one record kept per tick or per round would take.
constexpr long Slack = 16 * 1024;

class LongPlayMemoryTest : public ScreensTest {
  protected:
    void SetUp() override {
        if (!PlainAllocator)
            GTEST_SKIP() << "the sanitizer's allocator keeps freed memory on purpose";
        ScreensTest::SetUp();
        writeDefaultScores();
        // The start of the game: the media written beside it, the keys bound, the title menu.
        FormRegistry::get<ff>().load();
        ASSERT_TRUE(title().loaded());
    }

    frmScorchvale& game() { return frmScorchvale::instance(); }
    frmUpgrades& shop() { return frmUpgrades::instance(); }
    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    // Title menu, New Game, a name: a new game in front.
    void startGame() {
        if (!title().loaded())
            title().show();
        Foreground::setOverride(title().window());
        tickTitle(10);
        pressOnTitle(vk::Enter);
        ASSERT_TRUE(namePrompt().loaded());
        namePrompt().txtName()->setText(QString(1 + roll(12), QChar(u'a' + roll(26))));
        KeyState::instance().tap(vk::Enter);
        namePrompt().tmrEnter.fire();
        ASSERT_TRUE(game().loaded());
        // A strong bee, so the big tank falls often and the shop opens.
        modSCV.Attack = 60;
        Foreground::setOverride(game().window());
    }

    // Every picture of the sprite store decoded, as a long game does by and by.
    static void usePictures() {
        for (const SpriteBox& box : spriteBoxes())
            for (int frame = 0; frame < box.frames; ++frame)
                frmPics::instance().pic(box.name, frame);
    }

    void play(int ticks) {
        for (int t = 0; t < ticks; ++t)
            ASSERT_NO_FATAL_FAILURE(tick(t));
    }

    // Game Over, the high-score table and its Okay, which brings the title menu back.
    void endGame() {
        KeyState::instance().releaseAll(); // no key of the play reaches the title menu
        modSCV.Lives = 0;
        answers.expect("Game Over", MsgBox::Answer::Ok);
        game().tmrMoves.fire();
        ASSERT_TRUE(table().loaded());
        for (int t = 0; t < 30; ++t) {
            table().Timer1.fire();
            runPostedEvents();
        }
        table().Form_Click(150, 445); // Okay
        ASSERT_TRUE(title().loaded());
    }

    void round(int ticks) {
        ASSERT_NO_FATAL_FAILURE(startGame());
        ASSERT_NO_FATAL_FAILURE(play(ticks));
        ASSERT_NO_FATAL_FAILURE(endGame());
    }

    void tick(int t) {
        auto& s = modSCV;
        if (--keysFor_ <= 0) {
            keysFor_ = 1 + roll(12);
            for (int key : {vk::Left, vk::Right, vk::Up})
                hold(key, roll(3) == 0);
            hold(vk::Down, roll(2) == 0); // only a low bee's shots reach the big tank
            hold(vk::Space, roll(4) != 0);
        }
        s.Lives = std::max<int16_t>(s.Lives, 2); // the round ends when the test says
        if (game().tmrLevelup.Enabled()) {
            hold(vk::Space, false);
            game().tmrLevelup.fire();
        }
        if (shop().loaded()) {
            for (int i = 0; i < 20; ++i) {
                shop().Timer1.fire();
                runPostedEvents();
            }
            s.Money += 500;
            shop().cmdUpHP_Click();
            shop().cmdAttackUp_Click();
            shop().cmdOkay_Click();
            ASSERT_FALSE(shop().loaded());
            ++shopVisits;
            Foreground::setOverride(game().window());
        }
        if (t % 2 == 0)
            game().tmrBGmusic.fire();
        if (game().tmrTankShot.Enabled() && t % 36 == 0)
            game().tmrTankShot.fire();
        if (game().tmrMoves.Enabled())
            game().tmrMoves.fire();
        now += 50; // the sounds play on
        runPostedEvents();
    }

    int shopVisits = 0;
    std::mt19937 random_{7u};
    int keysFor_ = 0;
};
} // namespace

// Rounds of play from the title menu to the high-score table: once every window has been made
// and every picture and sound has been used, further rounds (each with its ticks of play, its
// visits to the shop and one game over) leave the memory in use where it was.
TEST_F(LongPlayMemoryTest, RoundsOfPlayHoldNoMoreMemory) {
    usePictures();
    for (int r = 0; r < 2; ++r)
        ASSERT_NO_FATAL_FAILURE(round(3000));
    const size_t warm = heapInUse();
    shopVisits = 0;
    for (int r = 0; r < 8; ++r)
        ASSERT_NO_FATAL_FAILURE(round(3000));
    EXPECT_LE(long(heapInUse()) - long(warm), Slack);
    EXPECT_GT(shopVisits, 8) << "the rounds must reach the shop";
}

// Half an hour of play in one game keeps nothing of its ticks.
TEST_F(LongPlayMemoryTest, HalfAnHourInOneGameHoldsNoMoreMemory) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    // The tank tables keep every tank of their level, as the game's design has it; with all
    // the attack there is, each level ends at the bee's first hit on the big tank and no
    // table grows long.
    modSCV.Attack = 32767;
    usePictures();
    ASSERT_NO_FATAL_FAILURE(play(1000));
    const size_t warm = heapInUse();
    shopVisits = 0;
    constexpr int HalfAnHourOfTicks = 36000; // 50 ms each
    ASSERT_NO_FATAL_FAILURE(play(HalfAnHourOfTicks));
    EXPECT_LE(long(heapInUse()) - long(warm), Slack);
    EXPECT_GT(shopVisits, 100) << "the levels must go by";
}

// Half an hour with the shop left open keeps nothing of its display ticks.
TEST_F(LongPlayMemoryTest, HalfAnHourInTheShopHoldsNoMoreMemory) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    usePictures();
    ASSERT_NO_FATAL_FAILURE(play(100));
    modSCV.TankDestroyed = true;
    game().tmrLevelup.setEnabled(true);
    hold(vk::Space, false);
    game().tmrLevelup.fire();
    ASSERT_TRUE(shop().loaded());
    const auto tickShop = [this](int count) {
        for (int t = 0; t < count; ++t) {
            shop().Timer1.fire();
            runPostedEvents();
        }
    };
    tickShop(100);
    const size_t warm = heapInUse();
    constexpr int HalfAnHourOfTicks = 18000; // 100 ms each
    tickShop(HalfAnHourOfTicks);
    EXPECT_LE(long(heapInUse()) - long(warm), Slack);
}
