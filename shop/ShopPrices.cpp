#include "shop/ShopPrices.h"

#include "state/modSCV.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {
// 10 x 2^exponent. The price widens as it grows (16-bit, 32-bit, then a double); a double
// holds every one of these prices exactly up to 10 x 2^1020, so it stands for the whole
// widening number. Beyond that (a stat near 32767, out of reach in play) the price stays at
// the largest double: shown, never bought.
double tenTimesTwoToThe(int exponent) {
    const double price = std::ldexp(10.0, exponent);
    return std::isfinite(price) ? price : DBL_MAX;
}
} // namespace

double ShopPrices::hpEntryPrice(int16_t maxHP) {
    return maxHP == 5 || maxHP < 1 ? 10.0 : tenTimesTwoToThe(maxHP);
}

double ShopPrices::attackEntryPrice(int16_t attack) {
    return attack <= 1 ? 10.0 : tenTimesTwoToThe(attack);
}

double ShopPrices::defEntryPrice(int16_t def) {
    return def < 1 ? 10.0 : tenTimesTwoToThe(def);
}

QString ShopPrices::text(double price) {
    if (!std::isfinite(price))
        price = std::copysign(DBL_MAX, price);
    // Fifteen significant digits switch to the exponent form exactly at 10^15; below it a
    // whole price has at most fifteen digits and is written out in full.
    return QString::number(price, 'g', 15).toUpper();
}

double ShopPrices::fromCaption(const QString& caption) {
    bool ok = false;
    const double price = caption.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(price))
        return std::numeric_limits<double>::infinity();
    return price;
}

bool ShopPrices::affordable(double price, int32_t money) {
    return price <= double(money);
}

int32_t ShopPrices::pay(int32_t money, double price) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double left = std::nearbyint(double(money) - price);
    if (left >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (left <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(left);
}

std::optional<std::array<QString, 3>> ShopPrices::shotPrices(const QString& gun) {
    static const std::array<std::array<QString, 3>, 4> byGun = {{
        {"500", "1000", "2000"},
        {"1000", "2000", "3000"},
        {"2000", "3000", "4000"},
        {"3000", "5000", "8000"},
    }};
    for (size_t i = 0; i < GunTypeNames.size(); ++i)
        if (gun == GunTypeNames[i])
            return byGun[i];
    return std::nullopt;
}
