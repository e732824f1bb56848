/*
 * Tests the life cycle of a form and its controls through a Sample form fetched from FormRegistry:
 * loading and unloading, design values restored on reload, window size, and a timer whose handler
 * counts ticks. TearDown calls Form::destroyAll after each test, so every test starts from a fresh
 * default instance with zero counters. The timer tests also cover firing by hand, sleeping on the
 * WindowLoads loaded signal, and pausing while message boxes are up.
 */
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "forms/WindowLoads.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {
class Sample : public Form {
  public:
    Sample() : Form("Sample", 100, 80) {
        // The handler is set once, in the constructor, yet the timer still ticks after show, so it
        // survives each unload and load.
        tick.setHandler([this] { onTick(); });
    }
    Timer tick{*this, 10, true, "0"};
    Label lbl{*this, design()};
    // Load applies these design values again each time, as the second test checks after changing
    // them.
    static LabelProps design() {
        LabelProps p;
        p.Caption = "Paused";
        p.Visible = false;
        p.Tag = "1";
        return p;
    }
    int loads = 0, unloads = 0, ticks = 0;
    int ownCounter = 0; // a window variable: outlives the unload
    // When set, the tick handler unloads its own window from inside the handler.
    bool unloadOnTick = false;
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
    void onTick() {
        ++ticks;
        if (unloadOnTick)
            unload();
    }
};

class Other : public Form {
  public:
    Other() : Form("Other", 50, 40) {}
};

class FormTest : public ::testing::Test {
  protected:
    void TearDown() override { Form::destroyAll(); }
    // Tests call form() each time instead of keeping a reference, because destroyAll drops the
    // default instance and the next get builds a new one.
    Sample& form() { return FormRegistry::get<Sample>(); }
};
} // namespace

TEST_F(FormTest, LoadAndUnloadRunOnceEachAndOnlyWhenNeeded) {
    // The form is not loaded yet, so unload does nothing and Form_Unload does not run.
    form().unload(); // not loaded: nothing
    EXPECT_EQ(form().unloads, 0);
    form().show();
    form().show();
    form().load();
    EXPECT_EQ(form().loads, 1);
    EXPECT_TRUE(form().visible());
    form().hide();
    EXPECT_TRUE(form().loaded());
    EXPECT_FALSE(form().visible());
    form().unload();
    form().unload();
    EXPECT_EQ(form().unloads, 1);
    // After unload the form keeps no window.
    EXPECT_EQ(form().window(), nullptr);
}

TEST_F(FormTest, ControlsComeBackWithDesignValuesButVariablesStay) {
    form().load();
    form().tick.setEnabled(false);
    form().tick.setTag("1");
    form().lbl.Visible = true;
    form().lbl.Caption = "x";
    form().ownCounter = 7;
    form().unload();
    form().load();
    EXPECT_TRUE(form().tick.Enabled());
    EXPECT_EQ(form().tick.Tag(), "0");
    EXPECT_FALSE(form().lbl.Visible);
    EXPECT_EQ(form().lbl.Caption, "Paused");
    EXPECT_EQ(form().lbl.tagValue(), 1.0);
    EXPECT_EQ(form().ownCounter, 7);
}

TEST_F(FormTest, ClientAreaHasTheDesignSize) {
    form().show();
    EXPECT_EQ(form().clientWidth(), 100);
    EXPECT_EQ(form().clientHeight(), 80);
}

// A handler may unload its own window; the real timer then stops and nothing crashes.
TEST_F(FormTest, TimerHandlerMayUnloadItsWindow) {
    form().unloadOnTick = true;
    form().show();
    QElapsedTimer clock;
    clock.start();
    // Each call handles events for up to 20 ms; the loop ends once the handler has unloaded the
    // form, or after 5 s.
    while (form().loaded() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(form().loaded());
    const int ticks = form().ticks;
    // Another 50 ms of events with no new ticks shows the real timer stopped with the unload.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(form().ticks, ticks);
}

TEST_F(FormTest, FireRunsTheHandlerDirectly) {
    // The form is never shown here, so fire runs the handler without a load or a running timer.
    form().tick.fire();
    form().tick.fire();
    EXPECT_EQ(form().ticks, 2);
}

// A sleeping timer stays enabled but is not ticking until what it waits for comes, or it is
// switched on again, or its window loads anew.
TEST_F(FormTest, ASleepingTimerWakesOnItsSignal) {
    Timer& timer = form().tick;
    const auto sleep = [&] {
        timer.sleepUntil(WindowLoads::instance(), &WindowLoads::loaded);
        ASSERT_TRUE(timer.Enabled());
        ASSERT_FALSE(timer.ticking());
    };
    form().show();
    ASSERT_TRUE(timer.ticking());
    sleep();
    FormRegistry::get<Other>().show();
    EXPECT_TRUE(timer.ticking()) << "a window loaded";
    sleep();
    FormRegistry::get<Other>().show();
    // Other is still loaded from the earlier show, so showing it again sends no loaded signal.
    EXPECT_FALSE(timer.ticking()) << "shown again, but it was loaded already";
    FormRegistry::get<Other>().unload();
    EXPECT_FALSE(timer.ticking()) << "a window unloaded";
    timer.setEnabled(true);
    EXPECT_TRUE(timer.ticking()) << "switched on again";
    sleep();
    form().unload();
    form().load();
    EXPECT_TRUE(timer.ticking()) << "its window loaded anew";
}

// No timer ticks while a message box is up, nor when it is switched on under one, nor under a
// box opened from another; they all go on once the last box is gone.
TEST_F(FormTest, TimersStopWhileAMessageBoxIsUp) {
    Timer& timer = form().tick;
    form().show();
    ASSERT_TRUE(timer.ticking());
    std::vector<bool> ticking;
    // The answerer stands in for the box and records ticking on entry. For "outer" it also records
    // after re-enabling and after the nested "inner" box. That gives four false values: two in
    // outer, one in inner, and one after inner returns while outer is still up.
    MsgBox::setAnswerer([&](const MsgBox::Request& request) {
        ticking.push_back(timer.ticking());
        if (request.text == "outer") {
            timer.setEnabled(false);
            timer.setEnabled(true);
            ticking.push_back(timer.ticking());
            MsgBox::show({"inner", "", MsgBox::Buttons::Ok, MsgBox::Icon::None, 1});
            ticking.push_back(timer.ticking());
        }
        return MsgBox::Answer::Ok;
    });
    MsgBox::show({"outer", "", MsgBox::Buttons::Ok, MsgBox::Icon::None, 1});
    // An empty answerer is set back so later tests get no recorded answers.
    MsgBox::setAnswerer({});
    EXPECT_EQ(ticking, (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(timer.ticking());
}

TEST_F(FormTest, TagReadsAsANumber) {
    form().tick.setTag("1");
    EXPECT_EQ(form().tick.tagValue(), 1.0);
    form().tick.setTag("junk");
    // A tag that is not a number reads as 0.
    EXPECT_EQ(form().tick.tagValue(), 0.0);
}

TEST_F(FormTest, DestroyAllForgetsTheDefaultInstance) {
    form().ownCounter = 3;
    Form::destroyAll();
    EXPECT_EQ(form().ownCounter, 0);
}
