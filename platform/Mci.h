#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

class MciDevice;
class MciPrepared;
struct MciRequest;
class MixerOutput;

// What a command did. The game never looks; tests do.
enum class MciResult {
    Ok,
    UnknownCommand, // a verb this interpreter does not know
    BadCommand,     // a known verb with words or numbers it does not take
    NoDevice,       // no open device of that name
    NameTaken,      // "open" under a name already open: the open device stays
    CannotOpen,     // no such file, or neither WAV nor MP3
    OutOfRange,     // a position past the file's end, a volume outside 0 to 1000
};

// Where the devices sound: the sound card when there is one (else silently), or always silent.
enum class MciBackend { Automatic, Silent };

// The multimedia command-string interface the media player talks to: named devices driven by
// command texts such as "Open <file> wait", "Play <file>", "Status <file> mode". It knows
// exactly the commands the game sends. A device is named by the file it opened; a second open
// under a taken name is refused. Positions and lengths are in milliseconds, volumes 0 to 1000.
// A test may ask for a log of the commands sent; the game keeps none, since it sends some
// thirty a second for as long as it runs.
class Mci {
  public:
    static Mci& instance();
    ~Mci();
    Mci(const Mci&) = delete;
    Mci& operator=(const Mci&) = delete;

    // Runs one command. `reply` (when given) receives the answer of a status query, and the
    // empty text for anything else or when the command fails.
    MciResult send(const QString& command, QString* reply = nullptr);
    // The same for a command sent again and again: it is taken apart once, and finds its
    // device without a search while no device opens or closes.
    MciResult send(MciPrepared& command, QString* reply = nullptr);

    // From now on every command sent is kept in the log, which starts empty.
    void startLog();
    // Forgets the log and keeps no more, as when the game runs.
    void stopLog();
    // The commands kept since startLog() (the latest ones, should a test send a great many).
    QStringList log() const;

    // Chooses where devices sound from the next open on; closes every open device first.
    void setBackend(MciBackend backend);
    // The sound device is to be opened by openAudioInBackground() later: until it is open,
    // devices open at once and keep their clocks silently, and no command waits for it.
    void deferAudio();
    // Starts opening the sound device on a thread of its own, so that the program goes on
    // meanwhile and no command waits for it. Once it is open, the devices sound: one set
    // playing before sounds from where it was set playing, its clock counting from then.
    void openAudioInBackground();
    // Whether the open devices sound through the mixer (else they are silent). Opens the
    // audio device when nothing has tried yet, and waits for one being opened.
    bool audible();

    // The clock that positions run on, in milliseconds; tests drive it by hand. An empty
    // function restores the real clock.
    using Clock = std::function<int64_t()>;
    void setClock(Clock clock);

    // Closes every device and the audio device: the end of the program, or of a test.
    void shutdown();

  private:
    Mci();
    struct Entry {
        QString name;
        std::unique_ptr<MciDevice> device;
    };
    int64_t now() const;
    // Opens the sound device, or waits for the one being opened, unless that is done.
    void startAudio();
    // Takes the sound device the thread has opened, if it is done; never waits.
    void takeOpenedAudio();
    // The sound device is open (or there is none): the open devices sound through it.
    void useOutput(std::unique_ptr<MixerOutput> output);
    // Whether devices open silently for now, for a sound device still to come.
    bool awaitingAudio() const { return audioDeferred_ || opening_.valid(); }
    int find(const QString& name) const;
    QStringList names() const;
    void devicesChanged() { ++devicesVersion_; }
    // Takes the command apart and finds its device, unless that is done for the open devices.
    void prepare(MciPrepared& command) const;
    MciResult run(const MciRequest& request, int device, QString& reply);
    MciResult open(const QString& file);
    MciResult close(int device);
    MciResult play(MciDevice& device, const MciRequest& request);
    MciResult status(MciDevice& device, const MciRequest& request, QString& reply);
    MciResult setAudio(MciDevice& device, const MciRequest& request);
    void waitForEnd(MciDevice& device);

    bool logging_ = false;
    std::deque<QString> log_;
    std::vector<Entry> devices_;
    uint64_t devicesVersion_ = 1; // changes whenever a device opens or closes
    MciBackend backend_ = MciBackend::Automatic;
    bool audioTried_ = false;
    bool audioDeferred_ = false;
    std::future<std::unique_ptr<MixerOutput>> opening_; // the device, while it opens
    std::thread openingThread_;
    std::unique_ptr<MixerOutput> output_;
    Clock clock_;
};

// The command-string call as the media player makes it.
MciResult mciSendString(const QString& command, QString* reply = nullptr);
MciResult mciSendString(MciPrepared& command, QString* reply = nullptr);
