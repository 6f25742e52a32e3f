/*
 * Runs the placing, drawing and bullet passes over the enemy kinds in one shared order.
 */
#include "enemies/roster.h"

void placeEnemiesOnScreen(int scrollX, int scrollY) {
  draw_order::forEach([=](auto& kind) {
    for (auto* e : kind) e->place(scrollX, scrollY);
  });
}

// Later kinds are painted over earlier ones.
void drawEnemies(int scrollX, int scrollY) {
  draw_order::forEach([=](const auto& kind) {
    for (const auto* e : kind) e->drawSprite(scrollX, scrollY);
  });
}

void moveEnemyBullets() {
  draw_order::forEach([](auto& kind) {
    for (auto* e : kind) e->moveBullets();
  });
}
