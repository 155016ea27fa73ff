#pragma once
// A tree header that reaches up into the archives: the rule must refuse it.
#include "host/archive/CArchive.h"
