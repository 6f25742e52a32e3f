// The intro picture, the title screen and its option menus.
#pragma once

void Intro();
// Returns when the player starts a game, after initGame has set up its first stage.
void Title();
