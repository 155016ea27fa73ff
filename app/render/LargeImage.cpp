/*
 * Wraps memory aligned to 2 MiB in a QImage that frees it with its last copy; the pixels start
 * unset.
 */
#include "LargeImage.h"

#include "platform/HugePages.h"

#include <cstdlib>
#include <limits>

QImage LargeImage(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0) return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // rows of whole 32-bit words, as QImage lays its own out
    const qsizetype bytesPerLine = ((qsizetype(width) * depth + 31) / 32) * 4;
    // Dividing keeps the check itself from overflowing; height is above 0 by now.
    if (bytesPerLine > std::numeric_limits<qsizetype>::max() / height) return {};
    const size_t bytes = static_cast<size_t>(bytesPerLine) * static_cast<size_t>(height);
    constexpr size_t kHuge = size_t{2} << 20;
    void* data = nullptr;
    if (::posix_memalign(&data, kHuge, bytes) != 0) return {};
    AdviseHugePages(data, bytes);
    QImage image(
        static_cast<uchar*>(data), width, height, bytesPerLine, format, [](void* p) { std::free(p); }, data);
    // A null QImage has not taken over the cleanup function, so the memory must be freed here.
    if (image.isNull()) std::free(data);
    return image;
}
