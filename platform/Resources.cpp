/*
 * Maps CUSTOM resource numbers to files under the Qt resource prefix :/media/ through a fixed
 * table, and lets a test-installed function answer instead. read calls the installed source when
 * one is set, else readEmbedded. source() is a function-local static shared by read and setSource.
 */
#include "platform/Resources.h"

#include <QFile>
#include <array>

namespace {
// The resource script: which embedded file each number stands for.
struct ResourceEntry {
    int number;
    const char* file;
};
constexpr std::array<ResourceEntry, 19> CustomResources = {{
    {101, "bgm1.mp3"}, {102, "bgm2.mp3"}, {103, "bgm3.mp3"}, {104, "bgm4.mp3"},  {105, "bgm5.mp3"},
    {106, "bgm6.mp3"}, {107, "bgm7.mp3"}, {108, "bgm8.mp3"}, {109, "bgm9.mp3"},  {110, "bgm10.mp3"},
    {111, "es3.wav"},  {112, "ex.wav"},   {113, "hs.wav"},   {114, "lvlup.wav"}, {115, "mms.wav"},
    {116, "ps2.wav"},  {117, "ts1.mp3"},  {118, "ts2.mp3"},  {119, "ts.wav"},
}};

Resources::Source& source() {
    static Resources::Source value;
    return value;
}

std::optional<QByteArray> readEmbedded(int number, const QString& type) {
    // The type is compared without regard to case, so "custom" matches, while any other type gives
    // nothing without searching.
    if (type.compare(QStringLiteral("CUSTOM"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // A linear scan over the table: a number outside 101 to 119, or an entry whose file fails to
    // open, gives std::nullopt.
    for (const ResourceEntry& entry : CustomResources) {
        if (entry.number != number)
            continue;
        QFile file(QStringLiteral(":/media/") + QLatin1String(entry.file));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    return std::nullopt;
}
} // namespace

std::optional<QByteArray> Resources::read(int number, const QString& type) {
    return source() ? source()(number, type) : readEmbedded(number, type);
}

void Resources::setSource(Source replacement) {
    source() = std::move(replacement);
}
