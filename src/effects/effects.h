// Every atmospheric effect kind, for the code that builds, places and runs them all.
#pragma once
#include "effects/fire.h"
#include "effects/flash.h"
#include "effects/fog.h"
#include "effects/shower.h"
#include "effects/thunder.h"
#include "effects/water.h"
