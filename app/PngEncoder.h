#pragma once
/// @file PngEncoder.h

#include <QByteArray>

class QImage;

/// Writes an image as a 24-bit RGB PNG, fast: every row with the "up"
/// filter, deflated by zlib at its fastest level, bands of rows on several
/// threads at once joined into the one zlib stream the format has (each band
/// ends on a byte boundary with a sync flush, as pigz does). A plot is mostly
/// white with thin lines, where that costs little size over the slow
/// settings. The image's dots per metre go into a pHYs chunk when set.
class PngEncoder {
public:
    /// threads 0 takes one per core this process may run on.
    explicit PngEncoder(int threads = 0);

    /// The file's bytes for image (alpha is dropped); false when the image
    /// is null or memory runs out.
    bool Encode(const QImage& image, QByteArray& out) const;

private:
    int m_threads;
};
