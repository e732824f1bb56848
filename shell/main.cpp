#include "forms/Form.h"
#include "forms/GameStyle.h"
#include "platform/AppFolder.h"
#include "platform/EmbeddedAssets.h"
#include "platform/GameFont.h"
#include "platform/KeyState.h"
#include "platform/Mci.h"
#include "platform/SafeFile.h"
#include "shell/FolderNotFound.h"
#include "shell/MediaTable.h"
#include "shell/ff.h"
#include "state/modSCV.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    // A write past the file-size limit fails and is told, rather than killing the game.
    SafeFile::ignoreFileSizeSignal();
    // The game's files live in the program's folder and nowhere else.
    const bool folderFound = AppFolder::locate();
    // The sound library loads and the sound device opens while the windows start.
    if (folderFound)
        Mci::instance().openAudioInBackground();
    QApplication app(argc, argv);
    registerEmbeddedAssets();
    installGameStyle();
    QApplication::setApplicationName(QStringLiteral("Scorchvale"));
    if (!folderFound) {
        tellFolderNotFound();
        return 1;
    }
    // The start-up window's watchdog ends the program once no window is open, not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    KeyState::instance().installOnApplication();
    FormRegistry::get<ff>().load(); // shows the title menu
    // The font and the icon come once the title menu is on its way, which needs neither: it
    // prints nothing before its first tick, and every window gets the icon when it is set.
    registerGameFont();
    // Every window of the game carries the bee.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ui/icon.png")));
    const int status = QApplication::exec();
    Form::destroyAll();
    releaseAllMedia(modSCV);
    Mci::instance().shutdown();
    return status;
}
