// The window's close button: the library's callback only raises a flag, and the game
// thread ends the process at its next wait or frame copy.
#pragma once

void installCloseButton();
void quitIfCloseRequested();
