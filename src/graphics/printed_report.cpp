#include "graphics/printed_report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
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
#include <QTextLayout>
#include <cmath>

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

// Top of the block's first line in the document.
double LineTop(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0) return 0.0;
    return layout->position().y() + layout->lineAt(0).y();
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
    document_->setPageSize(QSizeF(kBodyWidth, kBodyHeight));

    QTextCursor cursor(document_.get());
    std::vector<ReportBand> printed;
    for (ReportBand& band : bands_) {
        const bool firstBand = document_->characterCount() <= 1;
        const int firstBlock = firstBand ? 0 : cursor.block().blockNumber() + 1;
        if (band.IsPicture()) {
            const int index = pictures_->Add(band);
            if (index < 0) continue;
            if (!band.Label.empty()) {
                NewBlock(cursor);
                QTextCharFormat label;
                label.setFont(ReportFont());
                label.setFontWeight(QFont::Bold);
                cursor.insertText(QString::fromStdString(band.Label), label);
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
            InsertRichText(cursor, band.Text, ReportFont());
        }
        // Headings, table headers and captions go with what follows them.
        for (QTextBlock b = document_->findBlockByNumber(firstBlock); b.isValid(); b = b.next()) {
            const QTextCharFormat format = b.begin().atEnd() ? QTextCharFormat() : b.begin().fragment().charFormat();
            const bool heading = !IsBlank(b) && (format.font().bold() || format.fontUnderline()) &&
                                 b.text().indexOf(QChar::ObjectReplacementCharacter) < 0;
            const bool first = b.blockNumber() == firstBlock && !firstBand;
            if (heading || first) {
                SetBlockProperty(b, [&](QTextBlockFormat& f) {
                    if (heading) f.setProperty(kKeepWithNext, true);
                    if (first) f.setTopMargin(kBandGap);
                });
            }
        }
        printed.push_back(band);
    }
    bands_ = std::move(printed);
}

void PrintedReport::KeepHeadingsWithTheirText() {
    QAbstractTextDocumentLayout* layout = document_->documentLayout();
    auto keep = [](const QTextBlock& b) { return b.blockFormat().boolProperty(kKeepWithNext); };
    // Each pass moves one run of headings to the next page and lays the document out again; a
    // run that already starts a page stays (nothing would be gained).
    for (int pass = 0; pass < 200; ++pass) {
        layout->documentSize();
        bool moved = false;
        for (QTextBlock b = document_->begin(); b.isValid() && !moved; b = b.next()) {
            if (!keep(b)) continue;
            QTextBlock next = b.next();
            while (next.isValid() && (IsBlank(next) || keep(next))) next = next.next();
            if (!next.isValid() || PageOf(LineTop(next)) == PageOf(LineTop(b))) continue;
            // The run of headings (and blank lines between them) that ends before `next`: from its
            // first heading.
            QTextBlock start = b;
            for (QTextBlock p = b.previous(); p.isValid() && (IsBlank(p) || keep(p)); p = p.previous())
                if (keep(p)) start = p;
            const QTextBlock before = start.previous();
            if (!before.isValid() || PageOf(LineTop(before)) < PageOf(LineTop(start))) continue;
            SetBlockProperty(start, [](QTextBlockFormat& f) { f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore); });
            moved = true;
        }
        if (!moved) break;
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
        QImage image((logoRect.size() * 600.0 / 96.0).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter grey(&image);
        logo.render(&grey);
        grey.end();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int g = qGray(line[x]);  // of premultiplied colours: premultiplied grey
                line[x] = qRgba(g, g, g, qAlpha(line[x]));
            }
        }
        painter.drawImage(logoRect, image);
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
    for (QTextBlock b = document_->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (PageOf(layout->position().y() + line.y()) != page) continue;
            lines << b.text().mid(line.textStart(), line.textLength());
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

bool WritePdf(const PrintedReport& report, const std::string& path) {
    const QString name = QString::fromStdString(path);
    {
        // QPdfWriter does not tell when it cannot open its file: try it first.
        QFile probe(name);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    }
    QPdfWriter writer(name);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Kirvos"));
    writer.setTitle(QString::fromStdString(report.Header().Title + " - " + report.Header().Subject));
    return report.Print(writer) && QFile(name).size() > 0;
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
    return extension == "pdf" || extension == "svg" || extension == "rtf" || extension == "html" ||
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
        written = WritePdf(report, path);
    } else if (extension == "svg") {
        written = WriteSvgPages(report, path);
    } else {
        const std::vector<ReportBand> bands = report.BandsWithPictureData();
        written = WriteWholeFile(path, extension == "rtf" ? ReportRtf(bands, report.Header())
                                                          : ReportHtml(bands, report.Header()));
    }
    return written ? kReportWritten : kReportNotWritten;
}

}  // namespace kirvos
