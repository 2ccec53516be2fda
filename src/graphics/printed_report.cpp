// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/printed_report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextLayout>
#include <QUrl>
#include <QTextTable>
#include <cmath>

#include "graphics/pdf_document_info.h"
#include "records/atomic_file.h"
#include "records/program_version.h"
#include "graphics/picture_file.h"
#include "graphics/report_pictures.h"
#include "graphics/rich_text_document.h"
#include "project/project_model.h"
#include "report/report_documents.h"
#include "report/report_file.h"
#include "report/rich_text_writers.h"

inline void InitialiseGraphicsResources() { Q_INIT_RESOURCE(graphics_resources); }

namespace kirvos {

namespace {

// The page in pixels of 96 per inch (the report's layout unit): A4 with margins of 10 mm, 20 mm at
// the bottom; the page header band above the body, the footer in the bottom margin.
constexpr double kPixelsPerMm = 96.0 / 25.4;
constexpr double kPageWidth = 210.0 * kPixelsPerMm;
constexpr double kPageHeight = 297.0 * kPixelsPerMm;
constexpr double kMargin = 10.0 * kPixelsPerMm;
constexpr double kBottomMargin = 20.0 * kPixelsPerMm;
constexpr double kBodyWidth = kPageWidth - 2.0 * kMargin;
constexpr double kHeaderHeight = 59.0;
constexpr double kBodyTop = kMargin + kHeaderHeight + 6.0;
constexpr double kBodyHeight = kPageHeight - kBottomMargin - kBodyTop;
// Space above every band but the first, and the pictures' indent.
constexpr double kBandGap = 8.0;
constexpr double kPictureIndent = 6.0;

// Header columns: the site and the date start at 256, the page number ends at 605; the logo
// (96 x 24) at the right end.
constexpr double kSiteX = 256.0;
constexpr double kPageNumberRight = 605.0;
constexpr double kLogoWidth = 96.0;
constexpr double kLogoHeight = 24.0;
constexpr double kHeaderLine = 18.0;
constexpr double kRuleY = 46.0;

// A block that must not stay last on its page: a heading, a table header or a picture's caption.
constexpr int kKeepWithNext = QTextFormat::UserProperty + 2;

// Fonts drawn straight on a page are sized in pixels of the page, so that they keep their size
// under the page's scale on every device.
QFont PageFont(int pixels, bool bold) {
    QFont font = ReportFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

bool IsBlank(const QTextBlock& block) {
    return block.text().trimmed().isEmpty() && block.text().indexOf(QChar::ObjectReplacementCharacter) < 0;
}

// A line in bold (a heading the section writes without a level, a picture's caption).
bool IsBoldLine(const QTextBlock& block) {
    if (IsBlank(block) || block.begin().atEnd()) return false;
    return block.begin().fragment().charFormat().font().bold() &&
           block.text().indexOf(QChar::ObjectReplacementCharacter) < 0;
}

// Page of a line's top; the layout places a line moved to a new page a fraction of a pixel above
// the page's top (its positions are in 1/64 pixel).
int PageOf(double y) { return static_cast<int>(std::floor((y + 0.5) / kBodyHeight)); }

void SetBlockProperty(const QTextBlock& block, const std::function<void(QTextBlockFormat&)>& change) {
    QTextCursor cursor(block);
    QTextBlockFormat format = cursor.blockFormat();
    change(format);
    cursor.setBlockFormat(format);
}

// Starts a new block at the cursor unless the document is still empty.
void NewBlock(QTextCursor& cursor) {
    if (cursor.document()->characterCount() > 1) cursor.insertBlock();
}

// The header's logo as an image of dotsPerInch, in colour or in greys.
QImage LogoImage(double dotsPerInch, bool colour) {
    QSvgRenderer logo(QStringLiteral(":/report/logo.svg"));
    QImage image((QSizeF(kLogoWidth, kLogoHeight) * dotsPerInch / 96.0).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!logo.isValid()) return image;
    QPainter painter(&image);
    logo.render(&painter);
    painter.end();
    if (colour) return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(line[x]);  // of premultiplied colours: premultiplied grey
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return image;
}

}  // namespace

PrintedReport::PrintedReport(const KAIKKI_data& model, const PrintSelection& selection)
    : model_(model),
      colour_(selection.Colour != 0),
      bands_(ReportBands(model, selection)),
      header_(PageHeaderOf(model, selection)),
      pictures_(std::make_unique<ReportPictures>(model)),
      layoutDevice_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)) {
    InitialiseGraphicsResources();
    // The text is laid out for 96 dots per inch whatever the screen, so every device paginates
    // the report alike.
    const int dotsPerMetre = static_cast<int>(std::lround(96.0 / 0.0254));
    layoutDevice_->setDotsPerMeterX(dotsPerMetre);
    layoutDevice_->setDotsPerMeterY(dotsPerMetre);
    BuildDocument();
    KeepHeadingsWithTheirText();
}

PrintedReport::~PrintedReport() = default;

void PrintedReport::BuildDocument() {
    document_ = std::make_unique<QTextDocument>();
    document_->documentLayout()->setPaintDevice(layoutDevice_.get());
    document_->documentLayout()->registerHandler(ReportPictures::kObjectType, pictures_.get());
    document_->setDocumentMargin(0.0);
    document_->setDefaultFont(ReportFont());
    document_->setUseDesignMetrics(true);
    // Lines break between words only: a word is never split across two lines of its column.
    QTextOption wrapping = document_->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document_->setDefaultTextOption(wrapping);
    document_->setPageSize(QSizeF(kBodyWidth, kBodyHeight));

    QTextCursor cursor(document_.get());
    // One edit: the document is laid out once, when it is complete.
    cursor.beginEditBlock();
    std::vector<ReportBand> printed;
    for (ReportBand& band : bands_) {
        const bool firstBand = document_->characterCount() <= 1;
        // A text band starts in the empty line a table leaves after it, else on a line of its own.
        const bool fillsEmptyLine = !band.IsPicture() && cursor.block().length() <= 1 && !cursor.currentTable();
        const int firstBlock = firstBand ? 0 : cursor.block().blockNumber() + (fillsEmptyLine ? 0 : 1);
        if (band.IsPicture()) {
            const int index = pictures_->Add(band);
            if (index < 0) continue;
            if (!band.Label.empty()) {
                NewBlock(cursor);
                QTextCharFormat label;
                label.setFont(ReportFont());
                label.setFontWeight(QFont::Bold);
                cursor.insertText(QString::fromStdString(band.Label), label);
                SetBlockProperty(cursor.block(), [](QTextBlockFormat& f) { f.setProperty(kKeepWithNext, true); });
            }
            NewBlock(cursor);
            QTextBlockFormat block;
            block.setLeftMargin(kPictureIndent);
            cursor.setBlockFormat(block);
            QTextCharFormat object;
            object.setObjectType(ReportPictures::kObjectType);
            object.setProperty(ReportPictures::kIndexProperty, index);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        } else {
            InsertReportSection(cursor, band.Text, ReportFont(), kBodyWidth * 72.0 / 96.0);
            // Headings go with what follows them, and so do the lines that head a section's first
            // table (its highest utilisation, its product) and a line right above a table (its
            // rule).
            int headLines = 0;
            for (QTextBlock b = document_->findBlockByNumber(firstBlock); b.isValid(); b = b.next()) {
                if (QTextCursor(b).currentTable()) {
                    headLines = 0;
                    continue;
                }
                const bool heading = b.blockFormat().headingLevel() > 0 || IsBoldLine(b);
                const bool aboveTable = !IsBlank(b) && b.next().isValid() && QTextCursor(b.next()).currentTable();
                if (heading || aboveTable || (headLines > 0 && !IsBlank(b)))
                    SetBlockProperty(b, [](QTextBlockFormat& f) { f.setProperty(kKeepWithNext, true); });
                if (b.blockFormat().headingLevel() == 1) headLines = 2;
                else if (!IsBlank(b) && !heading && headLines > 0) --headLines;
            }
        }
        // The bands stand apart.
        if (!firstBand) {
            const QTextBlock first = document_->findBlockByNumber(firstBlock);
            if (first.isValid() && !QTextCursor(first).currentTable())
                SetBlockProperty(first, [](QTextBlockFormat& f) { f.setTopMargin(kBandGap); });
        }
        printed.push_back(band);
    }
    cursor.endEditBlock();
    bands_ = std::move(printed);
}

namespace {

// The document's top-level parts in order: blocks and tables.
struct TopItem {
    QTextBlock block;             // valid for a block
    QTextTable* table = nullptr;  // for a table
};

std::vector<TopItem> TopItems(QTextDocument& document) {
    std::vector<TopItem> items;
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(frame)) items.push_back({QTextBlock(), table});
        } else {
            items.push_back({it.currentBlock(), nullptr});
        }
    }
    return items;
}

}  // namespace

double PrintedReport::BlockTop(const QTextBlock& block) const {
    const QTextLayout* layout = block.layout();
    const double top = document_->documentLayout()->blockBoundingRect(block).top();
    if (layout == nullptr || layout->lineCount() == 0) return top;
    return top + layout->lineAt(0).y();
}

void PrintedReport::KeepHeadingsWithTheirText() {
    QAbstractTextDocumentLayout* layout = document_->documentLayout();
    auto keep = [](const TopItem& item) { return item.table == nullptr && item.block.blockFormat().boolProperty(kKeepWithNext); };
    auto blank = [](const TopItem& item) { return item.table == nullptr && IsBlank(item.block); };
    // Top of the first line an item shows: a table's first row below its header.
    auto contentTop = [&](const TopItem& item) {
        if (item.table == nullptr) return BlockTop(item.block);
        const int row = std::min(item.table->format().headerRowCount(), item.table->rows() - 1);
        return BlockTop(item.table->cellAt(row, 0).firstCursorPosition().block());
    };
    auto top = [&](const TopItem& item) {
        return item.table == nullptr ? BlockTop(item.block) : layout->frameBoundingRect(item.table).top();
    };
    auto bottom = [&](const TopItem& item) {
        return item.table == nullptr ? layout->blockBoundingRect(item.block).bottom()
                                     : layout->frameBoundingRect(item.table).bottom();
    };
    // Each pass moves one run of headings (with the table or line it heads), or one small table
    // that would be split, to the next page and lays the document out again; what already starts
    // a page stays (nothing would be gained).
    // Nothing before the last item moved changes: each pass looks on from there.
    std::size_t resume = 0;
    for (int pass = 0; pass < 200; ++pass) {
        layout->documentSize();
        const std::vector<TopItem> items = TopItems(*document_);
        int move = -1;
        for (std::size_t i = resume; i < items.size() && move < 0; ++i) {
            std::size_t next = i;
            if (keep(items[i])) {
                while (next < items.size() && (blank(items[next]) || keep(items[next]))) ++next;
                if (next == items.size()) continue;
                if (PageOf(contentTop(items[next])) == PageOf(top(items[i]))) {
                    if (items[next].table == nullptr) continue;
                } else {
                    move = static_cast<int>(i);
                    break;
                }
            } else if (items[i].table == nullptr) {
                continue;
            }
            // A table (headed or not) that is split over two pages although it would fit on half a
            // page moves whole, with its headings; so does one whose header row would stay alone
            // at the foot of a page.
            const TopItem& table = items[next];
            const double height = bottom(table) - top(table);
            const bool headerAlone =
                table.table->format().headerRowCount() > 0 && PageOf(contentTop(table)) != PageOf(top(table));
            if (headerAlone || (PageOf(bottom(table) - 1.0) != PageOf(top(table)) && height < 0.5 * kBodyHeight))
                move = static_cast<int>(i);
        }
        if (move < 0) break;
        // From the first heading of the run that ends at the item to move.
        std::size_t start = static_cast<std::size_t>(move);
        for (std::size_t p = start; p-- > 0 && (blank(items[p]) || keep(items[p]));)
            if (keep(items[p])) start = p;
        resume = start;
        if (start == 0 || PageOf(bottom(items[start - 1]) - 1.0) < PageOf(top(items[start]))) {
            // Already at the top of its page: leave it, and look no further at it.
            bool changed = false;
            for (std::size_t k = start; k <= static_cast<std::size_t>(move) && k < items.size(); ++k)
                if (keep(items[k])) {
                    SetBlockProperty(items[k].block, [](QTextBlockFormat& f) { f.setProperty(kKeepWithNext, false); });
                    changed = true;
                }
            if (!changed) break;
            continue;
        }
        if (items[start].table != nullptr) {
            QTextTableFormat format = items[start].table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            items[start].table->setFormat(format);
        } else {
            SetBlockProperty(items[start].block,
                             [](QTextBlockFormat& f) { f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore); });
        }
    }
}

int PrintedReport::PageCount() const { return std::max(1, document_->pageCount()); }

void PrintedReport::PaintPage(QPainter& painter, int page) const {
    const QPaintDevice* device = painter.device();
    if (device == nullptr) return;
    painter.save();
    painter.scale(device->logicalDpiX() / 96.0, device->logicalDpiY() / 96.0);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    PaintHeader(painter, page);
    PaintFooter(painter);

    const QRectF clip(0.0, page * kBodyHeight, kBodyWidth, kBodyHeight);
    painter.translate(kMargin, kBodyTop - page * kBodyHeight);
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    document_->documentLayout()->draw(&painter, context);
    painter.restore();
}

void PrintedReport::PaintHeader(QPainter& painter, int page) const {
    const QString title = QString::fromStdString(header_.Title);
    const QString subject = QString::fromStdString(header_.Subject);
    const QString pageNumber = QString::fromStdString(PageNumberText(header_, page + 1, PageCount()));
    painter.setPen(Qt::black);

    const QFont bold = PageFont(13, true);
    const QFont text = PageFont(12, false);
    const double left = kMargin;
    const double top = kMargin;
    painter.setFont(bold);
    painter.drawText(QRectF(left, top, kSiteX - 8.0, kHeaderLine),
                     Qt::AlignLeft | Qt::AlignTop, QFontMetricsF(bold).elidedText(title, Qt::ElideRight, kSiteX - 8.0));
    painter.setFont(text);
    const QFontMetricsF metrics(text);
    painter.drawText(QRectF(left, top + kHeaderLine, kSiteX - 8.0, kHeaderLine), Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(subject, Qt::ElideRight, kSiteX - 8.0));
    // The site gives way to the page number on the same line.
    const double siteWidth = kPageNumberRight - kSiteX - metrics.horizontalAdvance(pageNumber) - 12.0;
    painter.drawText(QRectF(left + kSiteX, top, std::max(0.0, siteWidth), kHeaderLine), Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(QString::fromStdString(header_.Site), Qt::ElideRight, siteWidth));
    painter.drawText(QRectF(left + kSiteX, top + kHeaderLine, kPageNumberRight - kSiteX, kHeaderLine),
                     Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(header_.Date));
    painter.drawText(QRectF(left + kSiteX, top, kPageNumberRight - kSiteX, kHeaderLine), Qt::AlignRight | Qt::AlignTop,
                     pageNumber);
    QSvgRenderer logo(QStringLiteral(":/report/logo.svg"));
    const QRectF logoRect(left + kBodyWidth - kLogoWidth, top, kLogoWidth, kLogoHeight);
    if (logo.isValid() && colour_) {
        logo.render(&painter, logoRect);
    } else if (logo.isValid()) {
        // In black and white the logo is drawn in greys, at 600 dots per inch of the page.
        painter.drawImage(logoRect, LogoImage(600.0, false));
    }
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawLine(QPointF(left, top + kRuleY), QPointF(left + kBodyWidth, top + kRuleY));
}

void PrintedReport::PaintFooter(QPainter& painter) const {
    const double y = kPageHeight - kBottomMargin + 8.0;
    painter.setPen(QPen(Qt::black, 0.75));
    painter.drawLine(QPointF(kMargin, y), QPointF(kMargin + kBodyWidth, y));
    if (header_.FileName.empty()) return;
    painter.setFont(PageFont(9, false));
    painter.drawText(QRectF(kMargin, y + 3.0, kBodyWidth, 14.0), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(header_.FileName));
}

bool PrintedReport::Print(QPagedPaintDevice& device) const {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = 0; page < PageCount(); ++page) {
        if (page > 0 && !device.newPage()) return false;
        PaintPage(painter, page);
    }
    return painter.end();
}

QString PrintedReport::PageText(int page) const {
    QStringList lines;
    lines << QString::fromStdString(header_.Title) << QString::fromStdString(header_.Subject)
          << QString::fromStdString(PageNumberText(header_, page + 1, PageCount()));
    // Cells of a table row side by side, separated by a blank, as one line.
    double rowTop = -1.0;
    for (QTextBlock b = document_->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        const double top = document_->documentLayout()->blockBoundingRect(b).top() - layout->position().y();
        const bool inTable = QTextCursor(b).currentTable() != nullptr;
        for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double y = top + layout->position().y() + line.y();
            if (PageOf(y) != page) continue;
            const QString text = b.text().mid(line.textStart(), line.textLength());
            if (inTable && std::fabs(y - rowTop) < 0.5 && !lines.isEmpty())
                lines.back() += QLatin1Char(' ') + text;
            else
                lines << text;
            rowTop = inTable ? y : -1.0;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

std::vector<ReportBand> PrintedReport::BandsWithPictureData() const {
    std::vector<ReportBand> bands = bands_;
    int index = 0;
    for (ReportBand& band : bands) {
        if (!band.IsPicture()) continue;
        const int picture = index++;
        const QSize size = pictures_->Size(picture);
        auto draw = [&](QPainter& painter, const QRect& target) {
            painter.fillRect(target, Qt::white);
            pictures_->Draw(picture, painter, target);
        };
        // A PNG of 300 dots per inch for the readers of RTF, SVG for the browsers.
        const QImage image = PictureImage(size, 96, 300.0 / 96.0, draw);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        band.Png.assign(png.constData(), static_cast<std::size_t>(png.size()));
        if (band.Kind != ReportBandKind::ProductPicture) {
            const QByteArray svg = PictureSvg(size, draw);
            band.Svg.assign(svg.constData(), static_cast<std::size_t>(svg.size()));
        }
    }
    return bands;
}

std::vector<std::string> SvgPageFiles(const std::string& path, int pages) {
    const std::string extension = ReportExtension(path);
    const std::string stem = path.substr(0, path.size() - (extension.empty() ? 0 : extension.size() + 1));
    std::vector<std::string> files;
    for (int page = 1; page <= pages; ++page) files.push_back(stem + "-" + std::to_string(page) + ".svg");
    return files;
}

namespace {

bool WritePdf(const PrintedReport& report, const std::string& path, const ReportMetadata& metadata, bool archive) {
    // Written to a temporary beside the file and renamed over it when complete (QPdfWriter does not
    // tell when it cannot open its file: the temporary exists and may be written).
    AtomicFile file(path);
    if (!file.Open()) return false;
    const QString name = QString::fromStdString(file.Path());
    PdfDocumentInfo info;
    info.Title = metadata.Title;
    info.Author = metadata.Author;
    info.Subject = metadata.Subject;
    info.Keywords = metadata.Keywords;
    info.Creator = std::string("Kirvos ") + ProgramVersion();
    info.Producer = info.Creator + " (Qt " + std::string(qVersion()) + ")";
    info.Created = QDateTime::currentDateTimeUtc();
    {
        QPdfWriter writer(name);
        writer.setResolution(1200);
        // An archive file: PDF/A-1b, its fonts embedded, its colours in sRGB, its metadata as XMP.
        if (archive) writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setCreator(QString::fromStdString(info.Creator));
        writer.setTitle(QString::fromStdString(info.Title));
        writer.setDocumentXmpMetadata(PdfXmpMetadata(info, archive));
        if (!report.Print(writer)) return false;
    }
    // Author, subject and keywords go into the document information after the pages.
    return QFile(name).size() > 0 && AppendPdfDocumentInfo(file.Path(), info) && file.Commit();
}

bool WriteSvgPages(const PrintedReport& report, const std::string& path) {
    const QSize page(static_cast<int>(std::lround(kPageWidth)), static_cast<int>(std::lround(kPageHeight)));
    const std::vector<std::string> files = SvgPageFiles(path, report.PageCount());
    for (int i = 0; i < report.PageCount(); ++i) {
        QByteArray svg;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(page);
        generator.setViewBox(QRect(QPoint(0, 0), page));
        generator.setResolution(96);
        generator.setTitle(QString::fromStdString(report.Header().Title));
        QPainter painter;
        if (!painter.begin(&generator)) return false;
        painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
        report.PaintPage(painter, i);
        painter.end();
        if (!WriteWholeFile(files[static_cast<std::size_t>(i)], svg.toStdString())) return false;
    }
    return true;
}

}  // namespace

int WritePrintedReport(KAIKKI_data& project, const std::string& path, const PrintSelection& selection,
                       int language) {
    if (!IsPrintedReportFormat(path)) return kReportUnknownFormat;
    if (const int status = SelectReportLanguage(project, language); status != kReportWritten) return status;
    return WritePrintedReport(project, path, selection);
}

bool IsPrintedReportFormat(const std::string& path) {
    const std::string extension = ReportExtension(path);
    return extension == "pdf" || extension == "svg" || extension == "rtf" || extension == "odt" || extension == "html" ||
           extension == "htm" || extension == "txt";
}

int WritePrintedReport(const KAIKKI_data& project, const std::string& path, const PrintSelection& selection) {
    if (!IsPrintedReportFormat(path)) return kReportUnknownFormat;
    const std::string extension = ReportExtension(path);
    if (extension == "txt")
        return WriteWholeFile(path, ToPlainText(BuildReport(project, selection), true)) ? kReportWritten
                                                                                          : kReportNotWritten;
    const PrintedReport report(project, selection);
    bool written = false;
    if (extension == "pdf") {
        written = WritePdf(report, path, ReportMetadataOf(project), selection.Archive != 0);
    } else if (extension == "svg") {
        written = WriteSvgPages(report, path);
    } else if (extension == "odt") {
        written = WriteWholeFile(path, ReportOdt(report.BandsWithPictureData(), report.Header(), ReportMetadataOf(project)));
    } else {
        const std::vector<ReportBand> bands = report.BandsWithPictureData();
        ReportPageHeader header = report.Header();
        // The word processor's page header carries the logo as PNG of 300 dots per inch, on white.
        QImage logo(LogoImage(300.0, selection.Colour != 0).size(), QImage::Format_RGB32);
        logo.fill(Qt::white);
        QPainter onWhite(&logo);
        onWhite.drawImage(0, 0, LogoImage(300.0, selection.Colour != 0));
        onWhite.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        header.LogoPng.assign(png.constData(), static_cast<std::size_t>(png.size()));
        header.LogoWidth = static_cast<int>(kLogoWidth);
        header.LogoHeight = static_cast<int>(kLogoHeight);
        written = WriteWholeFile(path, extension == "rtf" ? ReportRtf(bands, header) : ReportHtml(bands, header));
    }
    return written ? kReportWritten : kReportNotWritten;
}

}  // namespace kirvos
