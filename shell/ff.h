#pragma once

#include "forms/Form.h"
#include "forms/Timer.h"

#include <QString>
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

    enum class ResToFileResult { Written, FileExists, NoResource, NotWritten };
    // Writes the bytes of resource `ResID` of type `ResType` to the file `FileName`. An
    // existing file is replaced when `overwrite` is set, and left alone otherwise.
    ResToFileResult ResToFile(const QString& FileName, int ResID, const QString& ResType,
                              bool overwrite = false);

  private:
    // Writes the 19 media files; false when any could not be written.
    bool extractMedia();
    // Tells the player, once a run, which media the game could not write or does not hold.
    void tellMediaProblems();

    std::set<QString> unwritableFolders_;
    std::set<QString> missingResources_;
    bool toldMediaProblems_ = false;
};
