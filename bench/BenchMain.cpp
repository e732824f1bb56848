#include "bench/SavedRun.h"
#include "bench/YardstickReporter.h"
#include "forms/Form.h"
#include "platform/EmbeddedAssets.h"
#include "platform/GameFont.h"
#include "platform/Mci.h"
#include "shell/MediaTable.h"
#include "state/modSCV.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
// Two screens of 3840 x 2160 pixels side by side, the second at scale factor 2, so that a
// window's frame is shown at both scales in one run. Written into `folder`.
QByteArray twoScreens(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return "offscreen";
    file.write(R"({"screens": [
        {"name": "scale1", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96},
        {"name": "scale2", "x": 3840, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96}]})");
    return "offscreen:configfile=" + QFile::encodeName(path);
}

// The offscreen platform says at every window that it cannot raise windows nor pass on their
// size hints; the windows need neither here.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
} // namespace

int main(int argc, char* argv[]) {
    bool listing = false; // only the names are asked for
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        listing = listing || arg == "--benchmark_list_tests" ||
                  arg == "--benchmark_list_tests=true" || arg == "--benchmark_list_tests=1";
    }
    SavedRun saved = savedRun(argc, argv);
    if (!saved.error.empty()) {
        std::fprintf(stderr, "%s\n", saved.error.c_str());
        return 1;
    }
    QTemporaryDir folder;
    // Headless unless another platform is asked for.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM", twoScreens(folder));
        if (qgetenv("QT_SCREEN_SCALE_FACTORS").isEmpty())
            qputenv("QT_SCREEN_SCALE_FACTORS", "scale1=1;scale2=2");
    }
    if (qgetenv("SDL_AUDIODRIVER").isEmpty())
        qputenv("SDL_AUDIODRIVER", "dummy");
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    registerEmbeddedAssets();
    registerGameFont();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The yardstick first, whatever the filter, so that every figure after it is shown against
    // it; it runs again in its place among the others when the filter takes it, which shows how
    // steady the machine stayed.
    // A file named with --benchmark_out holds the same, ratios and all.
    using Output = YardstickReporter::Output;
    YardstickReporter reporter(
        std::unique_ptr<benchmark::BenchmarkReporter>(benchmark::CreateDefaultDisplayReporter()),
        Output::Display);
    std::unique_ptr<YardstickReporter> file;
    if (saved.format)
        file = std::make_unique<YardstickReporter>(std::move(saved.format),
                                                   Output::FileOpenedEachPass);
    if (!listing)
        benchmark::RunSpecifiedBenchmarks(&reporter, file.get(),
                                          std::string("^") + YardstickReporter::Yardstick + "$");
    reporter.startLastPass();
    if (file)
        file->startLastPass();
    benchmark::RunSpecifiedBenchmarks(&reporter, file.get(), benchmark::GetBenchmarkFilter());
    benchmark::Shutdown();
    // The windows, their media and the sound device go while Qt is still up.
    Form::destroyAll();
    releaseAllMedia(modSCV);
    Mci::instance().shutdown();
    // A benchmark that failed (its media would not open, its window would not take the size it
    // is named for) fails the run.
    return reporter.anyFailed() || (!listing && !reporter.measured()) ? 1 : 0;
}
