/*
 * Encodes a WAV file to MP3 by starting the lame program directly and waiting for it. A failure to
 * start, a lost child or a nonzero exit becomes a std::runtime_error.
 */
#include "Encoder.h"

#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace soundgen {

void encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3) {
    // 112 kbit/s joint stereo keeps a minute and a bit of music under 1.2 MB.
    std::vector<std::string> args{
        "lame", "--quiet", "--noreplaygain", "-m",        "j", "-b", "112",
        "-q",   "2",       wav.string(),     mp3.string()};
    // posix_spawnp needs mutable char pointers ending in null; these point into `args`, which has
    // to outlive the spawn call.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The p variant searches PATH; it returns an error number rather than setting errno.
    const int spawned = posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ);
    if (spawned != 0)
        throw std::runtime_error("cannot run lame (install the Debian package \"lame\"): error " +
                                 std::to_string(spawned));
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        throw std::runtime_error("lost track of lame while encoding " + mp3.string());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("lame failed to encode " + mp3.string());
}

} // namespace soundgen
