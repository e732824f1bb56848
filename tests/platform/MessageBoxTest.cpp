/*
 * Checks two hooks for tests: an answerer that MsgBox::show hands its request to and whose answer
 * it returns, and an override that GetForegroundWindow returns in place of the real window.
 */
#include "platform/MessageBox.h"
#include "platform/Foreground.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(MessageBox, AnswererSeesTheRequestAndBoxCountsAsOpen) {
    MsgBox::Request seen;
    bool openDuring = false;
    MsgBox::setAnswerer([&](const MsgBox::Request& r) {
        seen = r;
        // Read inside the answerer, so the box counts as open while its answer is awaited, and
        // closed again once show returns.
        openDuring = MsgBox::isOpen();
        return MsgBox::Answer::Yes;
    });
    const auto answer =
        MsgBox::show({"Are you sure?", "Title", MsgBox::Buttons::YesNo, MsgBox::Icon::Question, 2});
    MsgBox::setAnswerer({});
    EXPECT_EQ(answer, MsgBox::Answer::Yes);
    EXPECT_EQ(seen.text, "Are you sure?");
    EXPECT_EQ(seen.defaultButton, 2);
    EXPECT_TRUE(openDuring);
    EXPECT_FALSE(MsgBox::isOpen());
}

TEST(Foreground, OverrideStandsInForTheRealWindow) {
    QWidget window;
    Foreground::setOverride(&window);
    EXPECT_EQ(GetForegroundWindow(), &window);
    Foreground::setOverride(nullptr);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    Foreground::clearOverride();
}
