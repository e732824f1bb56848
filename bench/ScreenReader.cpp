/*
 * Copies a window's backing-store image on a helper thread, with the caller and that thread pinned
 * to different cores. read hands over a pointer to the image under the mutex and waits until serve
 * has copied it and cleared the pointer. The destructor sets quit, wakes the thread, joins it and
 * restores the caller's former cores.
 */
#include "bench/ScreenReader.h"

#include "forms/Form.h"

#include <QBackingStore>
#include <QWidget>
#include <cstring>
#include <pthread.h>

namespace {
cpu_set_t onlyCore(int core) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    return set;
}
} // namespace

// thread_ is declared last, so the mutex, condition, pending_ and quit_ already exist when serve
// starts.
ScreenReader::ScreenReader() : thread_([this] { serve(); }) {
    CPU_ZERO(&callerCores_);
    sched_getaffinity(0, sizeof callerCores_, &callerCores_);
    const int here = sched_getcpu();
    // With no current core, or only one allowed core, nothing is pinned.
    if (here < 0 || CPU_COUNT(&callerCores_) < 2)
        return;
    int there = here;
    // Takes the next allowed core after this one, wrapping round. For example, here 3 with {0,3,5}
    // gives 5, and with {0,3} gives 0.
    do
        there = (there + 1) % CPU_SETSIZE;
    while (!CPU_ISSET(there, &callerCores_));
    const cpu_set_t caller = onlyCore(here);
    const cpu_set_t reader = onlyCore(there);
    sched_setaffinity(0, sizeof caller, &caller);
    pthread_setaffinity_np(thread_.native_handle(), sizeof reader, &reader);
}

ScreenReader::~ScreenReader() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
    if (CPU_COUNT(&callerCores_) > 0)
        sched_setaffinity(0, sizeof callerCores_, &callerCores_);
}

void ScreenReader::read(const Form& form) {
    QWidget* window = form.window();
    QPaintDevice* store =
        window && window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
    if (!store || store->devType() != QInternal::Image)
        return;
    std::unique_lock lock(mutex_);
    pending_ = static_cast<const QImage*>(store);
    changed_.notify_all();
    // Waits until serve has cleared pending_, so the image is no longer read once this returns.
    changed_.wait(lock, [this] { return pending_ == nullptr; });
}

void ScreenReader::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || pending_ != nullptr; });
        if (quit_)
            return;
        const QImage& image = *pending_;
        const size_t bytes = static_cast<size_t>(image.sizeInBytes());
        screen_.resize(bytes / sizeof(uint32_t));
        std::memcpy(screen_.data(), image.constBits(), bytes);
        // Clearing the pointer and notifying releases the waiting read.
        pending_ = nullptr;
        changed_.notify_all();
    }
}
