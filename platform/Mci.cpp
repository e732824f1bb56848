/*
 * Runs the command-string interpreter as one object for the whole program. Each command text is
 * taken apart by MciCommand into a request, which is cached on its MciPrepared until a device
 * opens or closes. The request is then run against the list of named devices and answered with an
 * MciResult, plus a reply text for status. The sound device is opened on the first open, or on a
 * background thread whose output is taken over at the next command or by a call queued on the Qt
 * event loop. Until then devices run silently on their clocks, and useOutput() later gives them
 * sound.
 */
#include "platform/Mci.h"

#include "platform/MciCommand.h"
#include "platform/MciDevice.h"
#include "platform/MciPrepared.h"
#include "platform/MciRequest.h"
#include "platform/MediaFile.h"
#include "platform/MixerOutput.h"
#include "platform/PathText.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {
// Enough for any test; older commands are dropped.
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
    // Rounds to the nearest whole millisecond, halves away from zero: 1234.5 gives "1235".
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

MciResult mciSendString(MciPrepared& command, QString* reply) {
    return Mci::instance().send(command, reply);
}

int64_t Mci::now() const {
    return clock_ ? clock_() : steadyMilliseconds();
}

QStringList Mci::log() const {
    return QStringList(log_.begin(), log_.end());
}

void Mci::startLog() {
    logging_ = true;
    log_.clear();
}

void Mci::stopLog() {
    logging_ = false;
    // Assigning a fresh deque, unlike clear(), also gives back the memory the log had grown into.
    log_ = std::deque<QString>();
}

void Mci::setClock(Clock clock) {
    clock_ = std::move(clock);
}

void Mci::setBackend(MciBackend backend) {
    // Every device opened under the old backend is closed, and the sound device is let go, so the
    // next open tries audio afresh.
    shutdown();
    backend_ = backend;
}

bool Mci::audible() {
    startAudio();
    return output_ != nullptr;
}

void Mci::shutdown() {
    // The devices are closed before the output is reset, since their voices were made from it.
    devices_.clear();
    devicesChanged();
    // A pending background open is waited for and its result dropped, and the thread is joined, so
    // no thread outlives the devices. The cleared flags let a later open try the sound device
    // again.
    if (opening_.valid())
        opening_.get();
    if (openingThread_.joinable())
        openingThread_.join();
    output_.reset();
    audioTried_ = false;
    audioDeferred_ = false;
}

void Mci::deferAudio() {
    // Deferring only makes sense before any attempt; once audio is tried or already opening, there
    // is nothing left to postpone.
    if (!audioTried_ && !opening_.valid())
        audioDeferred_ = true;
}

namespace {
// Opens the sound device, or tells why there is none. When there is none, the sound library
// still has to be let go with MixerOutput::giveUp().
std::unique_ptr<MixerOutput> openOutput() {
    QString error;
    std::unique_ptr<MixerOutput> output = MixerOutput::open(&error);
    if (!output)
        std::fprintf(stderr, "Scorchvale: no sound device (%s); the game plays silently.\n",
                     qPrintable(error));
    return output;
}
} // namespace

void Mci::openAudioInBackground() {
    // The deferral is cleared first, so awaitingAudio() now rests on the future alone. A second
    // call, audio already tried, or the silent backend returns without starting a thread.
    audioDeferred_ = false;
    if (audioTried_ || opening_.valid() || backend_ == MciBackend::Silent)
        return;
    std::promise<std::unique_ptr<MixerOutput>> opened;
    opening_ = opened.get_future();
    openingThread_ = std::thread([this, opened = std::move(opened)]() mutable {
        std::unique_ptr<MixerOutput> output = openOutput();
        const bool none = !output;
        // The value is set before the call is queued, so the future is already ready when
        // takeOpenedAudio() runs on the main thread.
        opened.set_value(std::move(output));
        // The devices waiting for it sound at once, not at the next command.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [this] { takeOpenedAudio(); }, Qt::QueuedConnection);
        // Letting the library go takes a while; the program has its answer already.
        if (none)
            MixerOutput::giveUp();
        MixerOutput::leaveThread();
    });
}

void Mci::startAudio() {
    if (audioTried_)
        return;
    audioDeferred_ = false;
    if (opening_.valid()) {
        // A background open still running is waited for here, blocking until the thread sets the
        // value.
        useOutput(opening_.get());
    } else if (backend_ != MciBackend::Silent) {
        std::unique_ptr<MixerOutput> output = openOutput();
        if (!output)
            MixerOutput::giveUp();
        useOutput(std::move(output));
    } else {
        // The silent backend counts as tried with no output, so every device stays silent.
        audioTried_ = true;
    }
}

void Mci::takeOpenedAudio() {
    // A zero wait only polls: while the thread is busy nothing happens, and the next command polls
    // again. get() leaves the future invalid, so a later call, queued or not, finds nothing to
    // take.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        useOutput(opening_.get());
}

void Mci::useOutput(std::unique_ptr<MixerOutput> output) {
    // The attempt counts as made even with a null output, so startAudio() never retries. Each
    // device opened silently meanwhile gets its voice, all starting from the same moment.
    audioTried_ = true;
    output_ = std::move(output);
    if (!output_)
        return;
    const int64_t at = now();
    for (Entry& entry : devices_)
        entry.device->sound(*output_, at);
}

int Mci::find(const QString& name) const {
    // Names compare without regard to case, so "play A.WAV" finds a device opened as "a.wav".
    for (std::size_t i = 0; i < devices_.size(); ++i)
        if (devices_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QStringList Mci::names() const {
    QStringList list;
    for (const Entry& entry : devices_)
        list.append(entry.name);
    return list;
}

MciResult Mci::send(const QString& command, QString* reply) {
    MciPrepared once(command);
    return send(once, reply);
}

void Mci::prepare(MciPrepared& command) const {
    // devicesVersion_ starts at 1 and only grows, so a fresh MciPrepared (version 0) is always
    // parsed. After any open or close it is parsed again, since the longest matching name and the
    // device's index may have changed.
    if (command.devicesVersion_ == devicesVersion_)
        return;
    const std::optional<MciCommand> parsed = MciCommand::parse(command.text(), names());
    command.request_ = parsed ? MciRequest::of(*parsed) : MciRequest{};
    // "open" names a file rather than an open device, and an unknown verb names nothing, so
    // neither looks a device up.
    command.device_ =
        command.request_.verb == MciVerb::Unknown || command.request_.verb == MciVerb::Open
            ? -1
            : find(command.request_.device);
    command.devicesVersion_ = devicesVersion_;
}

MciResult Mci::send(MciPrepared& command, QString* reply) {
    // Each command first picks up a sound device the background thread may have finished opening.
    takeOpenedAudio();
    if (logging_) {
        log_.push_back(command.text());
        if (log_.size() > LogLimit)
            log_.pop_front();
    }
    prepare(command);
    QString answer;
    const MciResult result = run(command.request_, command.device_, answer);
    if (reply)
        *reply = result == MciResult::Ok ? answer : QString();
    return result;
}

MciResult Mci::run(const MciRequest& request, int device, QString& reply) {
    // The checks run in order: verb, then open (which needs no device), then device, then the
    // words. A badly formed command on a name not open therefore answers NoDevice.
    if (request.verb == MciVerb::Unknown)
        return MciResult::UnknownCommand;
    if (request.verb == MciVerb::Open)
        return open(request.device);
    if (device < 0)
        return MciResult::NoDevice;
    if (!request.wellFormed)
        return MciResult::BadCommand;
    MciDevice& target = *devices_[static_cast<std::size_t>(device)].device;
    switch (request.verb) {
    case MciVerb::Close:
        return close(device);
    case MciVerb::Play:
        return play(target, request);
    case MciVerb::Status:
        return status(target, request, reply);
    case MciVerb::SetAudio:
        return setAudio(target, request);
    case MciVerb::Seek:
        if (*request.to < 0 || *request.to > target.length())
            return MciResult::OutOfRange;
        target.seek(*request.to);
        return MciResult::Ok;
    case MciVerb::Stop:
        target.stop(now());
        return MciResult::Ok;
    case MciVerb::Pause:
        target.pause(now());
        return MciResult::Ok;
    case MciVerb::Resume:
        target.resume(now());
        return MciResult::Ok;
    case MciVerb::Unknown:
    case MciVerb::Open:
        break;
    }
    return MciResult::UnknownCommand;
}

MciResult Mci::open(const QString& file) {
    // A name already open is refused before the file is touched, and the open device stays as it
    // was.
    if (file.isEmpty())
        return MciResult::CannotOpen;
    if (find(file) >= 0)
        return MciResult::NameTaken;
    // The command's text carries the path's bytes whole (see PathText.h).
    std::unique_ptr<MediaFile> media = MediaFile::open(pathBytes(file));
    if (!media)
        return MciResult::CannotOpen;
    // While audio is deferred or opening, the device opens silently with a null output and gets
    // its sound later through useOutput(). Otherwise the first open opens the sound device here
    // and waits for it.
    if (!awaitingAudio())
        startAudio();
    devices_.push_back({file, std::make_unique<MciDevice>(output_.get(), std::move(media))});
    devicesChanged();
    return MciResult::Ok;
}

MciResult Mci::close(int device) {
    // Erasing moves the later devices down one place; devicesChanged() makes prepared commands
    // look up their new index.
    devices_.erase(devices_.begin() + device);
    devicesChanged();
    return MciResult::Ok;
}

MciResult Mci::play(MciDevice& device, const MciRequest& request) {
    // A missing from or to falls back to the current position and the file's end: "play x" on a
    // 5000 ms file at 1200 plays 1200 to 5000.
    const double from = request.from ? *request.from : device.position(now());
    const double to = request.to ? *request.to : device.length();
    if (from < 0 || to < from || to > device.length())
        return MciResult::OutOfRange;
    // The clock starts when the sound does, after a first play's decoding.
    device.prepare();
    device.play(from, to, now());
    if (request.wait)
        waitForEnd(device);
    return MciResult::Ok;
}

void Mci::waitForEnd(MciDevice& device) {
    // Blocks until the sound has ended, and no longer than what is left of it (with a margin
    // for the mixer): a silent device on a test's clock would never end by itself.
    const int64_t start = steadyMilliseconds();
    // The bound is the time left, plus 2000 ms when a mixer sounds it: 3000 ms left gives 5000. It
    // runs on the steady clock, so a test clock that stands still cannot make the wait last for
    // ever.
    const double bound = device.length() - device.position(now()) + (output_ ? 2000 : 0);
    while (device.mode(now()) == MciMode::Playing) {
        if (steadyMilliseconds() - start >= bound) {
            device.finish();
            break;
        }
        // Polls every 2 ms; mode() settles the device, so the mixer's end or the clock's run-out
        // ends the loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

MciResult Mci::status(MciDevice& device, const MciRequest& request, QString& reply) {
    switch (request.item) {
    case MciRequest::Item::Mode:
        reply = modeText(device.mode(now()));
        break;
    case MciRequest::Item::Length:
        reply = millisecondsText(device.length());
        break;
    case MciRequest::Item::Position:
        reply = millisecondsText(device.position(now()));
        break;
    case MciRequest::Item::None:
        return MciResult::BadCommand;
    }
    return MciResult::Ok;
}

MciResult Mci::setAudio(MciDevice& device, const MciRequest& request) {
    const double volume = *request.to;
    // setAudio accepts 0 to 1000 inclusive; the int cast drops any fraction before MciDevice
    // scales it to the mixer's range.
    if (volume < 0 || volume > 1000)
        return MciResult::OutOfRange;
    device.setVolume(static_cast<int>(volume));
    return MciResult::Ok;
}
