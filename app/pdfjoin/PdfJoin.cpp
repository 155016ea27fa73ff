// The PDF join, in a module of its own: qpdf and the libraries it brings are
// loaded only by a render that joins pieces of a PDF, not by every start of
// the program.
#include "PdfJoinModule.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<QPDF> Open(const QByteArray& file, size_t index)
{
    auto pdf = std::make_unique<QPDF>();
    // a warning is no reason to refuse our own writer's file; an error is
    pdf->setSuppressWarnings(true);
    const std::string name = "piece " + std::to_string(index);
    pdf->processMemoryFile(name.c_str(), file.constData(), static_cast<size_t>(file.size()));
    return pdf;
}

/// The one page of the file, with a single content stream.
bool OnePage(QPDF& pdf, QPDFObjectHandle& page, QPDFObjectHandle& contents)
{
    const std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
    if (pages.size() != 1) return false;
    page = pages.front();
    contents = page.getKey("/Contents");
    return contents.isStream() && page.getKey("/Resources").isDictionary();
}

/// A direct object (a name, an array of them, a dictionary of numbers) of
/// no document, with the same value.
QPDFObjectHandle Fresh(QPDFObjectHandle object)
{
    if (object.isNull()) return QPDFObjectHandle::newNull();
    return QPDFObjectHandle::parse(object.unparse());
}

QPDFObjectHandle ContentStream(QPDF& pdf, const std::string& text)
{
    return QPDFObjectHandle::newStream(&pdf, text);
}

} // namespace

namespace {

bool Join(const std::deque<QByteArray>& files, QByteArray& out)
{
    out.clear();
    if (files.empty()) return false;
    try {
        std::unique_ptr<QPDF> base = Open(files.front(), 0);
        QPDFObjectHandle page;
        QPDFObjectHandle contents;
        if (!OnePage(*base, page, contents)) return false;
        QPDFObjectHandle box = page.getKey("/MediaBox");
        if (!box.isArray()) return false;
        QPDFObjectHandle resources = page.getKey("/Resources");
        QPDFObjectHandle forms = resources.getKey("/XObject");
        if (!forms.isDictionary()) {
            forms = QPDFObjectHandle::newDictionary();
            resources.replaceKey("/XObject", forms);
        }
        // the pieces' documents must outlive the writing: their objects are
        // copied from them as it goes
        std::vector<std::unique_ptr<QPDF>> pieces;
        std::string drawing = "Q\n";
        for (size_t i = 1; i < files.size(); ++i) {
            pieces.push_back(Open(files[i], i));
            QPDF& piece = *pieces.back();
            QPDFObjectHandle piecePage;
            QPDFObjectHandle pieceContents;
            if (!OnePage(piece, piecePage, pieceContents)) return false;
            QPDFObjectHandle pieceResources = piecePage.getKey("/Resources");
            if (!pieceResources.isIndirect()) pieceResources = piece.makeIndirectObject(pieceResources);
            // the piece's drawing as a form of the page's size, its stream as compressed
            QPDFObjectHandle dict = pieceContents.getDict();
            QPDFObjectHandle form = QPDFObjectHandle::newStream(base.get());
            // the filter named afresh: an object of the piece's document cannot join the base's
            form.replaceStreamData(pieceContents.getRawStreamData(), Fresh(dict.getKey("/Filter")),
                                   Fresh(dict.getKey("/DecodeParms")));
            QPDFObjectHandle formDict = form.getDict();
            formDict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
            formDict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
            formDict.replaceKey("/BBox", box.shallowCopy());
            formDict.replaceKey("/Resources", base->copyForeignObject(pieceResources));
            const std::string name = "/TelvanPiece" + std::to_string(i);
            if (forms.hasKey(name)) return false;
            forms.replaceKey(name, form);
            drawing += "q " + name + " Do Q\n";
        }
        // the first page's drawing in a state of its own, so that its matrix
        // does not reach the forms drawn after it
        QPDFObjectHandle joined = QPDFObjectHandle::newArray();
        joined.appendItem(ContentStream(*base, "q\n"));
        joined.appendItem(contents);
        joined.appendItem(ContentStream(*base, "\n" + drawing));
        page.replaceKey("/Contents", joined);

        QPDFWriter writer(*base);
        writer.setOutputMemory();
        // the streams as they are: the writers compressed them already
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        // the same file from the same drawing
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        out = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
        return true;
    } catch (const std::exception&) {
        out.clear();
        return false;
    }
}

} // namespace

extern "C" bool TelvanJoinPdf(const std::deque<QByteArray>* files, QByteArray* out)
{
    return files && out && Join(*files, *out);
}
