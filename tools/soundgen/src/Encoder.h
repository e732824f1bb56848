#pragma once

#include <filesystem>

// MP3s are made by the `lame` encoder (Debian package "lame"), run with a fixed argument
// list and no shell in between.
namespace soundgen {

// Throws std::runtime_error when lame cannot be started or reports a failure.
void encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3);

} // namespace soundgen
