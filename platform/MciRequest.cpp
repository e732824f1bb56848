/*
 * Builds a request from a parsed command by copying its verb, device and wait flag, then checking
 * the words after the device against what each verb accepts and reading its numbers or status
 * item.
 */
#include "platform/MciRequest.h"

MciRequest MciRequest::of(const MciCommand& command) {
    MciRequest request;
    request.verb = command.kind();
    request.device = command.device;
    request.wait = command.wait;
    const QStringList& args = command.args;
    switch (request.verb) {
    case MciVerb::Unknown:
    case MciVerb::Open:
        request.wellFormed = true;
        break;
    case MciVerb::Close:
    case MciVerb::Stop:
    case MciVerb::Pause:
    case MciVerb::Resume:
        // These verbs take no words at all, so "stop" alone is well formed and "stop now" is not.
        request.wellFormed = args.isEmpty();
        break;
    case MciVerb::Play: {
        // Keyword and number pairs: "from" and "to", each optional.
        request.wellFormed = true;
        // Words are read in pairs of keyword and number. "from 10 to" has three words, so at i = 2
        // the number is missing and the request is not well formed.
        for (qsizetype i = 0; i < args.size(); i += 2)
            if ((args[i] != "from" && args[i] != "to") || i + 1 >= args.size())
                request.wellFormed = false;
        if (command.has(QStringLiteral("from")))
            request.from = command.numberAfter(QStringLiteral("from")).value_or(-1);
        if (command.has(QStringLiteral("to")))
            request.to = command.numberAfter(QStringLiteral("to")).value_or(-1);
        break;
    }
    case MciVerb::Seek:
        request.to = command.numberAfter(QStringLiteral("to"));
        // It must have exactly two words with a number after "to"; when there is no number, `to`
        // stays empty and the request is ill formed.
        request.wellFormed = args.size() == 2 && request.to;
        break;
    case MciVerb::Status:
        // It must have exactly one word naming one of the three items; anything else leaves
        // Item::None and the request ill formed.
        if (args.size() == 1) {
            const QString& item = args.first();
            request.item = item == "mode"       ? Item::Mode
                           : item == "length"   ? Item::Length
                           : item == "position" ? Item::Position
                                                : Item::None;
        }
        request.wellFormed = request.item != Item::None;
        break;
    case MciVerb::SetAudio:
        request.to = command.numberAfter(QStringLiteral("to"));
        request.wellFormed =
            args.size() == 3 && args[0] == "volume" && args[1] == "to" && request.to;
        break;
    }
    return request;
}
