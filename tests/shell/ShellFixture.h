#pragma once

#include "forms/Form.h"
#include "platform/AppFolder.h"
#include "platform/Resources.h"
#include "shell/MediaTable.h"
#include "tests/media/AudioFixture.h"

#include <map>

// The start-up tests hand out small media of their own for the embedded ones, count how often
// each is read, and keep their files in the temporary application folder.
class ShellTest : public MediaTest {
  protected:
    void SetUp() override {
        MediaTest::SetUp();
        Resources::setSource([this](int number, const QString& type) -> std::optional<QByteArray> {
            if (type != "CUSTOM" || !resources.contains(number))
                return std::nullopt;
            ++reads[number];
            return resources[number];
        });
        for (const MediaEntry& entry : MediaTable())
            resources[entry.resource] = QByteArray(entry.file).endsWith(".wav")
                                            ? tinyWav(40 + entry.resource - 100)
                                            : tinyMp3(2 + entry.resource - 100);
    }
    void TearDown() override {
        Resources::setSource({});
        MediaTest::TearDown();
    }
    // A first start again: no window, no sound open, nothing read, an empty folder.
    void startAfresh() {
        Form::destroyAll();
        Mci::instance().shutdown();
        reads.clear();
        QDir(appFolder()).removeRecursively();
        QDir().mkpath(appFolder());
    }
    QString marker() const { return appFolder() + "/ws.txt"; }
    QByteArray readFile(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // How many times the whole set of media was written.
    int extractions() const {
        int fewest = reads.empty() ? 0 : reads.begin()->second;
        for (const auto& [number, count] : reads)
            fewest = std::min(fewest, count);
        return reads.size() == resources.size() ? fewest : 0;
    }
    std::map<int, QByteArray> resources;
    std::map<int, int> reads;
};
