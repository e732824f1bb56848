// artgen: draws the game's sprites, masks, backdrops and window pictures.
//
//   artgen <assets-dir>          writes sprites/, ui/ and contact-sheet.png
//   artgen --check <assets-dir>  verifies what is there against the box table
#include "Art.h"
#include "Tools.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

namespace {

int usage() {
    std::fprintf(stderr, "usage: artgen <assets-dir> | artgen --check <assets-dir>\n");
    return 2;
}

void loadFonts() {
    const QDir fonts("/usr/share/fonts/truetype/dejavu");
    for (const QString& file : fonts.entryList({"DejaVu*.ttf"}))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

ArtSet drawEverything() {
    ArtSet set;
    addBees(set);
    addExplosion(set);
    addEnemyTanks(set);
    addBigTank(set);
    addEnemyShots(set);
    addGunShots(set);
    addSkies(set);
    addLands(set);
    addLogo(set);
    addWindowPictures(set);
    addPlatePictures(set);
    addIcon(set);
    return set;
}

} // namespace

int main(int argc, char** argv) {
    // Unless the caller chose a platform, Qt runs offscreen, so artgen works with no display; the
    // variable has to be set before QGuiApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // mid(1) drops the program name, leaving only the user's arguments.
    const QStringList args = app.arguments().mid(1);

    // The check path runs before any font loading or drawing, and it exits with 0 when no problems
    // are found and 1 otherwise.
    if (args.size() == 2 && args[0] == "--check") {
        const int problems = checkAssets(args[1]);
        if (problems == 0)
            std::printf("artgen: every box, frame and mask pair checks out\n");
        else
            std::fprintf(stderr, "artgen: %d problem(s)\n", problems);
        return problems == 0 ? 0 : 1;
    }
    // Anything but exactly one argument that does not start with a dash, including an unknown
    // flag, prints the usage and exits with 2.
    if (args.size() != 1 || args[0].startsWith("-"))
        return usage();

    // Fonts are added before drawing because the shop title is set in DejaVu Sans; an absent
    // directory simply lists no files.
    loadFonts();
    const ArtSet set = drawEverything();
    QString error;
    if (!writeArtSet(set, args[0], &error)) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return 1;
    }
    // The sheet is drawn from the in-memory set only after the art files are written, so a write
    // error stops before it.
    const QString sheet = QDir(args[0]).filePath("contact-sheet.png");
    if (!contactSheet(set).save(sheet, "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(sheet));
        return 1;
    }
    std::printf("artgen: wrote %s\n", qPrintable(QDir(args[0]).absolutePath()));
    return 0;
}
