#include "enemies/collision.h"

void collisionShildBullets() {}
void collisionWeaponEnemies() {}
void collisionMagicEnemies() {}
void collisionPlayerEnemies() {}
void collisionPlayerBullets() {}
