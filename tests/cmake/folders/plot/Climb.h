#pragma once
// A relative path out of the folder would pass for a header beside it.
#include "../view/CVornView.h"
