/*
 * Draws the roster's enemies; the arrays must be filled first, as slots are not tested for null.
 */
#include "enemies/roster.h"

void drawEnemies(int scrollX, int scrollY) {
  draw_order::forEach([=](auto& kind) {
    for (auto* e : kind) e->drawSprite(scrollX, scrollY);
  });
}
