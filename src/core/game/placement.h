// Stage placement: puts every object in place for the current stage and switches on the
// ones the stage uses. Run at every start and restart of a try.
#pragma once

void placeStage();
