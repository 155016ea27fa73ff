#pragma once
/// @file LargeImage.h

#include <QImage>

/// An image of that size and format over memory that asks for large pages,
/// so that its first touch costs a few faults instead of one per 4 KiB page:
/// for images a render paints once, whole. Null when memory runs out.
QImage LargeImage(int width, int height, QImage::Format format);
