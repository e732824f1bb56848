#pragma once

class frmScorchvale;

// The game window's load: opens the game's sounds, starts track 6 and gives every game
// value its new-game value.
void startNewGame(frmScorchvale& game);
