// Start-up: the library, the window and every object, once, before the title.
#pragma once

// Reads config.cfg, starts the library and opens the window (a failure ends the program
// with a message), installs the close button, the pause's focus callbacks, the input step
// and the gamepad, reads controls.cfg, then builds every object (initObjects).
void init();
// The library without a display for the headless tools, tests and benchmark: VSCR and the
// library's screen are memory bitmaps, no pacing to the screen, and wait() ticks the clock
// itself as it spins. False when the library does not start.
bool initHeadless();
