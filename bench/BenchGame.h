#pragma once

#include <QSize>
#include <QString>

namespace benchmark {
class State;
}
class Form;
class Sound;
class frmMainForm;
class frmScorchvale;

// What the benchmarks share: the game's media written out once into a folder of their own,
// and windows started the way the game starts them and shown the way the screen shows them.

// Points the application folder and every media path at the game's media, written there on
// the first call. False when this build holds no media.
bool useGameMedia();

// Whether every medium that is in use opened from its file and sounds through the mixer;
// otherwise the benchmark fails with the reason (it would measure a silent game).
bool mediaReady(benchmark::State& state);
// The same for one player.
bool soundReady(benchmark::State& state, const Sound& sound);

// A new game in its window, in front, with its media opened from the real files as the game
// opens them (or with every path empty, `withMedia` false).
frmScorchvale& newGame(bool withMedia = true);

// The title menu, loaded and shown with its media.
frmMainForm& openTitle();

// Moves a window to the screen of the given scale factor and sizes its client area to
// `pixels` of that screen; otherwise the benchmark fails with the reason.
bool showAtScale(benchmark::State& state, Form& form, double scale, QSize pixels);

// The paint the window asked for, as the event loop delivers it: into the backing store, which
// is then flushed to the screen.
void paintNow(Form& form);
