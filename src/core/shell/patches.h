// The instruments of the library's software synthesiser: the patch list that allegro.cfg
// names ([sound] patches) and the Gravis patch files it lists beside it. An instrument
// whose file is missing or damaged only falls silent, so the game plays on, but says so.
#pragma once
#include <string>
#include <vector>

// Each patch file of the list (or the list itself) that is missing or damaged, with why; a
// list that does not end as the sound generator ends it was cut short.
std::vector<std::string> unusablePatches(const std::string& list);
// Why one patch file cannot be played ("is missing", "is not a regular file", ...), or ""
// when it is whole.
std::string patchFault(const std::string& file);
// Says once on standard error which instrument files the songs will play without.
void reportUnusablePatches();
