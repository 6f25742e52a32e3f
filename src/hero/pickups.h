// The pick-up pass: the hero against bonuses, the shield item and the key.
#pragma once

void collisionPlayerBonus();
