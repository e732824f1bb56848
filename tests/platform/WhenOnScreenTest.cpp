#include "platform/WhenOnScreen.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// The action runs once the first window is on the screen, and only then: neither a window
// that never shows, nor a second window, nor the deadline after it runs it again.
TEST(WhenOnScreen, RunsOnceTheFirstWindowIsOnTheScreen) {
    int runs = 0;
    WhenOnScreen once(std::chrono::hours(1), [&] { ++runs; });
    QWidget hidden;
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);

    QWidget first;
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    EXPECT_EQ(runs, 1);

    QWidget second;
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    once.run();
    EXPECT_EQ(runs, 1);
}

// Without a window on the screen by the deadline, its handler runs the action, once.
TEST(WhenOnScreen, DeadlineRunsItWhenNoWindowGetsThere) {
    int runs = 0;
    WhenOnScreen once(std::chrono::hours(1), [&] { ++runs; });
    once.run();
    EXPECT_EQ(runs, 1);

    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(runs, 1);
}
