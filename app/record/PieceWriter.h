#pragma once
/// @file PieceWriter.h

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <functional>

#include <deque>
#include <future>

class PageRecording;
class QPdfWriter;
class QSvgGenerator;

/// Writes a page as a vector file on several threads. The page's drawing is
/// recorded, and handed on in pieces as it goes; each piece is painted on a
/// device of its own while the drawing goes on, and what the devices wrote
/// is joined in the page's order. The file then holds one paint's drawing
/// calls, in one paint's order (see PageRecording::HandOffEvery for the
/// runs of colour fills a cut falls in).
class PieceWriter {
public:
    /// threads 0 takes one per core this process may run on; the weights
    /// are PageRecording::HandOffEvery's (0: the page in one piece).
    explicit PieceWriter(int threads = 0, uint64_t pieceWeight = kPieceWeight,
                         uint64_t runWeight = kRunWeight);

    /// The page as one SVG drawing. draw records the page on device of
    /// that size; setup gives each generator its size, view box,
    /// resolution, title and description, as the caller's one would have.
    /// The joined file has the first piece's header. A page whose pieces
    /// cannot be joined is painted again in one piece.
    bool WriteSvg(QSize device, const std::function<void(PageRecording&)>& draw,
                  const std::function<void(QSvgGenerator&)>& setup, QByteArray& out) const;

    /// The page as a one-page PDF: each piece on a writer of its own (which
    /// setup gives its resolution, page and information, as the caller's
    /// one would have), the first piece's page then drawing the others' as
    /// forms over its own drawing, in order. Their content streams are
    /// taken as the writers compressed them. A page whose pieces cannot be
    /// joined is painted again in one piece.
    /// written, when given, sees each file a writer wrote before any
    /// joining: a date stamped there is the joined file's. The file, joined
    /// or not, is settled (see SettlePdf): the same drawing gives the same
    /// bytes but for the date.
    bool WritePdf(QSize device, const std::function<void(PageRecording&)>& draw,
                  const std::function<void(QPdfWriter&)>& setup, QByteArray& out,
                  const std::function<void(QByteArray&)>& written = {}) const;

    /// The work of a piece, as PageRecording weighs it: a few dozen pieces
    /// in the longest logs, one in a short one.
    static constexpr uint64_t kPieceWeight = 25000;
    /// A piece starts within a run of colour fills only after this much of
    /// it: each cut in a run writes its colours' shapes out once more.
    static constexpr uint64_t kRunWeight = 120000;

    /// The PDF settled (see SettlePdf); left as it is when it cannot be.
    static void SettleInPlace(QByteArray& pdf);
    /// The PDF module loading on another thread, for a writer to hold
    /// while it paints (see LoadPdfModuleAhead in app/pdfjoin/PdfJoin.h).
    static std::future<void> LoadPdfModuleAhead();

private:
    using PaintPiece = std::function<bool(const PageRecording&, QByteArray&)>;
    /// Records the page and paints its pieces, each into its file; false
    /// when one could not be painted or the pieces cannot be joined.
    bool PaintPieces(QSize device, const std::function<void(PageRecording&)>& draw, const PaintPiece& paint,
                     std::deque<QByteArray>& files) const;
    /// The page recorded and painted in one piece.
    static bool PaintWhole(QSize device, const std::function<void(PageRecording&)>& draw,
                           const PaintPiece& paint, QByteArray& out);
    int m_threads;
    uint64_t m_pieceWeight;
    uint64_t m_runWeight;
};
