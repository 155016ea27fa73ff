#pragma once
// Only what the plug-in declares: itself (a subfolder too), a room of a
// declared folder made of rooms, a declared folder, and headers of no folder.
#include "host/tree/CVDFile.h"
#include "plot/CxLogTrack.h"
#include "plugin/dialogs/DialogIds.h"
#include "view/CVornView.h"
#include <QWidget>
#include <vector>
