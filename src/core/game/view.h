// The view of play: the drawing layers, back to front, and the scroll of the tile layers.
#pragma once

// The drawing step of a frame: every layer whose switch is on.
void drawLayers();
void layer_back();
void layer_0();
void layer_1();
void layer_s();
void layer_h();
void layer_OSD(int);
// The three tile layers follow the hero.
void Scroll();
