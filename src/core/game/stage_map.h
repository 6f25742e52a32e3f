// The stage map picture, drawn by the art generator and shown before every try: where each
// stage's landmark stands on it, and the mark that the screen puts on the coming stage.
// Without Allegro, so that the generator reads the same numbers.
#pragma once
#include "core/game/stages.h"

namespace stage_map {

constexpr int WIDTH = 704, HEIGHT = 224;

// The foot of a landmark on the picture and how tall it stands; its seal and name stand
// below the foot.
struct landmark {
  int x, y, height;
};
constexpr landmark LANDMARKS[STAGES] = {{70, 150, 30}, {210, 100, 42}, {352, 150, 52}, {492, 104, 62}, {630, 120, 62}};

// The mark: its arrow's tip, at the bottom centre, points down at the top of the landmark.
constexpr int MARK_W = 18, MARK_H = 30, MARK_GAP = 2;

}  // namespace stage_map
