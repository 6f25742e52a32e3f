// The collision passes: they only register events; each object reacts in its next update.
#pragma once

void collisionShildBullets();
void collisionWeaponEnemies();
void collisionMagicEnemies();
void collisionPlayerEnemies();
void collisionPlayerBullets();
