#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The program's embedded resources, read by number and type as the game asks for them:
// type "CUSTOM", numbers 101 to 119, the music and sound effects.
namespace Resources {
// The bytes of resource `number` of type `type` (the type's case does not matter); nothing when
// the program holds no such resource.
std::optional<QByteArray> read(int number, const QString& type);

// Tests hand out small bytes of their own; an empty function restores the embedded ones.
using Source = std::function<std::optional<QByteArray>(int number, const QString& type)>;
void setSource(Source source);
} // namespace Resources
