// soundgen: writes the game's sound effects and music into the media folder.
//
//   soundgen <assets/media dir>
//
// The seven effects are written as WAV straight into the folder; the twelve tunes are
// rendered to WAV in a temporary folder and encoded to MP3 with lame. Every sound is
// made from fixed seeds, so a rerun writes the same files.

#include "Effects.h"
#include "Encoder.h"
#include "Jingles.h"
#include "Tunes.h"
#include "Wav.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

struct Effect {
    const char* file;
    double seconds; // the length the game expects, to the millisecond
    std::function<void(const fs::path&, double)> write;
};

struct Music {
    const char* file;
    Tune (*compose)();
};

// Effects come as mono samples or, for the two jingles, in stereo; both write the same way.
template <typename Make> auto wavOf(Make make) {
    return [make](const fs::path& path, double seconds) { writeWav(path, make(seconds)); };
}

// Removes the scratch folder however the run ends.
class ScratchDir {
  public:
    ScratchDir() : path_(fs::temp_directory_path() / ("soundgen-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

void warnAbout(const Tune& tune) {
    for (const std::string& warning : scoreWarnings(tune))
        std::cerr << "warning: " << warning << '\n';
}

int run(const fs::path& mediaDir) {
    fs::create_directories(mediaDir);

    const std::vector<Effect> effects{
        {"es3.wav", 0.418, wavOf(enemyShot)},      {"ex.wav", 2.770, wavOf(explosion)},
        {"hs.wav", 16.005, wavOf(highScoreMusic)}, {"lvlup.wav", 2.682, wavOf(extraLifeJingle)},
        {"mms.wav", 0.811, wavOf(menuMove)},       {"ps2.wav", 0.522, wavOf(playerShot)},
        {"ts.wav", 1.811, wavOf(tankVolley)},
    };
    warnAbout(highScoreTune());
    for (const Effect& effect : effects) {
        effect.write(mediaDir / effect.file, effect.seconds);
        std::cout << effect.file << '\n';
    }

    const std::vector<Music> music{
        {"ts1.mp3", titleTheme},     {"ts2.mp3", titleReprise}, {"bgm1.mp3", stingerSquadron},
        {"bgm2.mp3", sunlitMeadow},  {"bgm3.mp3", ironColumn},  {"bgm4.mp3", skySkirmish},
        {"bgm5.mp3", eveningFields}, {"bgm6.mp3", hiveRush},    {"bgm7.mp3", tankLine},
        {"bgm8.mp3", honeyDash},     {"bgm9.mp3", nightPatrol}, {"bgm10.mp3", lastStand},
    };
    const ScratchDir scratch;
    MixSettings levels; // music sits below the effects: lower peak, capped loudness
    levels.peak = 0.6;
    levels.maxRms = 0.1;
    // Each tune renders and encodes on its own thread; they share nothing, so the
    // files come out the same as one after the other, only sooner.
    std::vector<std::future<std::string>> jobs;
    for (const Music& piece : music) {
        const Tune tune = piece.compose();
        warnAbout(tune);
        jobs.push_back(std::async(std::launch::async, [&scratch, &levels, &mediaDir, piece, tune] {
            const fs::path wav = scratch.path() / (fs::path(piece.file).stem().string() + ".wav");
            writeWav(wav, renderTune(tune, levels));
            encodeMp3(wav, mediaDir / piece.file);
            return std::string(piece.file) + "  " + tune.name;
        }));
    }
    for (auto& job : jobs)
        std::cout << job.get() << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen <assets/media dir>\n";
        return 2;
    }
    try {
        return run(fs::path(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
        return 1;
    }
}
