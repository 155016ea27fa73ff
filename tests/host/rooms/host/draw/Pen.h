#pragma once
// A drawing header that uses the tree, which the drawing room may.
#include "host/tree/CVDFile.h"
#include <QColor>
