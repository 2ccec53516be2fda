// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/pdf_document_info.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace kirvos {

namespace {

// A text string of the information dictionary: UTF-16BE with its byte-order mark, in hex, so that
// every character survives whatever it is.
QByteArray PdfText(const std::string& text) {
    QByteArray out = "<FEFF";
    const QString s = QString::fromStdString(text);
    for (const QChar c : s) out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + ">";
}

QByteArray Xml(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped().toUtf8(); }

}  // namespace

QByteArray PdfXmpMetadata(const PdfDocumentInfo& info, bool archive) {
    const QByteArray created = info.Created.toUTC().toString(Qt::ISODate).toUtf8();
    QByteArray xmp =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
        "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n";
    xmp += "<dc:format>application/pdf</dc:format>\n";
    xmp += "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + Xml(info.Title) + "</rdf:li></rdf:Alt></dc:title>\n";
    if (!info.Author.empty())
        xmp += "<dc:creator><rdf:Seq><rdf:li>" + Xml(info.Author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    xmp += "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + Xml(info.Subject) +
           "</rdf:li></rdf:Alt></dc:description>\n";
    xmp += "<pdf:Keywords>" + Xml(info.Keywords) + "</pdf:Keywords>\n";
    xmp += "<pdf:Producer>" + Xml(info.Producer) + "</pdf:Producer>\n";
    xmp += "<xmp:CreatorTool>" + Xml(info.Creator) + "</xmp:CreatorTool>\n";
    xmp += "<xmp:CreateDate>" + created + "</xmp:CreateDate>\n";
    if (archive) xmp += "<pdfaid:part>1</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n";
    xmp += "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
    return xmp;
}

bool AppendPdfDocumentInfo(const std::string& path, const PdfDocumentInfo& info) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadWrite)) return false;
    const QByteArray pdf = file.readAll();
    // The last trailer: its size, its catalogue, its file identifier, and where its cross-reference
    // table starts.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt) return false;
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startAt - trailerAt));
    const QString tail = QString::fromLatin1(pdf.mid(startAt));
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const QRegularExpressionMatch root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("/ID\\s*(\\[[^\\]]*\\])")).match(trailer);
    const QRegularExpressionMatch previous = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(tail);
    if (!size.hasMatch() || !root.hasMatch() || !previous.hasMatch()) return false;

    const int object = size.captured(1).toInt();
    const QByteArray date = "D:" + info.Created.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z";
    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    const qsizetype objectAt = pdf.size() + update.size();
    update += QByteArray::number(object) + " 0 obj\n<<\n/Title " + PdfText(info.Title) + "\n/Author " +
              PdfText(info.Author) + "\n/Subject " + PdfText(info.Subject) + "\n/Keywords " + PdfText(info.Keywords) +
              "\n/Creator " + PdfText(info.Creator) + "\n/Producer " + PdfText(info.Producer) + "\n/CreationDate (" +
              date + ")\n>>\nendobj\n";
    const qsizetype xrefAt = pdf.size() + update.size();
    update += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(object) + " 1\n" +
              QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + root.captured(1).toLatin1() +
              "\n/Info " + QByteArray::number(object) + " 0 R\n";
    if (id.hasMatch()) update += "/ID " + id.captured(1).toLatin1() + "\n";
    update += "/Prev " + previous.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) +
              "\n%%EOF\n";
    if (!file.seek(pdf.size()) || file.write(update) != update.size()) {
        file.resize(pdf.size());
        return false;
    }
    return file.flush();
}

}  // namespace kirvos
