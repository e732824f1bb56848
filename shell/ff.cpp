#include "shell/ff.h"

#include "game/frmScorchvale.h"
#include "keyconfig/frmBSF.h"
#include "platform/AppFolder.h"
#include "platform/PathText.h"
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

ff::ff() : Form(QString(), 1, 1) {
    Timer1.setHandler([this] { Timer1_Timer(); });
}

void ff::Form_Load() {
    SharedState& s = modSCV;
    // The paths carry the folder's bytes whole, whatever they are (see PathText.h).
    const QByteArray folder = AppFolder::path();
    for (const MediaEntry& entry : MediaTable())
        entry.path(s) = pathText(AppFolder::file(entry.file));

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

    // A field of the marker that reads "Yes" writes the media. Another "Yes" would write the
    // very same files again, so they are written once a start, however many the marker holds.
    // A missing marker is a first run too. The marker turns to "No" only once every file has
    // been written, so a start that could not write them all tries again next time. A marker
    // that is not a plain file is not read (nor replaced): it asks for nothing.
    const QByteArray marker = AppFolder::file("ws.txt");
    bool extracted = false;
    bool complete = true;
    FileRead markerFile = SafeFile::read(marker, SafeFile::TextCap);
    if (markerFile.result) {
        FieldReader reader(std::move(markerFile.bytes));
        while (!reader.atEnd() && !extracted) {
            if (reader.next() == QStringLiteral("Yes")) {
                complete = extractMedia();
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
        // Every media file is written by now: a failure here is the marker's alone.
        if (const FileResult written = writer.writeTo(marker); !written) {
            if (written.state == FileState::Unwritable)
                unwrittenMarker_ = SafeFile::describe(marker, written);
            else
                noteRefused(marker, written);
        }
    }
    // A media file the game will not play stays silent; the player learns why.
    for (const MediaEntry& entry : MediaTable()) {
        const QByteArray path = pathBytes(entry.path(s));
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
        const ResToFileResult result =
            resToFile(path, entry.resource, QStringLiteral("CUSTOM"), true, written);
        if (written.mayNotLast())
            unsyncedFolders_.emplace(folderOfPath(pathBytes(path)), written);
        switch (result) {
        case ResToFileResult::Written:
            continue;
        case ResToFileResult::NoResource:
            missingResources_.insert(QLatin1String(entry.file));
            break;
        case ResToFileResult::Refused:
            noteRefused(pathBytes(path), written);
            break;
        case ResToFileResult::FileExists:
        case ResToFileResult::NotWritten:
            unwritableFolders_.emplace(folderOfPath(pathBytes(path)), written.error);
            break;
        }
        all = false;
    }
    return all;
}

void ff::noteRefused(const QByteArray& path, const FileResult& result) {
    (result.mayNotLast() ? unsyncedFiles_ : refusedFiles_).insert(SafeFile::describe(path, result));
}

void ff::tellFileProblems() {
    if (toldFileProblems_ ||
        (unwritableFolders_.empty() && unwrittenMarker_.isEmpty() && refusedFiles_.empty() &&
         unsyncedFolders_.empty() && unsyncedFiles_.empty() && missingResources_.empty()))
        return;
    toldFileProblems_ = true;
    for (const auto& [folder, error] : unwritableFolders_) {
        const QString why = error ? QStringLiteral(" (%1)").arg(SafeFile::reason(error)) : "";
        std::fprintf(stderr,
                     "Scorchvale: cannot write the music and sound files to the folder %s%s; "
                     "the game runs without them.\n",
                     qPrintable(shownPath(folder)), qPrintable(why));
    }
    if (!unwrittenMarker_.isEmpty())
        std::fprintf(stderr,
                     "Scorchvale: the music and sound files were written, but not the first-run "
                     "marker: %s; the next start writes them again.\n",
                     qPrintable(unwrittenMarker_));
    for (const QString& refused : refusedFiles_)
        std::fprintf(stderr, "Scorchvale: %s; the game leaves it alone.\n", qPrintable(refused));
    for (const auto& [folder, written] : unsyncedFolders_) {
        const QString why =
            written.state == FileState::FolderUnopened
                ? QStringLiteral("the folder could not be opened to make them last (%1)")
                      .arg(SafeFile::folderReason(written.error))
                : QStringLiteral("the disk reported an error making them last (%1)")
                      .arg(SafeFile::reason(written.error));
        std::fprintf(stderr,
                     "Scorchvale: the music and sound files were written to the folder %s, but "
                     "%s.\n",
                     qPrintable(shownPath(folder)), qPrintable(why));
    }
    for (const QString& unsynced : unsyncedFiles_)
        std::fprintf(stderr, "Scorchvale: %s.\n", qPrintable(unsynced));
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
    const QByteArray path = pathBytes(FileName);
    const FileState existing = SafeFile::inspect(path, SafeFile::MediaCap).state;
    if ((existing == FileState::Ok || existing == FileState::TooLarge) && !overwrite)
        return ResToFileResult::FileExists;
    const std::optional<QByteArray> bytes = Resources::read(ResID, ResType);
    if (!bytes)
        return ResToFileResult::NoResource;
    // Written whole and then renamed over the old file, which a failed write leaves in place.
    written = SafeFile::replace(path, *bytes, SafeFile::MediaCap);
    switch (written.state) {
    case FileState::Ok:
    case FileState::Unsynced: // in place: the sound plays, the player is told it may not last
    case FileState::FolderUnopened:
        return ResToFileResult::Written;
    case FileState::NotPlain:
    case FileState::TooLarge:
    case FileState::TooLargeToWrite:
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
