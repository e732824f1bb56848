#pragma once

class Form;
class frmMainForm;
class frmScorchvale;

// What the benchmarks share: the game's media written out once into a folder of their own,
// and windows started the way the game starts them.

// Points the application folder and every media path at the game's media, written there on
// the first call. False when this build holds no media.
bool useGameMedia();

// A new game in its window, in front, with its media opened from the real files as the game
// opens them (or with every path empty, `withMedia` false).
frmScorchvale& newGame(bool withMedia = true);

// The title menu, loaded and shown with its media.
frmMainForm& openTitle();

// Sizes a window's client area; false when the platform would not.
bool sizeClientArea(Form& form, int width, int height);
