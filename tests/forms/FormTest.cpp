#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {
class Sample : public Form {
  public:
    Sample() : Form("Sample", 100, 80) {
        tick.setHandler([this] { onTick(); });
    }
    Timer tick{*this, 10, true, "0"};
    Label lbl{*this, design()};
    static LabelProps design() {
        LabelProps p;
        p.Caption = "Paused";
        p.Visible = false;
        p.Tag = "1";
        return p;
    }
    int loads = 0, unloads = 0, ticks = 0;
    int ownCounter = 0; // a window variable: outlives the unload
    bool unloadOnTick = false;
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
    void onTick() {
        ++ticks;
        if (unloadOnTick)
            unload();
    }
};

class FormTest : public ::testing::Test {
  protected:
    void TearDown() override { Form::destroyAll(); }
    Sample& form() { return FormRegistry::get<Sample>(); }
};
} // namespace

TEST_F(FormTest, LoadAndUnloadRunOnceEachAndOnlyWhenNeeded) {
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
    while (form().loaded() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(form().loaded());
    const int ticks = form().ticks;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(form().ticks, ticks);
}

TEST_F(FormTest, FireRunsTheHandlerDirectly) {
    form().tick.fire();
    form().tick.fire();
    EXPECT_EQ(form().ticks, 2);
}

TEST_F(FormTest, TagReadsAsANumber) {
    form().tick.setTag("1");
    EXPECT_EQ(form().tick.tagValue(), 1.0);
    form().tick.setTag("junk");
    EXPECT_EQ(form().tick.tagValue(), 0.0);
}

TEST_F(FormTest, DestroyAllForgetsTheDefaultInstance) {
    form().ownCounter = 3;
    Form::destroyAll();
    EXPECT_EQ(form().ownCounter, 0);
}
