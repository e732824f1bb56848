#include "bench/BenchGame.h"

#include "forms/Form.h"
#include "game/frmScorchvale.h"
#include "platform/AppFolder.h"
#include "platform/Foreground.h"
#include "platform/KeyState.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "screens/frmMainForm.h"
#include "shell/MediaTable.h"
#include "shell/ff.h"
#include "state/DefaultKeys.h"
#include "state/modSCV.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

namespace {
// The folder with the media, written once per run; empty when there are no media.
const QString& mediaFolder() {
    static std::unique_ptr<QTemporaryDir> folder;
    static QString path;
    if (folder)
        return path;
    folder = std::make_unique<QTemporaryDir>();
    ff& start = FormRegistry::get<ff>();
    for (const MediaEntry& entry : MediaTable()) {
        const QString file = folder->path() + '/' + QLatin1String(entry.file);
        if (start.ResToFile(file, entry.resource, QStringLiteral("CUSTOM"), true) !=
            ff::ResToFileResult::Written)
            return path;
    }
    path = folder->path();
    return path;
}

void freshState() {
    Form::destroyAll();
    modSCV = SharedState{};
    KeyState::instance().releaseAll();
    Random::setSource({});
    Random::restart();
    setDefaultKeyBindings(modSCV);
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

frmScorchvale& newGame(bool withMedia) {
    freshState();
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

bool sizeClientArea(Form& form, int width, int height) {
    QWidget* window = form.window();
    if (!window)
        return false;
    const int extraWidth = window->width() - form.clientWidth();
    const int extraHeight = window->height() - form.clientHeight();
    window->resize(width + extraWidth, height + extraHeight);
    QApplication::processEvents();
    return form.clientWidth() == width && form.clientHeight() == height;
}
