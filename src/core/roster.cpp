/*
 * initObjects has an empty body, so calling it changes nothing.
 */
#include "core/roster.h"

void initObjects() {}
