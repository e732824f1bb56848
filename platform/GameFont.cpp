/*
 * Registers the two embedded font files the first time only and makes the game's font the
 * application font; every font the game builds has the same family, a pixel size worked out from a
 * 96 dpi point size, and full hinting.
 */
#include "platform/GameFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <algorithm>
#include <cmath>

void registerGameFont() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const char* file :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            qWarning("the game's font %s is missing", file);
    QApplication::setFont(gameFont(DialogFontSize));
}

QString gameFontFamily() {
    return QStringLiteral("Liberation Sans");
}

QFont gameFont(double pointSize, bool bold) {
    QFont font(gameFontFamily());
    // For 8.25 pt, 8.25 × 96 / 72 = 11.0, which rounds to 11 px; max keeps a zero or negative size
    // at 1 px.
    font.setPixelSize(std::max(1, int(std::lround(pointSize * 96.0 / 72.0))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
