#include "core/shell/pause.h"

#include <allegro.h>

#include "core/shell/display.h"
#include "core/shell/frame_input.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/shell/assists.h"

namespace {

// Digital voices of the library's mixer: play_sample never hands out more.
const int MAX_VOICES = 256;

volatile bool focusLost = false;
bool paused = false;
int pausedAt = 0;
BITMAP* frozen = nullptr;
bool stoppedVoice[MAX_VOICES];

void stopSoundEffects() {
  for (int v = 0; v < MAX_VOICES; ++v) {
    stoppedVoice[v] = voice_check(v) && voice_get_position(v) >= 0;
    if (stoppedVoice[v]) voice_stop(v);
  }
}

void resumeSoundEffects() {
  for (int v = 0; v < MAX_VOICES; ++v)
    if (stoppedVoice[v]) voice_start(v);
}

bool pauseKeyPressed() {
  const bool chosen = keyPressedOnce(KEY_P);
  const bool pauseKey = keyPressedOnce(KEY_PAUSE);
  return chosen || pauseKey;
}

void beginPause() {
  paused = true;
  focusLost = false;
  pausedAt = playClock();
  blit(VSCR, frozen, 0, 0, 0, 0, G_RESX, G_RESY);
  midi_pause();
  stopSoundEffects();
}

void endPause() {
  paused = false;
  // The stage clock counts milliseconds: the time stood still is not play time.
  TIME_MS += playClock() - pausedAt;
  midi_resume();
  resumeSoundEffects();
}

void drawPauseScreen() {
  blit(frozen, VSCR, 0, 0, 0, 0, G_RESX, G_RESY);
  const int x = G_RESX / 2, y = G_RESY / 2 - 4;
  rectfill(VSCR, x - 40, y - 6, x + 39, y + 13, makecol32(0, 0, 0));
  textout_centre_ex(VSCR, font, "PAUSED", x, y, makecol32(255, 255, 0), -1);
  if (ASSISTS.any()) textout_centre_ex(VSCR, font, assistMark(ASSISTS).c_str(), x, y + 20, assistMarkColour(), -1);
  showFrame(MFPS);
}

void switchedOut() { onFocusLost(); }
END_OF_FUNCTION(switchedOut)

// Back before a frame of play has seen the loss (it happened in a menu, say): nothing to
// pause for.
void switchedIn() { focusLost = false; }
END_OF_FUNCTION(switchedIn)

}  // namespace

void installPause() {
  if (!frozen) frozen = create_bitmap_ex(32, G_RESX, G_RESY);
  LOCK_VARIABLE(focusLost);
  LOCK_FUNCTION(switchedOut);
  LOCK_FUNCTION(switchedIn);
  // Play goes on in the background only as far as noticing that it must pause.
  set_display_switch_mode(SWITCH_BACKGROUND);
  set_display_switch_callback(SWITCH_OUT, switchedOut);
  set_display_switch_callback(SWITCH_IN, switchedIn);
}

void onFocusLost() { focusLost = true; }

bool gamePaused() { return paused; }

void leavePause() {
  if (paused) endPause();
}

bool pauseStep() {
  const bool toggle = pauseKeyPressed();
  if (!paused && (toggle || focusLost)) {
    beginPause();
  } else if (paused && toggle) {
    endPause();
    return true;
  }
  if (paused) drawPauseScreen();
  return paused;
}
