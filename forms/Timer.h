#pragma once

#include "platform/KeyReader.h"

#include <QString>
#include <QTimer>
#include <functional>

class Form;

// A window's timer: interval, on/off and a small text tag, with design values that come
// back every time its window loads. It ticks only while its window is loaded and enabled,
// and never while a message box is up, so no handler is entered twice: the real timer stops
// when the first box comes up and starts again when the last one goes.
//
// A timer whose handler polls the keyboard reads it through its own reader: every tick is one
// look, and presses count from the moment the timer was last switched on or its window loaded.
class Timer {
  public:
    Timer(Form& owner, int intervalMs, bool enabled, QString tag = QStringLiteral(""));
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    // The tag read as a number, 0 when it holds none.
    double tagValue() const;

    // Runs the handler now, as one tick would (tests fire timers this way).
    void fire();

    // The handler has nothing to do until `signal` of `sender` says that may have changed: the
    // timer stays enabled but wakes the program no more until then, or until it is switched on
    // again or its window loads. A fast timer waiting for something would otherwise wake it a
    // thousand times a second for nothing.
    template <class Sender, class Signal> void sleepUntil(const Sender& sender, Signal signal) {
        fallAsleep(QObject::connect(&sender, signal, &qtimer_, [this] { wake(); }));
    }
    // Asleep until a key goes down or up.
    void sleepUntilKeysChange();
    // The real timer is running: enabled, its window loaded, not asleep and no box up.
    bool ticking() const { return qtimer_.isActive(); }

    // The keyboard as this timer's handler sees it.
    KeyReader& keys() { return keys_; }

    // Called by the owning window.
    void resetToDesign();
    void ownerLoaded(bool loaded);

  private:
    void sync();
    void fallAsleep(QMetaObject::Connection wakeUp);
    void wake();
    Form& owner_;
    int designInterval_;
    bool designEnabled_;
    QString designTag_;
    int interval_;
    bool enabled_;
    QString tag_;
    bool ownerLoaded_ = false;
    bool asleep_ = false;
    QMetaObject::Connection wakeUp_;
    QTimer qtimer_;
    std::function<void()> handler_;
    KeyReader keys_;
};
