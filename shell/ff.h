#pragma once

#include "forms/Form.h"
#include "forms/Timer.h"
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <set>

// The start-up window, never shown. Its load prepares what every other window takes for
// granted (media paths, window flags, the media files on a first run, the key bindings) and
// shows the title menu; it then stays loaded to the end, watching for the moment no window is
// open any more, when it closes everything and ends the program.
class ff : public Form {
  public:
    ff();

    void Form_Load() override;

    // The exit watchdog, every 100 ms.
    void Timer1_Timer();
    Timer Timer1{*this, 100, true};

    enum class ResToFileResult { Written, FileExists, NoResource, NotWritten, Refused };
    // Writes the bytes of resource `ResID` of type `ResType` to the file `FileName`, whole or
    // not at all. An existing file is replaced when `overwrite` is set, and left alone
    // otherwise; a link or a special file of that name is never replaced (Refused).
    ResToFileResult ResToFile(const QString& FileName, int ResID, const QString& ResType,
                              bool overwrite = false);

  private:
    ResToFileResult resToFile(const QString& FileName, int ResID, const QString& ResType,
                              bool overwrite, FileResult& written);
    // Writes the 19 media files; false when any could not be written.
    bool extractMedia();
    // Notes a name the game will not use: a link, a special file, a file too large.
    // A file written but maybe not lasting is noted too.
    void noteRefused(const QByteArray& path, const FileResult& result);
    // Tells the player, once a run, which files the game could not write, will not use or
    // does not hold. The start-up window never shows, so it tells standard error.
    void tellFileProblems();

    // Each folder with the first error met there.
    std::map<QByteArray, int> unwritableFolders_;
    std::map<QByteArray, FileResult> unsyncedFolders_; // media written, but maybe not lasting
    QString unwrittenMarker_;         // why, when the media were written but the marker was not
    std::set<QString> refusedFiles_;  // their descriptions
    std::set<QString> unsyncedFiles_; // theirs too
    std::set<QString> missingResources_;
    bool toldFileProblems_ = false;
};
