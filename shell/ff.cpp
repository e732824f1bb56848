#include "shell/ff.h"

#include "game/frmScorchvale.h"
#include "keyconfig/frmBSF.h"
#include "platform/AppFolder.h"
#include "platform/Resources.h"
#include "platform/TextFile.h"
#include "platform/VirtualKeys.h"
#include "screens/frmAbout.h"
#include "screens/frmHighScores.h"
#include "screens/frmLoad.h"
#include "screens/frmMainForm.h"
#include "screens/frmName.h"
#include "screens/frmOptions.h"
#include "shell/MediaTable.h"
#include "shop/frmUpgrades.h"
#include "sprites/frmPics.h"
#include "state/DefaultKeys.h"
#include "state/modSCV.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

// The windows the exit watchdog unloads, in its order: first these, then it closes the media
// the windows leave open, then the rest.
namespace {
void unloadWindowsBeforeMedia() {
    frmPics::instance().unload();
    frmMainForm::instance().unload();
    frmBSF::instance().unload();
    frmAbout::instance().unload();
    frmScorchvale::instance().unload();
    frmHighScores::instance().unload();
}

void unloadWindowsAfterMedia() {
    frmOptions::instance().unload();
    frmUpgrades::instance().unload();
    frmLoad::instance().unload();
    frmName::instance().unload();
}
} // namespace

namespace {
// The first-run marker in the application folder.
const QString Marker = QStringLiteral("ws.txt");
} // namespace

ff::ff() : Form(QString(), 1, 1) {
    Timer1.setHandler([this] { Timer1_Timer(); });
}

void ff::Form_Load() {
    SharedState& s = modSCV;
    const QString folder = AppFolder::path();
    for (const MediaEntry& entry : MediaTable())
        entry.path(s) = folder + '/' + QLatin1String(entry.file);

    s.AboutOpen = false;
    s.MainMenuOpen = true;
    s.LoadFormOpen = false;
    s.HighScoresOpen = false;
    s.ButtonConfigOpen = false;
    s.GameOpen = false;
    s.OptionsOpen = false;
    s.NameFormOpen = false;

    // Every field of the marker that reads "Yes" writes the media once more. A missing marker
    // is a first run too. The marker turns to "No" only once every file has been written, so
    // a start that could not write them all tries again next time.
    const QString marker = folder + '/' + Marker;
    bool extracted = false;
    bool complete = true;
    if (std::optional<FieldReader> reader = FieldReader::open(marker)) {
        while (!reader->atEnd()) {
            if (reader->next() == QStringLiteral("Yes")) {
                complete = extractMedia() && complete;
                extracted = true;
            }
        }
    } else if (!QFileInfo::exists(marker)) {
        complete = extractMedia();
        extracted = true;
    }
    if (extracted && complete) {
        LineWriter writer;
        writer.line(QStringLiteral("No"));
        if (!writer.writeTo(marker))
            unwritableFolders_.insert(folder);
    }
    tellMediaProblems();

    setDefaultKeyBindings(s);

    frmMainForm::instance().show();
}

bool ff::extractMedia() {
    bool all = true;
    for (const MediaEntry& entry : MediaTable()) {
        const QString& path = entry.path(modSCV);
        switch (ResToFile(path, entry.resource, QStringLiteral("CUSTOM"), true)) {
        case ResToFileResult::Written:
            continue;
        case ResToFileResult::NoResource:
            missingResources_.insert(QLatin1String(entry.file));
            break;
        case ResToFileResult::FileExists:
        case ResToFileResult::NotWritten:
            unwritableFolders_.insert(QFileInfo(path).absolutePath());
            break;
        }
        all = false;
    }
    return all;
}

void ff::tellMediaProblems() {
    if (toldMediaProblems_ || (unwritableFolders_.empty() && missingResources_.empty()))
        return;
    toldMediaProblems_ = true;
    for (const QString& folder : unwritableFolders_)
        std::fprintf(stderr,
                     "Scorchvale: cannot write the music and sound files to the folder %s; the "
                     "game runs without them.\n",
                     qPrintable(folder));
    if (!missingResources_.empty()) {
        QStringList files(missingResources_.begin(), missingResources_.end());
        std::fprintf(stderr, "Scorchvale: this build holds no %s; those sounds stay silent.\n",
                     qPrintable(files.join(QStringLiteral(", "))));
    }
}

ff::ResToFileResult ff::ResToFile(const QString& FileName, int ResID, const QString& ResType,
                                  bool overwrite) {
    if (QFileInfo(FileName).isFile() && !overwrite)
        return ResToFileResult::FileExists;
    const std::optional<QByteArray> bytes = Resources::read(ResID, ResType);
    if (!bytes)
        return ResToFileResult::NoResource;
    // Written whole and then renamed over the old file, which a failed write leaves in place.
    return writeFileWhole(FileName, *bytes) ? ResToFileResult::Written
                                            : ResToFileResult::NotWritten;
}

void ff::Timer1_Timer() {
    const SharedState& s = modSCV;
    if (s.LoadFormOpen || s.GameOpen || s.MainMenuOpen || s.HighScoresOpen || s.ButtonConfigOpen ||
        s.NameFormOpen || s.AboutOpen || s.OptionsOpen)
        return;
    unloadWindowsBeforeMedia();
    SharedState& m = modSCV;
    for (Sound* sound :
         {&m.SndTitleIntro, &m.SndEnemyShot, &m.SndMenuMove, &m.SndTankShot, &m.SndPlayerShot,
          &m.SndExplosion, &m.SndExtraLife, &m.SndHighScores, &m.SndTitleLoop})
        sound->FileClose();
    unloadWindowsAfterMedia();
    unload();
    QCoreApplication::quit();
}
