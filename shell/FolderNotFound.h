#pragma once

// Tells the player, on standard error and in a message box, that the folder of the program
// (where the game keeps its files) cannot be found. The start then stops before it reads or
// writes any file: the game never falls back to another folder.
void tellFolderNotFound();
