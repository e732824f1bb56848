/*
 * Runs every test headless: Qt draws offscreen and SDL plays no sound unless the environment
 * already picks another platform or driver.
 */
#include "forms/GameStyle.h"
#include "forms/MenuKeys.h"
#include "platform/EmbeddedAssets.h"
#include "platform/GameFont.h"
#include <QApplication>
#include <gtest/gtest.h>

// Every test runs headless: no display, no sound card.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("SDL_AUDIODRIVER").isEmpty())
        qputenv("SDL_AUDIODRIVER", "dummy");
    // The platform variables are set first because QApplication reads them when it is built.
    QApplication app(argc, argv);
    registerEmbeddedAssets();
    registerGameFont();
    installGameStyle();
    MenuKeys::installOnApplication();
    QApplication::setApplicationName(QStringLiteral("Scorchvale"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
