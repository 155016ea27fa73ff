#pragma once
// Core code with a Qt header: refused, though the folder's uses are kept.
#include "plot/CxLogTrack.h"
#include <QWidget>
