#pragma once
// The host view library reaching into the plot: the rule must refuse it.
#include "host/tree/CVDFile.h"
#include "plot/CxLogTrack.h"
