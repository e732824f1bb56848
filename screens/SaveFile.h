#pragma once

#include <QString>

// The save file scvsf.txt: three slots of ten fields, read into and written from the slot
// arrays of the shared state.
namespace SaveFile {
constexpr int SlotCount = 3;
constexpr int FieldsPerSlot = 10;

QString path();
// Reads the file field by field into the slot arrays; fields the file lacks keep their
// values, fields beyond the thirtieth are ignored, and a missing file reads as nothing.
void read();
// Writes the three slots whole. False when the file could not be written (it is then left
// as it was).
bool write();
// A slot is empty when all ten of its values are empty.
bool slotEmpty(int slot);
// Copies the current game's progress into a slot.
void storeProgress(int slot);
// Puts a slot's values into the current game.
void loadProgress(int slot);
} // namespace SaveFile
