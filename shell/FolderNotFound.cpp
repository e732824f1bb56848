/*
 * Reports a missing program folder twice: as a prefixed line on standard error, then in a message
 * box with a single Ok button.
 */
#include "shell/FolderNotFound.h"

#include "platform/MessageBox.h"

#include <QString>
#include <cstdio>

void tellFolderNotFound() {
    const QString text =
        QStringLiteral("The game cannot find the folder it was started from, where it keeps its "
                       "high scores, saved games and sounds. It stops without reading or "
                       "writing any file.");
    std::fprintf(stderr, "Scorchvale: %s\n", qPrintable(text));
    MsgBox::show({text, QString(), MsgBox::Buttons::Ok, MsgBox::Icon::None, 1});
}
