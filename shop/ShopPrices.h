#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The shop's price arithmetic. A price lives as its button's caption: it is written as text
// and read back from that text when the button is clicked.
namespace ShopPrices {

// The stat prices at the start of a visit: 10 for a stat still at its starting value (or
// below it), otherwise 10 x 2^stat. Maximum hit points start at 5, yet 1 to 4 are priced by
// the doubling rule.
double hpEntryPrice(int16_t maxHP);
double attackEntryPrice(int16_t attack);
double defEntryPrice(int16_t def);

// A price as its caption: decimal digits, and from 10^15 on the exponent form with up to
// 15 significant digits ("1.40737488355328E+15").
QString text(double price);

// The price a caption stands for; a caption that holds no finite number can never be bought.
double fromCaption(const QString& caption);

// Whether the money buys the price.
bool affordable(double price, int32_t money);

// The money left after paying: rounded to the nearest whole amount, halves to even.
int32_t pay(int32_t money, double price);

// The shot buttons' captions (Mega, Giga, Omega) for the gun held; none for an unknown gun.
std::optional<std::array<QString, 3>> shotPrices(const QString& gun);

} // namespace ShopPrices
