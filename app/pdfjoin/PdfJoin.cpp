// The PDF join, in a module of its own: qpdf and the libraries it brings are
// loaded only by a render that writes a PDF, not by every start of the
// program. Every PDF the program writes passes through it, joined or only
// settled, so that its bytes depend on the drawing alone.
#include "PdfJoinModule.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCryptographicHash>

#include <cstring>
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

/// Whether a font's name carries a subset tag: six capitals and a plus.
bool IsSubsetName(const std::string& name)
{
    // as a name object: "/ABCDEF+Base"
    if (name.size() < 9 || name[0] != '/' || name[7] != '+') return false;
    for (size_t i = 1; i < 7; ++i)
        if (name[i] < 'A' || name[i] > 'Z') return false;
    return true;
}

/// Tags every font subset by what it holds. Qt's writer makes a tag of the
/// object number of its descriptor, and numbers its fonts in the order of a
/// hash table seeded anew in every process: the same drawing had other
/// tags on every run, and two pieces' different subsets of a font could
/// share one. The tag made from the subset's font program is the same
/// wherever the same subset is embedded.
void TagSubsetsByContent(QPDF& pdf)
{
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/FontDescriptor")) continue;
        QPDFObjectHandle name = object.getKey("/FontName");
        if (!name.isName() || !IsSubsetName(name.getName())) continue;
        QPDFObjectHandle program;
        for (const char* key : {"/FontFile2", "/FontFile3", "/FontFile"})
            if (object.getKey(key).isStream()) {
                program = object.getKey(key);
                break;
            }
        if (!program.isStream()) continue;
        const std::string base = name.getName().substr(8);
        // the stream as written: the same program compresses alike
        const std::shared_ptr<Buffer> data = program.getRawStreamData();
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(QByteArrayView(data->getBuffer(), static_cast<qsizetype>(data->getSize())));
        hash.addData(QByteArrayView(base.data(), static_cast<qsizetype>(base.size())));
        const QByteArray digest = hash.result();
        std::string tagged = "/";
        for (qsizetype i = 0; i < 6; ++i)
            tagged += static_cast<char>('A' + static_cast<unsigned char>(digest[i]) % 26);
        object.replaceKey("/FontName", QPDFObjectHandle::newName(tagged + "+" + base));
    }
}

/// A date of the information dictionary, set aside while the file is
/// written: text keeps its characters, each digit made 0.
struct DateAside {
    std::string key;
    std::string date;
    std::string blank;
};

/// Writes the document with its objects in the order it reaches them (so
/// the numbers a writer gave them do not matter) and an identifier made
/// from its content. The dates of its information are left out of the
/// identifier, which is otherwise a digest of the file: the same drawing
/// then gives the same bytes at any time but for the dates.
bool Write(QPDF& pdf, QByteArray& out)
{
    TagSubsetsByContent(pdf);
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    std::vector<DateAside> dates;
    if (info.isDictionary())
        for (const char* key : {"/CreationDate", "/ModDate"}) {
            QPDFObjectHandle value = info.getKey(key);
            if (!value.isString()) continue;
            DateAside aside{key, value.getStringValue(), value.getStringValue()};
            for (char& c : aside.blank)
                if (c >= '0' && c <= '9') c = '0';
            if (aside.blank == aside.date) continue;
            info.replaceKey(key, QPDFObjectHandle::newString(aside.blank));
            dates.push_back(aside);
        }
    const auto write = [&] {
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // the streams as they are: the writers compressed them already
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        out = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                         static_cast<qsizetype>(buffer->getSize()));
    };
    write();
    if (dates.empty()) return true;
    // the dates put back where the blanks were written, of the same length
    // so that no offset moves; unless each blank is found exactly once, the
    // file is written again with its dates, its identifier made from them
    bool placed = true;
    std::vector<std::pair<qsizetype, std::string>> at;
    for (const DateAside& aside : dates) {
        const std::string blank = QPDFObjectHandle::newString(aside.blank).unparse();
        const std::string date = QPDFObjectHandle::newString(aside.date).unparse();
        const QByteArray needle = QByteArray::fromStdString(aside.key + " " + blank);
        const qsizetype found = out.indexOf(needle);
        if (date.size() != blank.size() || found < 0 || out.indexOf(needle, found + 1) >= 0) {
            placed = false;
            break;
        }
        at.emplace_back(found + static_cast<qsizetype>(aside.key.size()) + 1, date);
    }
    for (const DateAside& aside : dates)
        info.replaceKey(aside.key, QPDFObjectHandle::newString(aside.date));
    if (!placed) {
        write();
        return true;
    }
    for (const auto& [offset, date] : at)
        std::memcpy(out.data() + offset, date.data(), date.size());
    return true;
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

        return Write(*base, out);
    } catch (const std::exception&) {
        out.clear();
        return false;
    }
}

bool Settle(const QByteArray& file, QByteArray& out)
{
    out.clear();
    try {
        std::unique_ptr<QPDF> pdf = Open(file, 0);
        return Write(*pdf, out);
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

extern "C" bool TelvanSettlePdf(const QByteArray* file, QByteArray* out)
{
    return file && out && Settle(*file, *out);
}
