// The enemy pass: every enemy's update, then bonuses, vases and moving platforms.
#pragma once

void Enemies();
