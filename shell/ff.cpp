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

    // A kill during an earlier write may have left a temporary file behind.
    SafeFile::removeStrayTemporaries(folder);

    // Every field of the marker that reads "Yes" writes the media once more. A missing marker
    // is a first run too. The marker turns to "No" only once every file has been written, so
    // a start that could not write them all tries again next time. A marker that is not a
    // plain file is not read (nor replaced): it asks for nothing.
    const QString marker = folder + '/' + Marker;
    bool extracted = false;
    bool complete = true;
    FileRead markerFile = SafeFile::read(marker, SafeFile::TextCap);
    if (markerFile.result) {
        FieldReader reader(std::move(markerFile.bytes));
        while (!reader.atEnd()) {
            if (reader.next() == QStringLiteral("Yes")) {
                complete = extractMedia() && complete;
                extracted = true;
            }
        }
    } else if (markerFile.result.state == FileState::Missing) {
        complete = extractMedia();
        extracted = true;
    } else {
        noteRefused(marker, markerFile.result);
    }
    if (extracted && complete) {
        LineWriter writer;
        writer.line(QStringLiteral("No"));
        if (const FileResult written = writer.writeTo(marker); !written) {
            if (written.state == FileState::Unwritable)
                unwritableFolders_.insert(folder);
            else
                noteRefused(marker, written);
        }
    }
    // A media file the game will not play stays silent; the player learns why.
    for (const MediaEntry& entry : MediaTable()) {
        const QString& path = entry.path(s);
        const FileResult media = SafeFile::inspect(path, SafeFile::MediaCap);
        if (media.state == FileState::NotPlain || media.state == FileState::TooLarge)
            noteRefused(path, media);
    }
    tellFileProblems();

    setDefaultKeyBindings(s);

    frmMainForm::instance().show();
}

bool ff::extractMedia() {
    bool all = true;
    for (const MediaEntry& entry : MediaTable()) {
        const QString& path = entry.path(modSCV);
        FileResult written;
        switch (resToFile(path, entry.resource, QStringLiteral("CUSTOM"), true, written)) {
        case ResToFileResult::Written:
            continue;
        case ResToFileResult::NoResource:
            missingResources_.insert(QLatin1String(entry.file));
            break;
        case ResToFileResult::Refused:
            noteRefused(path, written);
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

void ff::noteRefused(const QString& path, const FileResult& result) {
    refusedFiles_.insert(SafeFile::describe(path, result));
}

void ff::tellFileProblems() {
    if (toldFileProblems_ ||
        (unwritableFolders_.empty() && refusedFiles_.empty() && missingResources_.empty()))
        return;
    toldFileProblems_ = true;
    for (const QString& folder : unwritableFolders_)
        std::fprintf(stderr,
                     "Scorchvale: cannot write the music and sound files to the folder %s; the "
                     "game runs without them.\n",
                     qPrintable(folder));
    for (const QString& refused : refusedFiles_)
        std::fprintf(stderr, "Scorchvale: %s; the game leaves it alone.\n", qPrintable(refused));
    if (!missingResources_.empty()) {
        QStringList files(missingResources_.begin(), missingResources_.end());
        std::fprintf(stderr, "Scorchvale: this build holds no %s; those sounds stay silent.\n",
                     qPrintable(files.join(QStringLiteral(", "))));
    }
}

ff::ResToFileResult ff::ResToFile(const QString& FileName, int ResID, const QString& ResType,
                                  bool overwrite) {
    FileResult written;
    return resToFile(FileName, ResID, ResType, overwrite, written);
}

ff::ResToFileResult ff::resToFile(const QString& FileName, int ResID, const QString& ResType,
                                  bool overwrite, FileResult& written) {
    if (QFileInfo(FileName).isFile() && !overwrite)
        return ResToFileResult::FileExists;
    const std::optional<QByteArray> bytes = Resources::read(ResID, ResType);
    if (!bytes)
        return ResToFileResult::NoResource;
    // Written whole and then renamed over the old file, which a failed write leaves in place.
    written = SafeFile::replace(FileName, *bytes, SafeFile::MediaCap);
    switch (written.state) {
    case FileState::Ok:
        return ResToFileResult::Written;
    case FileState::NotPlain:
    case FileState::TooLarge:
        return ResToFileResult::Refused;
    default:
        return ResToFileResult::NotWritten;
    }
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
