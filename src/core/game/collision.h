// The collision passes: they only register events; each object reacts in its next update.
#pragma once

// The six passes in their order: one step of a frame of play.
void Collision();

// The hero against the items of the chests and vases, the shield item and the key.
void collisionPlayerBonus();
void collisionShildBullets();
void collisionWeaponEnemies();
void collisionMagicEnemies();
void collisionPlayerEnemies();
void collisionPlayerBullets();
