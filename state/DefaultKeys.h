#pragma once

struct SharedState;

// The twelve key bindings every run starts with: Space fires, the arrows move, Enter starts
// and pauses; M, N, O, P, Q and Shift are bound but unused.
void setDefaultKeyBindings(SharedState& state);
