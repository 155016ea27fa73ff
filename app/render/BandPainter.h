#pragma once
/// @file BandPainter.h

class CVornView;
class QImage;

/// Paints a plot view into an image through its screen path, the columns
/// of its tracks on several threads at once, each into its own band of the
/// image's memory. Every band runs the view's whole paint clipped to the
/// band, so each pixel gets the same drawing, in the same order, as one
/// paint of the whole image gives; the bands are cut only between tracks,
/// where no line of a curve crosses, and the header band is one band of its
/// own. A column of plain curves may further be cut into layers (see
/// PaintLayer) when threads are to spare: each layer is painted on its own
/// thread, those after the first on a clear image of their own, and they are
/// laid over one another in order; only opaque and clear pixels are laid,
/// which is all that aliased drawing makes, and a band with any other is
/// painted again in one go. Used only when the view draws one device pixel per logical unit
/// (zoom 100) from its origin and no curve fills with a pattern (whose tiles
/// start at the corner of the buffer drawn in); otherwise, or with one
/// thread, the whole image is painted in one go.
class BandPainter {
public:
    /// threads 0 takes one per core this process may run on.
    explicit BandPainter(int threads = 0) : m_threads(threads) {}

    /// Paints the view over the whole RGB32 image, on white.
    void Paint(CVornView& view, QImage& image) const;

private:
    int m_threads;
};
