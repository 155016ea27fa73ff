#pragma once
/// @file ControlText.h
/// Text from a file as a terminal is to show it.

// the rule lives in platform/, below the archives, whose messages quote
// stored names too
#include "platform/ControlText.h"
