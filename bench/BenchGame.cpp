/*
 * Sets up what the benchmarks share. The game's embedded media are written once into a temporary
 * folder that lasts for the whole run, and every media path in the shared state is pointed at that
 * folder. A new game or title screen first resets the forms, shared state, keys and random source,
 * then shows its window and makes it the foreground override. mediaReady and soundReady turn a
 * medium that did not open, or a silent device, into a skipped benchmark with its reason.
 * showAtScale places a window on the screen of a given scale factor and checks its client area in
 * device pixels.
 */
#include "bench/BenchGame.h"

#include "forms/Form.h"
#include "game/frmScorchvale.h"
#include "media/Sound.h"
#include "platform/AppFolder.h"
#include "platform/Foreground.h"
#include "platform/KeyState.h"
#include "platform/Mci.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "screens/frmMainForm.h"
#include "shell/MediaTable.h"
#include "shell/ff.h"
#include "state/DefaultKeys.h"
#include "state/modSCV.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {
// The folder with the media, written once per run; empty when there are no media.
const QString& mediaFolder() {
    // The static folder keeps the written files until the program ends. Once it exists, later
    // calls return the stored path at once, so a failed write is never retried and keeps returning
    // empty.
    static std::unique_ptr<QTemporaryDir> folder;
    static QString path;
    if (folder)
        return path;
    folder = std::make_unique<QTemporaryDir>();
    ff& start = FormRegistry::get<ff>();
    for (const MediaEntry& entry : MediaTable()) {
        const QString file = folder->path() + '/' + QLatin1String(entry.file);
        // Stops at the first medium that was not written, leaving the path empty so that callers
        // see no media.
        if (start.ResToFile(file, entry.resource, QStringLiteral("CUSTOM"), true) !=
            ff::ResToFileResult::Written)
            return path;
    }
    path = folder->path();
    return path;
}

// Forms go before the shared state is replaced. Default key bindings are set last, into the fresh
// state, because the reset would otherwise wipe them.
void freshState() {
    Form::destroyAll();
    modSCV = SharedState{};
    KeyState::instance().releaseAll();
    Random::setSource({});
    Random::restart();
    setDefaultKeyBindings(modSCV);
}

void fail(benchmark::State& state, const QString& why) {
    state.SkipWithError(qPrintable(why));
}
} // namespace

bool useGameMedia() {
    const QString& folder = mediaFolder();
    if (folder.isEmpty())
        return false;
    AppFolder::setOverride(QFile::encodeName(folder));
    for (const MediaEntry& entry : MediaTable())
        entry.path(modSCV) = folder + '/' + QLatin1String(entry.file);
    return true;
}

bool soundReady(benchmark::State& state, const Sound& sound) {
    // A device that did not open answers no status.
    if (sound.Status().isEmpty()) {
        fail(state, QStringLiteral("%1 could not be opened").arg(sound.FileName()));
        return false;
    }
    if (!Mci::instance().audible()) {
        fail(state, QStringLiteral("no sound device opened: the media would play silently"));
        return false;
    }
    return true;
}

bool mediaReady(benchmark::State& state) {
    if (!useGameMedia()) {
        fail(state, QStringLiteral("the game's media could not be written out"));
        return false;
    }
    for (const MediaEntry& entry : MediaTable()) {
        const Sound& sound = entry.sound(modSCV);
        // Entries with no file name are not in use and are not checked.
        if (!sound.FileName().isEmpty() && !soundReady(state, sound))
            return false;
    }
    return true;
}

frmScorchvale& newGame(bool withMedia) {
    freshState();
    // The result is ignored here. Without media the paths stay empty, and a benchmark learns of it
    // through mediaReady.
    if (withMedia)
        useGameMedia();
    auto& game = frmScorchvale::instance();
    game.show();
    Foreground::setOverride(game.window());
    return game;
}

frmMainForm& openTitle() {
    freshState();
    useGameMedia();
    auto& title = frmMainForm::instance();
    title.show();
    Foreground::setOverride(title.window());
    return title;
}

bool showAtScale(benchmark::State& state, Form& form, double scale, QSize pixels) {
    QWidget* window = form.window();
    QScreen* screen = nullptr;
    // Takes the last screen whose ratio equals the scale exactly, so a scale with no such screen
    // fails below.
    for (QScreen* candidate : QGuiApplication::screens())
        if (candidate->devicePixelRatio() == scale)
            screen = candidate;
    if (!window || !screen) {
        fail(state, QStringLiteral("no screen at scale factor %1").arg(scale));
        return false;
    }
    window->windowHandle()->setScreen(screen);
    window->move(screen->geometry().topLeft());
    // The client size in logical pixels. For example, 1920 x 1080 at scale 2 gives 960 x 540.
    const QSize client(static_cast<int>(std::lround(pixels.width() / scale)),
                       static_cast<int>(std::lround(pixels.height() / scale)));
    // Adds the difference between the wanted and the current client size to the window, so the
    // frame keeps its own size.
    window->resize(window->size() + client - QSize(form.clientWidth(), form.clientHeight()));
    // Lets the screen change and the resize take effect before the client area is measured.
    QApplication::processEvents();
    // Back in device pixels. Rounding, or a size the window did not take, makes this differ from
    // the request.
    const QSize shown(
        static_cast<int>(std::lround(form.clientWidth() * window->devicePixelRatio())),
        static_cast<int>(std::lround(form.clientHeight() * window->devicePixelRatio())));
    if (shown != pixels) {
        fail(state, QStringLiteral("the client area shows %1 x %2 pixels, not %3 x %4")
                        .arg(shown.width())
                        .arg(shown.height())
                        .arg(pixels.width())
                        .arg(pixels.height()));
        return false;
    }
    return true;
}

void paintNow(Form& form) {
    // Delivers the pending update request now, instead of whenever the event loop reaches it.
    QCoreApplication::sendPostedEvents(form.window(), QEvent::UpdateRequest);
}
