#pragma once

#include "Tune.h"

// The game's music: two title pieces and ten background tracks of three moods.
namespace soundgen {

Tune titleTheme();   // heroic title fanfare and theme
Tune titleReprise(); // the title theme again, quiet and wistful, in the minor

Tune stingerSquadron(); // action
Tune sunlitMeadow();    // calm
Tune ironColumn();      // tension
Tune skySkirmish();     // action
Tune eveningFields();   // calm
Tune hiveRush();        // action, the track a game starts with
Tune tankLine();        // tension
Tune honeyDash();       // action, the fastest
Tune nightPatrol();     // calm
Tune lastStand();       // tension

} // namespace soundgen
