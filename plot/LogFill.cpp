// to be written
#include "LogFill.h"
