// Pausing play: P (or the key chosen for it), the Pause key or the pad's start button stop
// play and show "PAUSED" over the frozen picture; the same keys go on. Losing the window's
// focus pauses too, and play waits for the player to come back and go on himself.
#pragma once

// Display-switch callbacks and the frozen picture; once at start-up.
void installPause();
// Called when the window loses the focus (Allegro's switch-out callback).
void onFocusLost();

bool gamePaused();
// A game left while paused (Escape) leaves the pause with it.
void leavePause();
// The start of a pause when one is asked for; true while play stands.
bool pauseStep();
