#include "platform/Mci.h"

#include "platform/MciCommand.h"
#include "platform/MciDevice.h"
#include "platform/MediaLength.h"
#include "platform/MixerOutput.h"
#include "platform/SafeFile.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {
// Enough for any test and for a long while of play; older commands are dropped.
constexpr std::size_t LogLimit = 20000;

int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString modeText(MciMode mode) {
    switch (mode) {
    case MciMode::Playing:
        return QStringLiteral("playing");
    case MciMode::Paused:
        return QStringLiteral("paused");
    case MciMode::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

QString millisecondsText(double ms) {
    return QString::number(std::llround(ms));
}
} // namespace

Mci& Mci::instance() {
    static Mci mci;
    return mci;
}

Mci::Mci() = default;

Mci::~Mci() {
    shutdown();
}

MciResult mciSendString(const QString& command, QString* reply) {
    return Mci::instance().send(command, reply);
}

int64_t Mci::now() const {
    return clock_ ? clock_() : steadyMilliseconds();
}

QStringList Mci::log() const {
    return QStringList(log_.begin(), log_.end());
}

void Mci::clearLog() {
    log_.clear();
}

void Mci::setClock(Clock clock) {
    clock_ = std::move(clock);
}

void Mci::setBackend(MciBackend backend) {
    shutdown();
    backend_ = backend;
}

bool Mci::audible() {
    startAudio();
    return output_ != nullptr;
}

void Mci::shutdown() {
    devices_.clear();
    output_.reset();
    audioTried_ = false;
}

void Mci::startAudio() {
    if (audioTried_)
        return;
    audioTried_ = true;
    if (backend_ == MciBackend::Silent)
        return;
    QString error;
    output_ = MixerOutput::open(&error);
    if (!output_)
        std::fprintf(stderr, "Scorchvale: no sound device (%s); the game plays silently.\n",
                     qPrintable(error));
}

Mci::Entry* Mci::find(const QString& name) {
    for (Entry& entry : devices_)
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

QStringList Mci::names() const {
    QStringList list;
    for (const Entry& entry : devices_)
        list.append(entry.name);
    return list;
}

MciResult Mci::send(const QString& command, QString* reply) {
    log_.push_back(command);
    if (log_.size() > LogLimit)
        log_.pop_front();
    QString answer;
    MciResult result = MciResult::UnknownCommand;
    if (const std::optional<MciCommand> parsed = MciCommand::parse(command, names()))
        result = run(*parsed, answer);
    if (reply)
        *reply = result == MciResult::Ok ? answer : QString();
    return result;
}

MciResult Mci::run(const MciCommand& command, QString& reply) {
    const QString& verb = command.verb;
    static const QStringList known = {"open",  "close",  "play",   "seek",    "stop",
                                      "pause", "resume", "status", "setaudio"};
    if (!known.contains(verb))
        return MciResult::UnknownCommand;
    if (verb == "open")
        return open(command);
    Entry* entry = find(command.device);
    if (!entry)
        return MciResult::NoDevice;
    MciDevice& device = *entry->device;
    const bool plain = command.args.isEmpty();
    if (verb == "close")
        return plain ? close(entry->name) : MciResult::BadCommand;
    if (verb == "play")
        return play(*entry, command);
    if (verb == "status")
        return status(*entry, command, reply);
    if (verb == "setaudio")
        return setAudio(*entry, command);
    if (verb == "seek") {
        const std::optional<double> to = command.numberAfter("to");
        if (command.args.size() != 2 || !to)
            return MciResult::BadCommand;
        if (*to < 0 || *to > device.length())
            return MciResult::OutOfRange;
        device.seek(*to);
        return MciResult::Ok;
    }
    if (!plain)
        return MciResult::BadCommand;
    if (verb == "stop")
        device.stop(now());
    else if (verb == "pause")
        device.pause(now());
    else
        device.resume(now());
    return MciResult::Ok;
}

MciResult Mci::open(const MciCommand& command) {
    if (command.device.isEmpty())
        return MciResult::CannotOpen;
    if (find(command.device))
        return MciResult::NameTaken;
    // Only a plain file, never a link or a device, and never more than any track holds.
    std::optional<QByteArray> media = SafeFile::readMedia(command.device);
    if (!media)
        return MciResult::CannotOpen;
    QByteArray bytes = std::move(*media);
    const std::optional<double> length = mediaLengthMs(bytes);
    if (!length)
        return MciResult::CannotOpen;
    startAudio();
    devices_.push_back(
        {command.device, std::make_unique<MciDevice>(output_.get(), std::move(bytes), *length)});
    return MciResult::Ok;
}

MciResult Mci::close(const QString& name) {
    std::erase_if(devices_, [&](const Entry& entry) { return entry.name == name; });
    return MciResult::Ok;
}

MciResult Mci::play(Entry& entry, const MciCommand& command) {
    for (qsizetype i = 0; i < command.args.size(); i += 2)
        if ((command.args[i] != "from" && command.args[i] != "to") || i + 1 >= command.args.size())
            return MciResult::BadCommand;
    MciDevice& device = *entry.device;
    const double from =
        command.has("from") ? command.numberAfter("from").value_or(-1) : device.position(now());
    const double to = command.has("to") ? command.numberAfter("to").value_or(-1) : device.length();
    if (from < 0 || to < from || to > device.length())
        return MciResult::OutOfRange;
    // The clock starts when the sound does, after a first play's decoding.
    device.prepare();
    device.play(from, to, now());
    if (command.wait)
        waitForEnd(device);
    return MciResult::Ok;
}

void Mci::waitForEnd(MciDevice& device) {
    // Blocks until the sound has ended, and no longer than what is left of it (with a margin
    // for the mixer): a silent device on a test's clock would never end by itself.
    const int64_t start = steadyMilliseconds();
    const double bound = device.length() - device.position(now()) + (output_ ? 2000 : 0);
    while (device.mode(now()) == MciMode::Playing) {
        if (steadyMilliseconds() - start >= bound) {
            device.finish();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

MciResult Mci::status(Entry& entry, const MciCommand& command, QString& reply) {
    if (command.args.size() != 1)
        return MciResult::BadCommand;
    const QString& item = command.args.first();
    MciDevice& device = *entry.device;
    if (item == "mode")
        reply = modeText(device.mode(now()));
    else if (item == "length")
        reply = millisecondsText(device.length());
    else if (item == "position")
        reply = millisecondsText(device.position(now()));
    else
        return MciResult::BadCommand;
    return MciResult::Ok;
}

MciResult Mci::setAudio(Entry& entry, const MciCommand& command) {
    const std::optional<double> volume = command.numberAfter("to");
    if (command.args.size() != 3 || command.args[0] != "volume" || command.args[1] != "to" ||
        !volume)
        return MciResult::BadCommand;
    if (*volume < 0 || *volume > 1000)
        return MciResult::OutOfRange;
    entry.device->setVolume(static_cast<int>(*volume));
    return MciResult::Ok;
}
