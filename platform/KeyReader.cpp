#include "platform/KeyReader.h"

#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"

KeyReader::KeyReader() {
    restart();
}

void KeyReader::restart() {
    const KeyState& keys = KeyState::instance();
    for (int code = 0; code < vk::Count; ++code)
        seen_[size_t(code)] = keys.presses(code);
    tickAnswered_ = false;
}

int16_t KeyReader::query(int code) {
    if (code < 0 || code >= vk::Count)
        return 0;
    KeyState& keys = KeyState::instance();
    if (!tickAnswered_) {
        tickAnswered_ = true;
        asked_.fill(false);
        keys.resync();
    }
    const auto key = size_t(code);
    if (!asked_[key]) {
        asked_[key] = true;
        const bool pressedSince = keys.presses(code) != seen_[key];
        seen_[key] = keys.presses(code);
        answer_[key] = int16_t((keys.isDownForPolls(code) ? 0x8000 : 0) | (pressedSince ? 1 : 0));
    }
    return answer_[key];
}
