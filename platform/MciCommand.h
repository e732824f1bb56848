#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The verbs the interpreter knows.
enum class MciVerb { Unknown, Open, Close, Play, Seek, Stop, Pause, Resume, Status, SetAudio };

// One command text taken apart: "<verb> <device name> <keywords and numbers>".
// A device name may hold blanks (a folder with a blank in its path), so the name is found by
// what surrounds it: for "open" it is everything between the verb and an ending " wait"; for
// the other verbs it is the longest open device's name that the text continues with.
struct MciCommand {
    QString verb;      // lower case
    QString device;    // as spelled in the command (for "open", the file to open)
    QStringList args;  // the words after the name, lower case
    bool wait = false; // the command ended in "wait"

    // Nothing when the text has no verb.
    static std::optional<MciCommand> parse(const QString& text, const QStringList& openDevices);

    MciVerb kind() const;
    // The number after `keyword` in the arguments ("from 100" gives 100), if any.
    std::optional<double> numberAfter(const QString& keyword) const;
    bool has(const QString& keyword) const { return args.contains(keyword); }
};
