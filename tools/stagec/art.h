// The stage pictures, drawn by code in the manner of 16-bit era pixel art: three or four
// shades per material, light from the upper left, dark outlines on open edges.
#pragma once
#include <string>

#include "common/image.h"
#include "source.h"
#include "terrain.h"

namespace stagec {

using common::CLEAR;
using common::colour;
using common::image;

// Index of a name in the catalogues, -1 when unknown.
int materialIndex(const std::string& name);
int decoIndex(const std::string& name);
int backIndex(const std::string& name);

// The main layer (behind the sprites) and the top layer (over them), full stage size.
void drawStage(const stage_source& s, const terrain& t, image& main, image& top);
// The half-speed back layer, as wide and high as the main one.
image drawBack(const stage_source& s, int w, int h);

// Still water: its two colours and how far above its drawn line the water effect of play
// may reach (the effect bobs 2 pixels up). The checker knows water by these colours.
constexpr colour WATER_DEEP = 0x061a2e, WATER_LIGHT = 0x2a6a9a;
constexpr int WATER_BOB = 2;
// The still water's colour at column x, d pixels below its line.
colour waterColour(int x, int d);

// Small drawing helpers shared with the moving-platform sheet.
uint32_t hash2(int x, int y);
colour mix(colour a, colour b, int percent);
void outline(image& img, int x0, int y0, int x1, int y1, colour dark);

}  // namespace stagec
