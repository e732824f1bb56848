#pragma once

class frmScorchvale;

// The bee: its keys, its states with their tick counts, and its drawing.
namespace Player {
void blinkCount();               // counts the ticks spent blinking
void input(frmScorchvale& game); // pause, the four moves, fire and its release
void draw(frmScorchvale& game);  // the bee by its state, and the state timers
} // namespace Player
