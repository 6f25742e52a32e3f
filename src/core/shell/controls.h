// The player's keys: which physical key does each action of play, kept in controls.cfg
// next to config.cfg. Play reads the game's own keys (the defaults); the per-frame input
// step (input.h) feeds them from the keys chosen here.
#pragma once

enum control_action { WALK_LEFT, WALK_RIGHT, CLIMB, CROUCH, JUMP, THROW, PAUSE, CONTROL_ACTIONS };

struct control_action_info {
  const char* word;   // its key word in controls.cfg
  const char* label;  // its line on the title's Controls page
  int gameKey;        // the key state entry that play reads for it
};
extern const control_action_info CONTROL_ACTION[CONTROL_ACTIONS];

// The physical key (an Allegro scan code) of every action.
struct controls {
  int key[CONTROL_ACTIONS];
};

// The keys play is written for: each action on its own game key.
controls defaultControls();
// The action that uses `scancode`, or -1.
int actionOnKey(const controls& c, int scancode);
// Puts `action` on `scancode`; refused (false, nothing changed) when another action has it.
bool setControl(controls* c, int action, int scancode);

// The keys of play in use; read from controls.cfg at start-up.
extern controls CONTROLS;
// controls.cfg, or the defaults when it is missing or damaged (never half of each).
controls readControls();
void writeControls(const controls& c);
