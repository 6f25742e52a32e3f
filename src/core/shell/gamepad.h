// The gamepad, through Allegro's joystick driver when one is plugged in at start-up. Its
// stick or pad and three buttons hold the actions of play (controls.h); the input step
// feeds them into the game's keys, so play and the menus answer to it.
#pragma once
#include <allegro.h>

#include "core/shell/controls.h"

struct pad_state {
  bool holds[CONTROL_ACTIONS];
};

// No joystick: nothing is installed and nothing is said.
void installGamepad();
// How far an analogue stick must lean (of the library's 128) before it counts: a worn
// stick that rests a little off its centre walks nobody anywhere.
const int PAD_DEAD_ZONE = 48;

// The actions that a joystick's state holds: the first two axes of every stick walk, climb
// and crouch (an analogue one past the dead zone, a digital one by its halves); the
// buttons of PAD_BUTTONS jump, throw and pause.
pad_state padFrom(const JOYSTICK_INFO& joystick);
// The first joystick's actions now (none held without one).
pad_state readGamepad();
// Whether the pad holds any action now: "press any key" counts it as a key.
bool padHeldAny();

struct pad_button {
  int button;
  control_action action;
};
const int PAD_BUTTON_COUNT = 3;
// A, B and Start of the usual pads' order under Linux.
const pad_button PAD_BUTTONS[PAD_BUTTON_COUNT] = {{0, JUMP}, {1, THROW}, {7, PAUSE}};

// What of the pad holds `action`, as the Controls page shows it ("pad <", "pad 1").
void padInputName(int action, char* out, int size);
