#include "core/shell/gamepad.h"

namespace {
bool padInstalled = false;
}

void installGamepad() {
  if (install_joystick(JOY_TYPE_AUTODETECT) != 0) return;
  if (num_joysticks == 0) {
    remove_joystick();
    return;
  }
  padInstalled = true;
}

pad_state padFrom(const JOYSTICK_INFO& joystick) {
  pad_state pad = {};
  for (int s = 0; s < joystick.num_sticks; ++s) {
    const JOYSTICK_STICK_INFO& stick = joystick.stick[s];
    if (stick.num_axis < 2) continue;
    pad.holds[WALK_LEFT] |= stick.axis[0].d1 != 0;
    pad.holds[WALK_RIGHT] |= stick.axis[0].d2 != 0;
    pad.holds[CLIMB] |= stick.axis[1].d1 != 0;
    pad.holds[CROUCH] |= stick.axis[1].d2 != 0;
  }
  for (const pad_button& b : PAD_BUTTONS)
    if (b.button < joystick.num_buttons) pad.holds[b.action] |= joystick.button[b.button].b != 0;
  return pad;
}

pad_state readGamepad() {
  if (!padInstalled) return pad_state{};
  poll_joystick();
  return padFrom(joy[0]);
}

bool padHeldAny() {
  const pad_state pad = readGamepad();
  for (bool held : pad.holds)
    if (held) return true;
  return false;
}
