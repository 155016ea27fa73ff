#pragma once
/// @file PngEncoder.h

#include <QByteArray>

class QImage;

/// Writes an image as a 24-bit RGB PNG, fast: the rows unfiltered, deflated
/// by zlib at a fast level, bands of rows on several threads at once joined
/// into the one zlib stream the format has (each band ends on a byte
/// boundary with a sync flush, as pigz does). A plot is mostly runs of one
/// colour, which these settings pack about as well as the slow ones. The
/// image's dots per metre go into a pHYs chunk when set.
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
