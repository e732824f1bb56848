#pragma once

#include "platform/SafeFile.h"

#include <QString>

// The save file scvsf.txt: three slots of ten fields, read into and written from the slot
// arrays of the shared state.
namespace SaveFile {
constexpr int SlotCount = 3;
constexpr int FieldsPerSlot = 10;

QByteArray path();
// Reads the file field by field into the slot arrays; fields the file lacks keep their
// values, fields beyond the thirtieth are ignored (a save keeps them in a copy), and a
// missing file reads as nothing. A file that cannot be read (see SafeFile::read) changes
// nothing; the result says why.
FileResult read();
// Writes the three slots whole. A file that is not as the game writes it (slots added by hand,
// say) is first kept as it was beside it, and `keptAs` names that copy
// (LineWriter::writeKeeping). On failure the file is left as it was.
FileResult write(QByteArray* keptAs = nullptr);
// Saves the current game in a slot: the file is read afresh, so the other slots give back
// what it holds, and written whole (write). A file that cannot be read is never written over.
// On failure the slot keeps its old values in memory too; once the new file is in place (also
// when the disk could not make it last) the slot holds the new ones.
FileResult saveSlot(int slot, QByteArray* keptAs = nullptr);
// What became of a read or a write of the save file, in a few plain words (SafeFile::describe):
// new saved games too large to write are told as such, never as the file that was read.
QString describe(const FileResult& result);
// A slot is empty when all ten of its values are empty.
bool slotEmpty(int slot);
// Copies the current game's progress into a slot.
void storeProgress(int slot);
// Puts a slot's values into the current game.
void loadProgress(int slot);
} // namespace SaveFile
