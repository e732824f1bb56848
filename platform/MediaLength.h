#pragma once

#include <QByteArray>
#include <optional>

// The playing time of a media file in milliseconds, read from its headers without decoding:
// a WAV from its format and data chunks, an MP3 by walking its frames (the encoder's delay and
// padding taken off when it recorded them, as the decoder does). Nothing when the bytes are
// neither.
std::optional<double> mediaLengthMs(const QByteArray& bytes);

// The same from the start of a file alone (`head`, of a file of `fileSize` bytes), when its
// headers tell: a WAV's format and data chunks, an MP3's encoder information frame with the
// number of its frames. Nothing when they do not; the whole file then tells.
std::optional<double> mediaLengthFromHeadMs(const QByteArray& head, qint64 fileSize);
