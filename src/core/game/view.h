// The view of play: the drawing layers, back to front, and the scroll of the tile layers.
// Drawing only draws: what the objects work out from the view (screen positions, the
// contact flags of their frames, the riding platforms' ride, the effects' motion) is placed
// before it, and the enemies' bullets fly on after it, so that a layer switched off changes
// nothing of play.
#pragma once

// Before drawing: every object of every layer, in the layers' order, whatever the switches.
void placeForDrawing();
// The drawing step of a frame: every layer whose switch is on.
void drawLayers();
// After drawing: the enemies' bullets fly on from where they were drawn.
void afterDrawing();
void layer_back();
void layer_0();
void layer_1();
void layer_s();
void layer_h();
void layer_OSD(int);
// The three tile layers follow the hero.
void Scroll();
