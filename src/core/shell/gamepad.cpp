#include "core/shell/gamepad.h"

#include <cstdio>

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

namespace {

// The axis leans to its low side (left, up) or its high side (right, down). The library's
// own halves of an analogue axis start a quarter of the way out, which a worn stick
// reaches at rest.
bool leansLow(const JOYSTICK_STICK_INFO& stick, const JOYSTICK_AXIS_INFO& axis) {
  return (stick.flags & JOYFLAG_ANALOGUE) ? axis.pos <= -PAD_DEAD_ZONE : axis.d1 != 0;
}
bool leansHigh(const JOYSTICK_STICK_INFO& stick, const JOYSTICK_AXIS_INFO& axis) {
  return (stick.flags & JOYFLAG_ANALOGUE) ? axis.pos >= PAD_DEAD_ZONE : axis.d2 != 0;
}

}  // namespace

pad_state padFrom(const JOYSTICK_INFO& joystick) {
  pad_state pad = {};
  for (int s = 0; s < joystick.num_sticks; ++s) {
    const JOYSTICK_STICK_INFO& stick = joystick.stick[s];
    if (stick.num_axis < 2) continue;
    pad.holds[WALK_LEFT] |= leansLow(stick, stick.axis[0]);
    pad.holds[WALK_RIGHT] |= leansHigh(stick, stick.axis[0]);
    pad.holds[CLIMB] |= leansLow(stick, stick.axis[1]);
    pad.holds[CROUCH] |= leansHigh(stick, stick.axis[1]);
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

void padInputName(int action, char* out, int size) {
  static const char* const STICK[] = {"pad <", "pad >", "pad ^", "pad v"};
  if (action >= WALK_LEFT && action <= CROUCH) {
    snprintf(out, size, "%s", STICK[action - WALK_LEFT]);
    return;
  }
  snprintf(out, size, "%s", "");
  for (const pad_button& b : PAD_BUTTONS)
    if (b.action == action) snprintf(out, size, "pad %d", b.button + 1);
}
