#include "forms/Form.h"

#include "forms/FormCanvas.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "forms/WindowLoads.h"
#include "platform/KeyState.h"
#include "platform/KeyboardKeeper.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <map>

Form::Form(QString caption, int clientWidth, int clientHeight)
    : designCaption_(caption), caption_(std::move(caption)), designWidth_(clientWidth),
      designHeight_(clientHeight) {}

Form::~Form() {
    if (window_)
        delete window_.data();
}

void Form::load() {
    if (loaded_)
        return;
    loaded_ = true;
    caption_ = designCaption_;
    for (Timer* timer : timers_)
        timer->resetToDesign();
    for (Label* label : labels_)
        label->resetToDesign();
    if (hasWindow())
        createWindow();
    {
        const KeyboardLoan::HandlerRuns running(window_);
        Form_Load();
    }
    // A handler may have unloaded the window again.
    if (!loaded_)
        return;
    for (Timer* timer : timers_)
        timer->ownerLoaded(true);
    emit WindowLoads::instance().loaded();
}

void Form::unload() {
    if (!loaded_)
        return;
    Form_Unload();
    loaded_ = false;
    for (Timer* timer : timers_)
        timer->ownerLoaded(false);
    if (window_) {
        // The unload may come from inside one of the window's own event handlers.
        hideWindow();
        window_->deleteLater();
        window_ = nullptr;
        canvas_ = nullptr;
    }
}

void Form::show() {
    load();
    if (!loaded_ || !window_)
        return;
    if (!window_->isVisible()) {
        if (givesKeyboardBack())
            keyboard_.lend();
        window_->show();
        window_->raise();
        window_->activateWindow();
    }
    Form_Shown();
}

void Form::hide() {
    if (window_)
        hideWindow();
}

void Form::hideWindow() {
    // Only a dialog that has the keyboard gives it away: closed while another window has it,
    // it leaves the keyboard where it is.
    const bool hadKeyboard = window_->isActiveWindow();
    window_->hide();
    if (hadKeyboard)
        keyboard_.giveBack();
    KeyboardKeeper::instance().lookSoon();
}

bool Form::visible() const {
    return window_ && window_->isVisible();
}

bool Form::menuOpen() const {
    // A menu's parent is the menu bar or the menu that opened it, so the parents of an open
    // menu of this window lead back to it.
    if (!window_)
        return false;
    for (const QWidget* popup = QApplication::activePopupWidget(); popup;
         popup = popup->parentWidget())
        if (popup == window_)
            return true;
    return false;
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    if (window_)
        window_->setWindowTitle(caption);
}

QWidget* Form::canvas() const {
    return canvas_;
}

int Form::clientWidth() const {
    return canvas_ ? canvas_->width() : designWidth_;
}

int Form::clientHeight() const {
    return canvas_ ? canvas_->height() : designHeight_;
}

int Form::WindowState() const {
    if (!window_)
        return 0;
    const Qt::WindowStates state = window_->windowState();
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return state & Qt::WindowMinimized ? 1 : 0;
}

void Form::setWindowState(int state) {
    const int current = WindowState();
    if (!window_ || state == current)
        return;
    if (state == 2) {
        if (current == 0)
            normalGeometry_ = window_->geometry();
        // The geometry is set as well, so the window fills the screen also where no window
        // manager carries out the maximise.
        if (const QScreen* screen = window_->screen())
            window_->setGeometry(screen->availableGeometry());
        window_->showMaximized();
    } else if (state == 1) {
        window_->showMinimized();
    } else {
        window_->showNormal();
        if (normalGeometry_.isValid())
            window_->setGeometry(normalGeometry_);
        normalGeometry_ = QRect();
    }
}

void Form::toggleWindowState() {
    setWindowState(WindowState() == 0 ? 2 : 0);
}

void Form::redraw() {
    if (canvas_)
        canvas_->update();
}

void Form::createWindow() {
    auto* window = new FormWindow(*this); // owned by window_ until unload deletes it
    window->setWindowTitle(caption_);
    if (readsKeys())
        KeyState::markPolling(*window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (hasMenuBar()) {
        auto* bar = new QMenuBar(window);
        buildMenuBar(*bar);
        layout->setMenuBar(bar);
    }
    auto* canvas = new FormCanvas(*this, window);
    canvas->setMinimumSize(resizable() ? QSize(1, 1) : QSize(designWidth_, designHeight_));
    canvas->resize(designWidth_, designHeight_);
    layout->addWidget(canvas);
    buildControls(*canvas);
    window->resize(window->sizeHint().expandedTo(QSize(designWidth_, designHeight_)));
    if (!resizable())
        window->setFixedSize(window->sizeHint());
    else
        window->resize(designWidth_,
                       designHeight_ +
                           (layout->menuBar() ? layout->menuBar()->sizeHint().height() : 0));
    // A window that is not centred is left unplaced, so the desktop puts it where it puts
    // new windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && opensCentred()) {
        QRect frame(QPoint(0, 0), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window_ = window;
    canvas_ = canvas;
    normalGeometry_ = QRect();
}

void Form::destroyAll() {
    FormRegistry::destroyAll();
}

namespace {
std::map<std::type_index, std::unique_ptr<Form>>& defaultInstances() {
    static std::map<std::type_index, std::unique_ptr<Form>> forms;
    return forms;
}
} // namespace

std::unique_ptr<Form>& FormRegistry::find(std::type_index type) {
    return defaultInstances()[type];
}

void FormRegistry::destroyAll() {
    auto& forms = defaultInstances();
    for (auto& [type, form] : forms)
        if (form)
            form->unload();
    forms.clear();
    // Windows unloaded above are deleted later; let that happen while Qt is still up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
