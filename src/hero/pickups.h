// Picking up: the hero against bonuses, the shield item and the key; and the release of a
// chest's bonus when a weapon or the magic breaks it.
#pragma once

class player;
class bonus;
class mobile;

// The pass over the given objects: the chest items, the vase slots (each even slot a vase,
// the odd slot after it its content), the shield item and the key.
void pickUpBonuses(player& hero, bonus* const* items, int nItems, bonus* const* vases, int nVases, bonus& shieldItem,
                   bonus& key);

// A strike on a chest (the striking weapon or magic sprite has been told already): the chest
// counts it, and the strike that breaks it places its container 10 pixels above it, holding
// the bonus the hero's state asks for.
void strikeChest(mobile& chest, bonus& container, const player& hero);
