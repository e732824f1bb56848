#include "forms/Timer.h"

#include "forms/Form.h"
#include "forms/Label.h"
#include "platform/KeyState.h"
#include "platform/MessageBox.h"

Timer::Timer(Form& owner, int intervalMs, bool enabled, QString tag)
    : owner_(owner), designInterval_(intervalMs), designEnabled_(enabled),
      designTag_(std::move(tag)), interval_(intervalMs), enabled_(enabled), tag_(designTag_) {
    qtimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qtimer_, &QTimer::timeout, [this] { onTimeout(); });
    owner_.registerTimer(*this);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    sync();
}

void Timer::setEnabled(bool enabled) {
    // Presses made while the timer was off were read by others, or by nobody.
    if (enabled && !enabled_)
        keys_.restart();
    enabled_ = enabled;
    wake();
    sync();
}

double Timer::tagValue() const {
    return tagAsNumber(tag_);
}

void Timer::fire() {
    keys_.newTick();
    if (handler_)
        handler_();
}

void Timer::sleepUntilKeysChange() {
    if (asleep_)
        return;
    asleep_ = true;
    keysWake_ =
        QObject::connect(&KeyState::instance(), &KeyState::changed, &qtimer_, [this] { wake(); });
    sync();
}

void Timer::wake() {
    if (!asleep_)
        return;
    asleep_ = false;
    QObject::disconnect(keysWake_);
    sync();
}

void Timer::resetToDesign() {
    interval_ = designInterval_;
    enabled_ = designEnabled_;
    tag_ = designTag_;
    wake();
    sync();
}

void Timer::ownerLoaded(bool loaded) {
    if (loaded && !ownerLoaded_)
        keys_.restart();
    ownerLoaded_ = loaded;
    wake();
    sync();
}

void Timer::sync() {
    const bool run = enabled_ && ownerLoaded_ && interval_ > 0 && !asleep_;
    if (!run) {
        qtimer_.stop();
        return;
    }
    if (!qtimer_.isActive() || qtimer_.interval() != interval_)
        qtimer_.start(interval_);
}

void Timer::onTimeout() {
    if (MsgBox::isOpen())
        return;
    fire();
}
