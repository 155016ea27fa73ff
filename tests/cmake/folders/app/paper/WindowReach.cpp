// A lower room of the program reaching up into the window: refused.
#include "app/record/PageRecording.h"
#include "app/window/MainWindow.h"
