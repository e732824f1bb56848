#include "forms/Form.h"
#include "platform/EmbeddedAssets.h"
#include "platform/GameFont.h"
#include "platform/Mci.h"
#include "shell/MediaTable.h"
#include "state/modSCV.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("SDL_AUDIODRIVER").isEmpty())
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    registerEmbeddedAssets();
    registerGameFont();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows, their media and the sound device go while Qt is still up.
    Form::destroyAll();
    releaseAllMedia(modSCV);
    Mci::instance().shutdown();
    return 0;
}
