/*
 * Gives one reader its own view of the shared KeyState, keeping each key's counted presses and
 * typed presses as it last saw them. The first query of a tick resyncs the state, and each key's
 * answer is worked out once and cached until newTick.
 */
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
    startTypingFrom(typingWindow_ ? typingWindow_() : nullptr);
    tickAnswered_ = false;
}

void KeyReader::startTypingFrom(QWidget* window) {
    const KeyState& keys = KeyState::instance();
    typedWindow_ = window;
    for (int code = 0; code < vk::Count; ++code)
        seenTyped_[size_t(code)] = keys.pressesTypedIn(code, window);
}

int16_t KeyReader::query(int code) {
    if (code < 0 || code >= vk::Count)
        return 0;
    KeyState& keys = KeyState::instance();
    QWidget* const typing = typingWindow_ ? typingWindow_() : nullptr;
    if (!tickAnswered_) {
        tickAnswered_ = true;
        asked_.fill(false);
        // Brings KeyState in line with the display server, so a key released unseen is not
        // reported down for the whole tick.
        keys.resync();
        // A window made anew has had no typing yet.
        if (typing != typedWindow_)
            startTypingFrom(typing);
    }
    const auto key = size_t(code);
    if (!asked_[key]) {
        asked_[key] = true;
        const uint32_t typed = keys.pressesTypedIn(code, typedWindow_);
        // A change in either count is a press since the last look: seen 3 and now 4 sets
        // PressedSince, and a key still down gives DownNow | PressedSince, 0x8001.
        const bool pressedSince = keys.presses(code) != seen_[key] || typed != seenTyped_[key];
        seen_[key] = keys.presses(code);
        seenTyped_[key] = typed;
        const bool down = keys.isDownForPolls(code) || keys.isDownTypedIn(code, typedWindow_);
        answer_[key] = int16_t((down ? DownNow : 0) | (pressedSince ? PressedSince : 0));
    }
    return answer_[key];
}
