#pragma once

#include <QImage>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

class Form;

// What the display server does with a window's backing store after each flush: it reads the
// whole image into the screen, on a core of its own. The window's next paint then writes into
// memory another core has just read, which costs several times what writing into memory of
// its own does: a benchmark of the paint that leaves the reading out under-reads the window.
// While a reader lives, the calling thread stays on the core it is on and the reader runs on
// another one, so the two never share a core (the system would otherwise often wake the reader
// on the caller's core, and the figures would jump between the two cases).
class ScreenReader {
  public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Copies the window's backing store into the screen on the reader's thread, as after the
    // flush of its last paint; returns when it is done.
    void read(const Form& form);

  private:
    void serve();
    cpu_set_t callerCores_; // where the calling thread could run before
    std::mutex mutex_;
    std::condition_variable changed_;
    const QImage* pending_ = nullptr;
    bool quit_ = false;
    std::vector<uint32_t> screen_;
    std::thread thread_;
};
