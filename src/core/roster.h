// Loading of every resource and creation of every game object, once, at start-up.
#pragma once

void initObjects();
