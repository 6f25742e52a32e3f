// Screenshots: F12 on any screen saves the picture as a PNG in the screenshot folder
// (paths.h), under the first free number, so that none is ever overwritten. A picture that
// cannot be saved is said on standard error and, for a moment, over the picture.
#pragma once
#include <allegro.h>

#include <string>

// The path written, or an empty string when the picture could not be saved.
std::string saveScreenshot(BITMAP* picture);
// Draws "SCREENSHOT NOT SAVED" over `picture` for the frames after a failed save.
void drawScreenshotNote(BITMAP* picture);
