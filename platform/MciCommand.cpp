/*
 * Splits a command text into a verb, a device name and lower-case argument words, using the open
 * devices' names to tell where a name holding blanks ends. The interpreter calls parse() once for
 * each text and list of open devices. kind() then maps the verb to an MciVerb, and numberAfter()
 * reads the number after a keyword.
 */
#include "platform/MciCommand.h"

#include <cmath>

namespace {
// The longest of `names` that `rest` starts with, followed by its end or a blank.
qsizetype matchingNameLength(const QString& rest, const QStringList& names) {
    // Only a longer name can replace the best, so the longest wins: with "music" and "music box"
    // open, "music box mode" gives 9.
    qsizetype best = -1;
    for (const QString& name : names) {
        if (name.isEmpty() || name.size() <= best || !rest.startsWith(name, Qt::CaseInsensitive))
            continue;
        // The name must end at a blank or at the text's end, so "a.wav" does not match "a.wavx
        // mode".
        if (rest.size() == name.size() || rest[name.size()] == ' ')
            best = name.size();
    }
    return best;
}
} // namespace

std::optional<MciCommand> MciCommand::parse(const QString& text, const QStringList& openDevices) {
    // Only the ends are trimmed; inner blanks stay, since they may belong to a name.
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(' ');
    MciCommand command;
    command.verb = trimmed.left(blank < 0 ? trimmed.size() : blank).toLower();
    if (command.verb.isEmpty())
        return std::nullopt;
    // Everything after the verb's one blank: a name may itself start with a blank.
    QString rest = blank < 0 ? QString() : trimmed.mid(blank + 1);

    if (command.verb == "open") {
        static const QString waitWord = QStringLiteral(" wait");
        // A rest ending in " wait", or one that is just "wait", sets the flag. chop removes those
        // five characters, or all four of a bare "wait": "a.wav wait" leaves "a.wav".
        if (rest.endsWith(waitWord, Qt::CaseInsensitive) ||
            rest.compare("wait", Qt::CaseInsensitive) == 0) {
            command.wait = true;
            rest.chop(rest.size() < waitWord.size() ? rest.size() : waitWord.size());
        }
        command.device = rest;
        return command;
    }

    const qsizetype nameLength = matchingNameLength(rest, openDevices);
    if (nameLength < 0) {
        // No open device: the first word stands for the name the command was meant for.
        const qsizetype end = rest.indexOf(' ');
        command.device = rest.left(end < 0 ? rest.size() : end);
        return command;
    }
    command.device = rest.left(nameLength);
    command.args = rest.mid(nameLength).toLower().split(' ', Qt::SkipEmptyParts);
    // Only a final "wait" counts: "play x wait" sets the flag and leaves no arguments.
    if (!command.args.isEmpty() && command.args.last() == "wait") {
        command.wait = true;
        command.args.removeLast();
    }
    return command;
}

MciVerb MciCommand::kind() const {
    static const std::pair<const char*, MciVerb> verbs[] = {
        {"open", MciVerb::Open},     {"close", MciVerb::Close},   {"play", MciVerb::Play},
        {"seek", MciVerb::Seek},     {"stop", MciVerb::Stop},     {"pause", MciVerb::Pause},
        {"resume", MciVerb::Resume}, {"status", MciVerb::Status}, {"setaudio", MciVerb::SetAudio},
    };
    for (const auto& [text, kind] : verbs)
        if (verb == QLatin1String(text))
            return kind;
    return MciVerb::Unknown;
}

std::optional<double> MciCommand::numberAfter(const QString& keyword) const {
    const qsizetype at = args.indexOf(keyword);
    // A keyword needs a word after it: "from" as the last word gives nothing.
    if (at < 0 || at + 1 >= args.size())
        return std::nullopt;
    bool ok = false;
    const double value = args[at + 1].toDouble(&ok);
    // A word that is no number, or a value that is not finite, gives nothing.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
