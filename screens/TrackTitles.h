#pragma once

#include <QString>
#include <array>

// The titles of the ten background tracks, in track order: the options dialog lists them and
// the music keeper matches the chosen one against them.
inline const std::array<QString, 10> TrackTitles = {
    QStringLiteral("Stinger Charge"), QStringLiteral("Meadow Light"), QStringLiteral("Iron Dusk"),
    QStringLiteral("Tread Rocker"),   QStringLiteral("Pollen Waltz"), QStringLiteral("Hive Bounce"),
    QStringLiteral("Tank Column"),    QStringLiteral("Swarm Rush"),   QStringLiteral("Night Bloom"),
    QStringLiteral("Last Stand"),
};
