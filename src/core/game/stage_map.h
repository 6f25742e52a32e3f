// The stage map picture, drawn by the art generator and shown before every try: where each
// stage's landmark stands on it, and the mark that the screen puts on the coming stage.
// Without Allegro, so that the generator reads the same numbers.
#pragma once
#include "core/base/data_files.h"
#include "core/game/stages.h"

namespace stage_map {

constexpr int WIDTH = data_files::pictures::STAGE_MAP.w, HEIGHT = data_files::pictures::STAGE_MAP.h;

// The foot of a landmark on the picture and how tall it stands; its seal and name stand
// below the foot.
struct landmark {
  int x, y, height;
};
constexpr landmark LANDMARKS[STAGES] = {{70, 150, 30}, {210, 100, 42}, {352, 150, 52}, {492, 104, 62}, {630, 120, 62}};

// The mark: its arrow's tip, at the bottom centre, points down at the top of the landmark.
constexpr int MARK_W = data_files::pictures::STAGE_MARK.w, MARK_H = data_files::pictures::STAGE_MARK.h, MARK_GAP = 2;

}  // namespace stage_map
