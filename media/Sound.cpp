/*
 * Drives one media file as a device of the multimedia command interface. Opening lower-cases and
 * checks the name, takes the device name from the short path of the name as given, and sends Open.
 * After that, every call except SoundStart does nothing while no file name is held. The command
 * texts are built once for each device name and dropped whenever a file opens; the volume text is
 * built again only when the value sent changes. Queries take the reply up to its first NUL, at
 * most 254 characters, and numeric replies are read from their leading number.
 */
#include "media/Sound.h"

#include "platform/Mci.h"
#include "platform/ShortPath.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace {
// A single-precision number in its shortest decimal form ("1.5", "2770", "0.1").
QString singleText(float value) {
    if (value == 0)
        return QStringLiteral("0");
    std::array<char, 32> text{};
    // With no format given, to_chars writes the shortest text that reads back as the same float,
    // for example 1.5f gives "1.5".
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return QString::fromLatin1(text.data(), result.ptr - text.data());
}

// The number a reply starts with ("2770" of "2770"), 0 when it starts with none.
float leadingNumber(const QString& text) {
    // Static, so the pattern is compiled once; it takes leading blanks, a sign, digits with an
    // optional fraction or a bare fraction, and an exponent, so "2770 ms" gives 2770.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().trimmed().toFloat() : 0.0f;
}

QString twoDigits(int32_t value) {
    // Widened to 64 bits so that the lowest 32-bit value negates without overflow; pads to at
    // least two digits: 5 gives "05", -5 gives "-05", 123 stays "123".
    const QString digits =
        QString::number(std::abs(static_cast<int64_t>(value))).rightJustified(2, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

void send(const QString& command) {
    mciSendString(command);
}

void send(MciPrepared& command) {
    mciSendString(command);
}
} // namespace

Sound::Commands::Commands(const QString& device)
    : seekToStart(QStringLiteral("Seek ") + device + QStringLiteral(" to 0")),
      play(QStringLiteral("Play ") + device),
      playWaiting(QStringLiteral("Play ") + device + QStringLiteral(" wait")),
      stop(QStringLiteral("Stop ") + device), pause(QStringLiteral("Pause ") + device),
      resume(QStringLiteral("Resume ") + device), close(QStringLiteral("Close ") + device),
      mode(QStringLiteral("Status ") + device + QStringLiteral(" mode")),
      length(QStringLiteral("Status ") + device + QStringLiteral(" length")),
      position(QStringLiteral("Status ") + device + QStringLiteral(" position")) {}

Sound::Commands& Sound::commands() const {
    // Built on first use for the current ShortName_; FileOpen resets it, so a new file gets new
    // texts.
    if (!commands_)
        commands_.emplace(ShortName_);
    return *commands_;
}

void Sound::FileOpen(QString FileName) {
    // The name as passed is kept, since IsPlayableFile lower-cases its argument in place.
    const QString named = FileName;
    if (!IsPlayableFile(FileName))
        return;
    FileName_ = FileName;
    // The device is the file as the game named it: on a disk that tells case apart, the
    // lower-cased copy may name another file, or another folder's.
    ShortName_ = ShortPathOf(named);
    commands_.reset();
    send(QStringLiteral("Open ") + ShortName_ + QStringLiteral(" wait"));
    // Percent times 10 on the device's scale, so 50 becomes 500; sent here whether or not Mute is
    // set.
    sendVolume(int64_t{Volume_} * 10);
}

void Sound::FileClose() {
    if (FileName_.isEmpty())
        return;
    send(commands().close);
    // With the name cleared, later calls do nothing until another file opens.
    FileName_.clear();
}

void Sound::SoundPause() {
    if (!FileName_.isEmpty())
        send(commands().pause);
}

void Sound::SoundResume() {
    if (!FileName_.isEmpty())
        send(commands().resume);
}

void Sound::SoundPlay() {
    if (FileName_.isEmpty())
        return;
    if (!Mute_)
        sendVolume(int64_t{Volume_} * 10);
    // Seeking first makes play start at the beginning, even while the file is already playing.
    send(commands().seekToStart);
    send(Wait_ ? commands().playWaiting : commands().play);
}

void Sound::SoundStop() {
    if (FileName_.isEmpty())
        return;
    send(commands().seekToStart);
    send(commands().stop);
}

void Sound::SoundStart(float Start, float Finish) {
    if (!Mute_)
        sendVolume(int64_t{Volume_} * 10);
    // Length() asks the device, so a length reply of "2770" makes this play from Start to 2770.
    if (Finish == 0)
        Finish = Length();
    // Built fresh on each call, since Start and Finish change.
    send(QStringLiteral("play ") + ShortName_ + QStringLiteral(" from ") + singleText(Start) +
         QStringLiteral(" to ") + singleText(Finish));
}

void Sound::setFileName(QString FileName) {
    if (IsPlayableFile(FileName))
        FileOpen(FileName);
}

float Sound::Length() const {
    if (FileName_.isEmpty())
        return 0;
    return leadingNumber(query(commands().length));
}

float Sound::Position() const {
    if (FileName_.isEmpty())
        return 0;
    return leadingNumber(query(commands().position));
}

QString Sound::Status() const {
    if (FileName_.isEmpty())
        return {};
    return query(commands().mode);
}

void Sound::setVolume(int32_t Volume) {
    // While muted the device gets 0, but the percent is still stored for when mute is turned off.
    sendVolume(Mute_ ? 0 : int64_t{Volume} * 10);
    Volume_ = Volume;
}

void Sound::setMute(bool Mute) {
    Mute_ = Mute;
    sendVolume(Mute_ ? 0 : int64_t{Volume_} * 10);
}

QString Sound::Time(int32_t Milliseconds) {
    // Integer division drops the remainders: 3725000 ms gives 3725 s, 62 min and 1 h, so
    // "01:02:05".
    const int32_t seconds = Milliseconds / 1000;
    const int32_t minutes = seconds / 60;
    const int32_t hours = minutes / 60;
    return twoDigits(hours) + ':' + twoDigits(minutes % 60) + ':' + twoDigits(seconds % 60);
}

void Sound::Release() {
    // With no file open, Status is empty and so differs from "stopped", but SoundStop then returns
    // at once.
    if (Status() != QStringLiteral("stopped"))
        SoundStop();
    FileClose();
}

bool Sound::IsPlayableFile(QString& text) {
    text = text.toLower();
    // Compared on the lower-cased text, so "SONG.MP3" passes.
    for (const char* ending : {".wave", ".wav", ".wma", ".cda", ".mp3"})
        if (text.endsWith(QLatin1String(ending)))
            return true;
    return false;
}

QString Sound::ShortPathOf(const QString& path) {
    return GetShortPathName(path);
}

void Sound::sendVolume(int64_t deviceVolume) const {
    Commands& c = commands();
    // The text is built again only for a new value; volumeSent starts at -1, and every value sent
    // is 0 or a multiple of 10, so the first call always builds it.
    if (c.volumeSent != deviceVolume) {
        c.volume = MciPrepared(QStringLiteral("setaudio ") + ShortName_ +
                               QStringLiteral(" volume to ") + QString::number(deviceVolume));
        c.volumeSent = deviceVolume;
    }
    // Sent on every call, even when the value is unchanged.
    send(c.volume);
}

QString Sound::query(MciPrepared& command) const {
    QString reply;
    mciSendString(command, &reply);
    // The reply buffer holds 255 characters, its text ends at the first NUL.
    const qsizetype nul = reply.indexOf(QChar(u'\0'));
    // A reply "playing" followed by NULs gives "playing"; with no NUL the whole reply is kept, up
    // to 254 characters.
    return reply.left(std::min<qsizetype>(nul < 0 ? reply.size() : nul, 254));
}
