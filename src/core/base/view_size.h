// The game's picture: everything of play is drawn on a VIEW_W x VIEW_H memory bitmap (VSCR),
// which the display scales to the window. The stage compiler measures stages in screens of
// this size and the art generator draws the full-screen pictures at it.
#pragma once

constexpr int VIEW_W = 384, VIEW_H = 224;
