#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;
class QWindow;

// The set of the game's key codes that are down.
using KeySet = std::bitset<256>;

// The keyboard as the game polls it: which keys are down now, and how many presses each key
// has had. Windows read it through a KeyReader of their own (see KeyReader.h), so one window's
// query never uses up a press that another window is about to read.
//
// The real keyboard reaches it through an application-wide event filter, with these rules:
// - a press counts only in a window that polls the keys (marked with markPolling); a press that
//   a message box, a menu, a dialog or an edit field takes is spent there: it is no press for
//   the polls, and while it is held the key is not down for them either, so the Enter that
//   answers a box does not pause the game the box returns to; only a reader that counts the
//   typing of its own window (the name prompt's) sees the presses typed into that window;
// - a held key is one press until it is really released: auto-repeat's presses and releases
//   are not presses and releases, and the repeats of a press that began in one window never
//   reach another window that opened during the hold (no button is pressed by a key that was
//   held when its window appeared, also when the game did not see the key go down: it lost the
//   keyboard in between, or the key was pressed in another program);
// - a key pressed in the game stays down while the display server says it is down, also while
//   another program has the keyboard and after the game gets it back; a key pressed in another
//   program is not seen;
// - no key stays down after its release, whichever window had the keyboard: where the display
//   server can say which keys are down (X11), the state is checked against it whenever a
//   reader looks, and while no window of the game has the keyboard and something waits for a
//   key to change (a timer asleep until then) it is asked every few milliseconds, so a release
//   in another program wakes it at once; elsewhere every key counts as up when the game loses
//   the keyboard, and a key whose window went away at the next change of focus.
class KeyState : public QObject {
    Q_OBJECT
  public:
    static KeyState& instance();

    // The key is down on the keyboard.
    bool isDown(int code) const;
    // The key is down and counts as down for the polls: not held on from a spent press.
    bool isDownForPolls(int code) const;
    // Every press of the key that counted, so far; a reader compares it with what it saw.
    uint32_t presses(int code) const;

    // Feeds the state from the real keyboard: install once on the application.
    void installOnApplication();
    // The game polls the keys while this top-level window has the keyboard.
    static void markPolling(QWidget& window);

    // A press that an edit field of a polling window took (typing) is spent there.
    void spendPress(int code);
    // The presses of the key typed into the edit fields of this window so far, and whether the
    // key is down from such a press.
    uint32_t pressesTypedIn(int code, const QWidget* window) const;
    bool isDownTypedIn(int code, const QWidget* window) const;

    // Brings the state in line with the display server, where there is one: keys it reports
    // up are up. Readers call it before they look; cheap when no key is down.
    void resync();

    // Where the display server is asked which keys are down (an empty function: there is no
    // server to ask; an empty answer: it did not answer this time). A server whose releases
    // are all real sends auto-repeat as presses alone; any other may send a fake release.
    using ServerQuery = std::function<std::optional<KeySet>()>;
    void setServer(ServerQuery query, bool releasesAreReal = false);

    // Test hooks: a press or release in a window that polls the keys.
    void setDown(int code, bool down);
    void tap(int code); // pressed and released again before the next query
    void releaseAll();
    // No window of the game has the keyboard any more: the keys the server has up are up, and
    // the others are watched for their release while something waits for a change (with no
    // server to ask, every key is up).
    void keyboardLost();
    // The watch over the keys held while no window of the game has the keyboard: whether it
    // runs, and one of its looks (tests call it rather than wait).
    bool watchingServer() const { return serverWatch_.isActive(); }
    void watchServer();

    // The code of a Qt key event, 0 when the game knows no such key.
    static int codeOf(const QKeyEvent& event);

  signals:
    // A key went down or up, or a press counted or was spent: a poll may answer otherwise now.
    // Whoever listens waits for that: while anyone does, the release of a key held while
    // another program has the keyboard is looked for at once.
    void changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

  private:
    KeyState();
    // One key event, whichever of its receivers it is seen at.
    struct Delivery {
        const QEvent* event = nullptr;
        int type = 0;
        int key = 0;
        QPointer<QObject> receiver;
        bool eaten = false;
    };
    bool sameDelivery(const QKeyEvent& event, QObject* watched) const;
    // What one key event was, for the state and for the widgets.
    struct Handled {
        bool eaten = false;  // it goes no further
        bool repeat = false; // auto-repeat's, whether or not the toolkit said so
    };
    Handled handleKey(const QKeyEvent& event, QWidget* window, bool pollingWindow);
    // Sends the event on as the repeat it is, so that no button takes it for a press or a
    // release of its own.
    static void deliverAsRepeat(const QKeyEvent& event, QObject* receiver);
    // A menu shortcut is about to act on the key last asked about: false lets it.
    bool shortcutTaken();
    void press(int code, QWidget* window, bool counts);
    void release(int code);
    bool serverSaysDown(int code);
    void focusChanged(QWindow* window);
    // Brings the state in line with the server: up what it has up, and down what it has down,
    // as keys held from before the game had the keyboard.
    void matchServer();
    // The key is down from a press no window of the game saw: no press, and not down for the
    // polls; its repeats and its release press nothing.
    void heldFromBefore(int code);
    // Watches the server while it must: the keyboard away, a key held, and someone waiting.
    void updateServerWatch();

    std::array<bool, 256> down_{};
    std::array<uint32_t, 256> presses_{};
    // The top-level window each held key was pressed in.
    std::array<QPointer<QWidget>, 256> pressWindow_{};
    std::array<bool, 256> pressedInWindow_{}; // false for the test hooks' presses
    std::array<bool, 256> spent_{};           // held on from a press that was spent
    std::array<bool, 256> typed_{};           // the spent press was typed in its window
    // The presses typed into each window that has had any, while the window lives.
    struct TypedIn {
        QPointer<QWidget> window;
        std::array<uint32_t, 256> presses{};
    };
    std::vector<TypedIn> typedIn_;
    int downCount_ = 0;
    // The press counted last, so that an edit field that takes it can give it back.
    int lastCountedCode_ = 0;
    Delivery delivery_;
    // The key the toolkit last tried the shortcuts with, and the window it was pressed in.
    struct ShortcutKey {
        int code = 0;
        QPointer<QWidget> window;
    };
    ShortcutKey shortcutKey_;
    ServerQuery server_;
    bool releasesAreReal_ = false;
    QTimer serverWatch_;
    bool keyboardAway_ = false; // no window of the game has the keyboard
    // Key events and changes of focus seen so far: the server's answer is asked anew after
    // each (see ServerKeyboard).
    uint64_t keyEvents_ = 0;
    bool installed_ = false;
};
