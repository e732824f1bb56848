/*
 * Moves the three save slots between the file and the shared state modSCV. fields lists the ten
 * slot arrays in file order, and reading, writing and the empty-slot check all walk that list.
 * saveSlot does a fresh read, then storeProgress, then write, and puts the slot back if the write
 * fails. loadProgress copies a slot into the current game.
 */
#include "screens/SaveFile.h"

#include "platform/AppFolder.h"
#include "platform/PathText.h"
#include "platform/TextFile.h"
#include "state/modSCV.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {
using Slots = std::array<QString, SaveFile::SlotCount>;

// The ten fields of a record in file order.
std::array<Slots*, SaveFile::FieldsPerSlot> fields() {
    auto& s = modSCV;
    return {&s.SaveName,  &s.SaveLevel,   &s.SaveMaxHP,    &s.SaveAttack, &s.SaveDef,
            &s.SaveMoney, &s.SaveGunType, &s.SaveShotType, &s.SaveScore,  &s.SaveLives};
}

// A number field read back, rounded halves to even and kept inside [low, high]. A field that
// holds no number leaves the value as it is.
template <class T> void readNumber(const QString& text, T& value) {
    bool ok = false;
    // Example: " 7.5 " becomes 8 and 2.5 becomes 2. A number past the type's limits becomes the
    // nearest limit. NaN is passed over because clamp cannot order it.
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(number))
        return;
    const double low = std::numeric_limits<T>::min();
    const double high = std::numeric_limits<T>::max();
    value = static_cast<T>(std::clamp(std::nearbyint(number), low, high));
}
} // namespace

QByteArray SaveFile::path() {
    return AppFolder::file("scvsf.txt");
}

FileResult SaveFile::read() {
    FileRead file = SafeFile::read(path(), SafeFile::TextCap);
    if (!file.result)
        return file.result;
    FieldReader reader(std::move(file.bytes));
    const auto record = fields();
    // Field n goes to array n % 10 at slot n / 10, so field 21 is the level of slot 2.
    for (int n = 0; n < SlotCount * FieldsPerSlot && !reader.atEnd(); ++n)
        (*record[static_cast<size_t>(n % FieldsPerSlot)])[static_cast<size_t>(n / FieldsPerSlot)] =
            reader.next();
    // Fields the file never reached keep what memory already held.
    return {};
}

FileResult SaveFile::write(QByteArray* keptAs) {
    LineWriter file;
    const auto record = fields();
    for (int slot = 0; slot < SlotCount; ++slot)
        for (Slots* field : record)
            file.line(LineWriter::field((*field)[static_cast<size_t>(slot)]));
    return file.writeKeeping(path(), keptAs);
}

FileResult SaveFile::saveSlot(int slot, QByteArray* keptAs) {
    const FileResult current = read();
    // A missing file lets the save go ahead. Any other failure returns before the slot is touched.
    if (!current && current.state != FileState::Missing)
        return current;
    const auto i = static_cast<size_t>(slot);
    // The slot's old texts are kept here so a failed write can restore them.
    std::array<QString, FieldsPerSlot> before;
    const auto record = fields();
    for (size_t f = 0; f < record.size(); ++f)
        before[f] = (*record[f])[i];
    storeProgress(slot);
    const FileResult written = write(keptAs);
    // Anything short of replacement restores all ten old texts, so memory matches the file left on
    // disk.
    if (!written.replaced())
        for (size_t f = 0; f < record.size(); ++f)
            (*record[f])[i] = before[f];
    return written;
}

QString SaveFile::describe(const FileResult& result) {
    if (result.state == FileState::TooLargeToWrite)
        return QStringLiteral("the new saved games would be too large to write to the file %1")
            .arg(shownPath(path()));
    return SafeFile::describe(path(), result);
}

bool SaveFile::slotEmpty(int slot) {
    // Any non-empty text, even a blank, makes the slot taken.
    for (Slots* field : fields())
        if (!(*field)[static_cast<size_t>(slot)].isEmpty())
            return false;
    return true;
}

void SaveFile::storeProgress(int slot) {
    auto& s = modSCV;
    const auto i = static_cast<size_t>(slot);
    s.SaveMaxHP[i] = QString::number(s.MaxHP);
    s.SaveAttack[i] = QString::number(s.Attack);
    s.SaveDef[i] = QString::number(s.Def);
    s.SaveScore[i] = QString::number(s.Score);
    s.SaveMoney[i] = QString::number(s.Money);
    s.SaveName[i] = s.PlayerName;
    // Name, shot and gun types are copied as text; the others go through QString::number.
    s.SaveShotType[i] = s.ShotType;
    s.SaveGunType[i] = s.GunType;
    s.SaveLevel[i] = QString::number(s.Level);
    s.SaveLives[i] = QString::number(s.Lives);
}

void SaveFile::loadProgress(int slot) {
    auto& s = modSCV;
    const auto i = static_cast<size_t>(slot);
    readNumber(s.SaveMaxHP[i], s.MaxHP);
    // Set from the MaxHP just read, or the unchanged one when the field holds no number, so a
    // loaded game starts at full health.
    s.HP = s.MaxHP;
    readNumber(s.SaveAttack[i], s.Attack);
    readNumber(s.SaveDef[i], s.Def);
    readNumber(s.SaveScore[i], s.Score);
    readNumber(s.SaveMoney[i], s.Money);
    s.PlayerName = s.SaveName[i];
    s.ShotType = s.SaveShotType[i];
    s.GunType = s.SaveGunType[i];
    readNumber(s.SaveLevel[i], s.Level);
    readNumber(s.SaveLives[i], s.Lives);
}
