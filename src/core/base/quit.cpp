/*
 * Links the close button's callback to a polled exit through one flag, never cleared once set.
 */
#include "core/base/quit.h"

#include <allegro.h>

#include <cstdlib>

namespace {
volatile bool closeRequested = false;
void onCloseButton() { closeRequested = true; }
}  // namespace

void installCloseButton() { set_close_button_callback(onCloseButton); }

void quitIfCloseRequested() {
  if (closeRequested) exit(0);
}
