#pragma once

#include "platform/KeyboardLoan.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <typeindex>
#include <vector>

class Label;
class QMenuBar;
class QPainter;
class Timer;
class FormCanvas;

// A window of the game: loaded, shown, hidden and unloaded by name from anywhere.
// The object itself (the window's own variables) lives for the whole run; its Qt widgets
// exist only while it is loaded, and its timers and labels come back with their design values
// at every load.
class Form {
  public:
    Form(QString caption, int clientWidth, int clientHeight);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    bool loaded() const { return loaded_; }
    // Loads the window when it is not loaded (its load handler runs); otherwise nothing.
    void load();
    // Unloads a loaded window (its unload handler runs); otherwise nothing.
    void unload();
    // Shows the window, loading it first when needed.
    void show();
    void hide();
    bool visible() const;
    // A menu of the window's menu bar, or one such a menu opened, is open.
    bool menuOpen() const;

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The client area, where the window draws (nullptr while not loaded).
    QWidget* canvas() const;
    // The top-level window (nullptr while not loaded).
    QWidget* window() const { return window_; }
    int clientWidth() const;
    int clientHeight() const;
    // The window state as the desktop has it, read from the window itself, so a state that
    // the window's frame set counts too: 0 normal, 1 minimised, 2 maximised (full screen
    // counts as maximised).
    int WindowState() const;
    void setWindowState(int state);
    // Normal becomes maximised; any other state becomes normal.
    void toggleWindowState();
    bool maximised() const { return WindowState() == 2; }
    void setMaximised(bool maximised) { setWindowState(maximised ? 2 : 0); }

    // Unloads every window and forgets every default instance: the end of the program, and
    // a clean start between tests.
    static void destroyAll();

    void registerTimer(Timer& timer) { timers_.push_back(&timer); }
    void registerLabel(Label& label) { labels_.push_back(&label); }
    // Every label of the window, in the order they were made.
    const std::vector<Label*>& labels() const { return labels_; }

    // Events of the window, for the subclasses.
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // Runs every time show() is called on a loaded window.
    virtual void Form_Shown() {}
    virtual void Form_Click(int /*x*/, int /*y*/) {}
    // Windows whose labels act as buttons name the one at a point, from 0 (NoLabelButton:
    // none there). Their Form_Click comes when the mouse button is let go over the label it
    // was pressed on, as a push button acts; any other window's comes with the press.
    static constexpr int NoLabelButton = -1;
    virtual bool hasLabelButtons() const { return false; }
    virtual int labelButtonAt(int /*x*/, int /*y*/) const { return NoLabelButton; }
    virtual void Form_GotFocus() {}
    virtual void Form_LostFocus() {}
    virtual void Form_KeyUp(int /*code*/) {}
    // The window was minimised, maximised or made normal, by the game or by its frame.
    virtual void Form_WindowStateChanged() {}
    virtual void paint(QPainter& /*painter*/) {}

  protected:
    // Builds the window's menu bar and child controls; called at each load.
    virtual void buildControls(QWidget& /*canvas*/) {}
    virtual void buildMenuBar(QMenuBar& /*bar*/) {}
    virtual bool hasMenuBar() const { return false; }
    // Whether the player may resize the window (else the client area keeps its size).
    virtual bool resizable() const { return false; }
    // Hidden helper windows (the start-up window, the sprite store) have no Qt window at all.
    virtual bool hasWindow() const { return true; }
    // Windows whose ticks poll the keyboard; keys pressed in any other window (dialogs, the
    // shop, message boxes) are spent there and are no presses for the polls.
    virtual bool readsKeys() const { return false; }
    // Whether the window opens centred on the screen, or where the desktop places new windows.
    virtual bool opensCentred() const { return true; }
    // Dialogs give the keyboard back to the window that had it when they opened, once they
    // close while they have it.
    virtual bool givesKeyboardBack() const { return false; }
    void redraw();

  private:
    friend class FormRegistry;
    void createWindow();
    // Hides the window; a dialog that had the keyboard gives it back.
    void hideWindow();
    QString designCaption_;
    QString caption_;
    int designWidth_;
    int designHeight_;
    bool loaded_ = false;
    // Where the window stood before the game maximised it, for a desktop without a window
    // manager, which would not put it back.
    QRect normalGeometry_;
    QPointer<QWidget> window_;
    QPointer<FormCanvas> canvas_;
    KeyboardLoan keyboard_;
    std::vector<Timer*> timers_;
    std::vector<Label*> labels_;
};

// The one default instance of each window, created on first use.
class FormRegistry {
  public:
    template <class T> static T& get() {
        auto& slot = find(std::type_index(typeid(T)));
        if (!slot)
            slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }
    static void destroyAll();

  private:
    static std::unique_ptr<Form>& find(std::type_index type);
};
