#include "bench/ScreenReader.h"

#include "forms/Form.h"

#include <QBackingStore>
#include <QWidget>
#include <cstring>

ScreenReader::ScreenReader() : thread_([this] { serve(); }) {}

ScreenReader::~ScreenReader() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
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
        pending_ = nullptr;
        changed_.notify_all();
    }
}
