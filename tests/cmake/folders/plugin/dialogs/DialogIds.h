#pragma once
// A header of the plug-in's own subfolder.
#include "plugin/Fine.h"
