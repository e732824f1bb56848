#include "forms/Form.h"
#include "forms/GameStyle.h"
#include "forms/MenuKeys.h"
#include "platform/AppFolder.h"
#include "platform/EmbeddedAssets.h"
#include "platform/GameFont.h"
#include "platform/KeyState.h"
#include "platform/KeyboardKeeper.h"
#include "platform/Mci.h"
#include "platform/SafeFile.h"
#include "platform/WhenOnScreen.h"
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
    QApplication app(argc, argv);
    registerEmbeddedAssets();
    installGameStyle();
    MenuKeys::installOnApplication();
    QApplication::setApplicationName(QStringLiteral("Scorchvale"));
    if (!folderFound) {
        tellFolderNotFound();
        return 1;
    }
    // The start-up window's watchdog ends the program once no window is open, not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    KeyState::instance().installOnApplication();
    KeyboardKeeper::instance().installOnApplication();
    // The sound library, and the forty libraries it brings, load on a thread of their own once
    // the title menu is on the screen: loaded sooner, they would hold up the loading of the
    // window's own. Until then the title music keeps its time silently; it then plays from its
    // start.
    Mci::instance().deferAudio();
    WhenOnScreen openSound(std::chrono::seconds(1),
                           [] { Mci::instance().openAudioInBackground(); });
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
