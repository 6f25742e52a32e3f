/*
 * Fades a fog band by its screen position and turns it one column on each placement while it
 * shows; animSFX sets the alpha that placeSFX and drawSFX then test.
 */
#include "effects/fog.h"

#include "core/base/data_files.h"

fog::fog(int startX, int startY, BITMAP* out, int shared, fog*)
    : sfx(startX, startY, out, shared), band(data_files::pictures::FOG) {
  resetSFX(true);
  // Ticked like the others' but never read.
  createTimers({3, 200});
}

void fog::resetSFX(bool on) {
  resetPlace(on);
  alpha = 0;
}

// Judged from where the last frame drew the band.
void fog::animSFX() {
  if (!enabled) return;
  const int w = band.picture->w;
  alpha = 0;
  if (screenX <= 0) alpha = -screenX;
  // The right edge, w + screenX, governs the fade out: at 550 alpha is 180, at 460 it is 90 and at
  // 370 it is 0.
  if (screenX <= 550 - w) alpha = w + screenX - 370;
  if (alpha < 0) alpha = 0;
  if (alpha > MAX_ALPHA) alpha = MAX_ALPHA;
}

void fog::placeSFX(int scrollX, int scrollY) {
  if (!enabled) return;
  placeOnScreen(scrollX, scrollY);
  if (alpha > 0) band.rotateLeft();
}

void fog::drawSFX(int, int) const {
  if (!enabled || alpha <= 0) return;
  beginTranslucent(alpha);
  draw_trans_sprite(outBitmap, band.picture, screenX, screenY);
  endTranslucent();
}
