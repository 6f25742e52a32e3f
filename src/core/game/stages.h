// What the stage flow knows of each stage: where a try starts, its clock, its checkpoint
// and its camera rule.
#pragma once

#include "core/base/stage_count.h"

struct clock_time {
  int min, sec;
};

struct stage_rules {
  int startX, startY;
  clock_time startTime;
  int checkpointX;  // the checkpoint is passed when the hero's x is above this
  int restartX, restartY;
  clock_time restartTime;     // a try that starts after the checkpoint
  clock_time checkpointTime;  // set once when the checkpoint is passed
  int holdViewUntilX;         // the view stays at the stage's bottom up to this x; -1: never
};

extern const stage_rules STAGE_RULES[STAGES];
