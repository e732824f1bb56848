#pragma once

#include "game/frmScorchvale.h"
#include "shop/frmUpgrades.h"
#include "state/modSCV.h"
#include "tests/support/GameTest.h"

#include <QTest>

// A new game in its window, and the shop opened over it the way the level transition opens
// it. The shop's display tick runs only when a test fires it.
class ShopFixture : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        game().show();
    }
    frmScorchvale& game() { return frmScorchvale::instance(); }
    frmUpgrades& shop() { return frmUpgrades::instance(); }

    frmUpgrades& openShop() {
        shop().show();
        game().hide();
        shop().Timer1.setEnabled(false);
        return shop();
    }
    void tickShop(int count = 1) {
        for (int i = 0; i < count; ++i)
            shop().Timer1.fire();
    }
    static void click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QString caption(const QPushButton* button) {
        return button ? button->text() : QStringLiteral("<no button>");
    }
};
