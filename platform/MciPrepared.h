#pragma once

#include "platform/MciRequest.h"

#include <QString>
#include <cstdint>

// A command text made once and sent many times, as the media player sends its own: the
// interpreter takes it apart and finds its device the first time, and again only when the
// set of open devices has changed since; otherwise it runs at once.
class MciPrepared {
  public:
    MciPrepared() = default;
    explicit MciPrepared(QString text) : text_(std::move(text)) {}
    const QString& text() const { return text_; }

  private:
    friend class Mci;
    QString text_;
    // What the interpreter worked out, and for which set of open devices (0: not yet).
    uint64_t devicesVersion_ = 0;
    MciRequest request_;
    int device_ = -1; // the device's place among the open ones; -1 when none has the name
};
