/*
 * Keeps a window's QTimer in step with its settings: each setter stores its value and calls
 * sync(), which runs the real timer only while it is enabled, loaded and awake, has a positive
 * interval and no message box is open. Sleeping holds one wake-up connection; switching on or
 * loading also wakes the timer and restarts the key reader.
 */
#include "forms/Timer.h"

#include "forms/Form.h"
#include "forms/Label.h"
#include "platform/KeyState.h"
#include "platform/MessageBox.h"

Timer::Timer(Form& owner, int intervalMs, bool enabled, QString tag)
    : owner_(owner), designInterval_(intervalMs), designEnabled_(enabled),
      designTag_(std::move(tag)), interval_(intervalMs), enabled_(enabled), tag_(designTag_) {
    qtimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qtimer_, &QTimer::timeout, [this] { fire(); });
    // Giving qtimer_ as the context ends this connection when the timer is destroyed.
    QObject::connect(&MsgBox::notifier(), &MsgBox::Notifier::openChanged, &qtimer_,
                     [this] { sync(); });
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
    const KeyboardLoan::HandlerRuns running(owner_.window());
    if (handler_)
        handler_();
}

void Timer::sleepUntilKeysChange() {
    sleepUntil(KeyState::instance(), &KeyState::changed);
}

void Timer::fallAsleep(QMetaObject::Connection wakeUp) {
    // One reason to wake at a time: the latest.
    QObject::disconnect(wakeUp_);
    wakeUp_ = wakeUp;
    asleep_ = true;
    sync();
}

void Timer::wake() {
    if (!asleep_)
        return;
    asleep_ = false;
    // Dropping the connection keeps a later signal from reaching a timer that is already awake.
    QObject::disconnect(wakeUp_);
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
    const bool run = enabled_ && ownerLoaded_ && interval_ > 0 && !asleep_ && !MsgBox::isOpen();
    if (!run) {
        qtimer_.stop();
        return;
    }
    // Restarting only on a change keeps a running timer's phase, since calling start again would
    // push its next tick back a full interval.
    if (!qtimer_.isActive() || qtimer_.interval() != interval_)
        qtimer_.start(interval_);
}
