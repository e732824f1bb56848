#include "shop/ShopPrices.h"

#include <gtest/gtest.h>

namespace {
enum class Stat { HP, Attack, Def };

double entryPrice(Stat stat, int16_t value) {
    switch (stat) {
    case Stat::HP:
        return ShopPrices::hpEntryPrice(value);
    case Stat::Attack:
        return ShopPrices::attackEntryPrice(value);
    case Stat::Def:
        return ShopPrices::defEntryPrice(value);
    }
    return 0;
}
} // namespace

// A stat's entry price is 10 at its starting value (and below), else 10 x 2^stat, written as
// digits up to 10^15 and in exponent form from there.
TEST(ShopPrices, EntryPriceCaptions) {
    struct Case {
        Stat stat;
        int16_t value;
        const char* caption;
    };
    const Case cases[] = {
        {Stat::HP, 5, "10"},
        {Stat::HP, 0, "10"},
        {Stat::HP, -3, "10"},
        {Stat::HP, 1, "20"},
        {Stat::HP, 4, "160"},
        {Stat::HP, 6, "640"},
        {Stat::HP, 8, "2560"},
        {Stat::Attack, 1, "10"},
        {Stat::Attack, -7, "10"},
        {Stat::Attack, 2, "40"},
        {Stat::Attack, 4, "160"},
        {Stat::Attack, 31, "21474836480"},
        {Stat::Attack, 46, "703687441776640"},
        {Stat::Attack, 47, "1.40737488355328E+15"},
        {Stat::Attack, 50, "1.12589990684262E+16"},
        {Stat::Def, 0, "10"},
        {Stat::Def, -1, "10"},
        {Stat::Def, 1, "20"},
        {Stat::Def, 3, "80"},
        {Stat::Def, 1020, "1.12355820928895E+308"},
        // Past the range of a double the price stays at the largest one.
        {Stat::Def, 1021, "1.79769313486232E+308"},
        {Stat::HP, 32767, "1.79769313486232E+308"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopPrices::text(entryPrice(c.stat, c.value)).toStdString(), c.caption)
            << "stat " << int(c.stat) << " at " << c.value;
}

// What a click pays: the price read back from the caption, money rounded halves to even.
TEST(ShopPrices, PayingFromACaption) {
    struct Case {
        int32_t money;
        const char* caption;
        bool buys;
        int32_t left;
    };
    const Case cases[] = {
        {10, "10", true, 0},
        {9, "10", false, 9},
        {2147483647, "1.40737488355328E+15", false, 2147483647},
        {100, "12.5", true, 88},  // 87.5 goes up to the even 88
        {100, "13.5", true, 86},  // 86.5 goes down to the even 86
        {100, "12.25", true, 88}, // 87.75
        {100, " 40 ", true, 60},
        {100, "", false, 100},
        {100, "Next Level", false, 100},
        {100, "inf", false, 100},
        {100, "nan", false, 100},
    };
    for (const Case& c : cases) {
        const double price = ShopPrices::fromCaption(c.caption);
        const bool buys = ShopPrices::affordable(price, c.money);
        EXPECT_EQ(buys, c.buys) << c.caption;
        EXPECT_EQ(buys ? ShopPrices::pay(c.money, price) : c.money, c.left) << c.caption;
    }
}

// Doubling a caption read back keeps the form of the caption.
TEST(ShopPrices, DoubledCaptions) {
    struct Case {
        const char* caption;
        const char* doubled;
    };
    const Case cases[] = {
        {"10", "20"},
        {"40", "80"},
        {"703687441776640", "1.40737488355328E+15"},
        {"1.40737488355328E+15", "2.81474976710656E+15"},
        {"12.25", "24.5"},
        {"1.79769313486232E+308", "1.79769313486232E+308"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopPrices::text(ShopPrices::fromCaption(c.caption) * 2).toStdString(), c.doubled)
            << c.caption;
}

// The shot prices by gun, Mega, Giga, Omega.
TEST(ShopPrices, ShotPricesByGun) {
    using Prices = std::array<QString, 3>;
    EXPECT_EQ(ShopPrices::shotPrices("Regular"), (Prices{"500", "1000", "2000"}));
    EXPECT_EQ(ShopPrices::shotPrices("Ninja"), (Prices{"1000", "2000", "3000"}));
    EXPECT_EQ(ShopPrices::shotPrices("Shocker"), (Prices{"2000", "3000", "4000"}));
    EXPECT_EQ(ShopPrices::shotPrices("Psychic"), (Prices{"3000", "5000", "8000"}));
    EXPECT_EQ(ShopPrices::shotPrices("psychic"), std::nullopt);
    EXPECT_EQ(ShopPrices::shotPrices(""), std::nullopt);
}
