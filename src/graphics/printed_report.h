// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed report: the bands of a print selection (report/report_bands.h) laid out on A4
// portrait pages with margins of 10 mm (20 mm at the bottom), the page header on every page (the
// report's title and subject, the site, the date, "Page 2 of 5", the logo, a rule) and a footer
// rule with the project file name. Text bands are report sections whose columns are fitted to the
// font; the structure, loads and curve pictures are drawn from the model when a page is painted,
// so they stay vector in PDF and SVG and sharp on every printer. A heading never stays alone at
// the foot of a page: it moves to the next page with what it heads.
//
// The print window's preview and printing, the PDF and SVG export and kirvos-cli all print this.
// Needs a QGuiApplication (fonts), and a QApplication when the selection holds curves (the charts
// are graphics-view widgets).
//
//   PrintedReport report(model, selection);
//   QPdfWriter pdf("report.pdf");  report.Print(pdf);

#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/report_bands.h"

class QPagedPaintDevice;
class QPainter;
class QTextBlock;
class QTextDocument;

namespace kirvos {

class KAIKKI_data;
class ReportPictures;

class PrintedReport {
public:
    // Lays out the report of model (its report texts as loaded now). The model must stay alive
    // and unchanged while the report is painted: the pictures are drawn from it.
    PrintedReport(const KAIKKI_data& model, const PrintSelection& selection);
    ~PrintedReport();
    PrintedReport(const PrintedReport&) = delete;
    PrintedReport& operator=(const PrintedReport&) = delete;

    int PageCount() const;
    // Paints page (from 0) on the painter's device, which shows one whole A4 page with its origin
    // at the paper's corner; the painter draws in device units (no transform).
    void PaintPage(QPainter& painter, int page) const;
    // Paints every page on device (a printer or a PDF writer), its page set to A4 portrait without
    // margins of its own first. false when painting could not begin.
    bool Print(QPagedPaintDevice& device) const;

    const std::vector<ReportBand>& Bands() const { return bands_; }
    const ReportPageHeader& Header() const { return header_; }
    // The laid-out body of the pages (one page of it is pageHeight() high).
    const QTextDocument& Document() const { return *document_; }
    // Text of page (from 0) as printed: header, body, footer, one line per line.
    QString PageText(int page) const;

    // The bands with their pictures as files take them (PNG for RTF, SVG and PNG for HTML).
    std::vector<ReportBand> BandsWithPictureData() const;

private:
    void BuildDocument();
    void KeepHeadingsWithTheirText();
    // Top of the block's first line in the document.
    double BlockTop(const QTextBlock& block) const;
    void PaintHeader(QPainter& painter, int page) const;
    void PaintFooter(QPainter& painter) const;

    const KAIKKI_data& model_;
    bool colour_ = true;  // false: black and white, the logo in greys too
    std::vector<ReportBand> bands_;
    ReportPageHeader header_;
    std::unique_ptr<ReportPictures> pictures_;
    std::unique_ptr<QImage> layoutDevice_;
    std::unique_ptr<QTextDocument> document_;
};

// Writes the report of project with selection to path, in the format its extension names: .pdf,
// .svg (one file a page: NAME-1.svg, NAME-2.svg, ...), .rtf and .html/.htm with the pictures,
// .txt. language > 0 selects the report language first (report_file.h). Returns a
// ReportFileStatus; nothing is written but the report's own files.
int WritePrintedReport(KAIKKI_data& project, const std::string& path, const PrintSelection& selection,
                       int language);
// The same in the report texts loaded now.
int WritePrintedReport(const KAIKKI_data& project, const std::string& path, const PrintSelection& selection);
// Whether the extension of path names a format the printed report is written in.
bool IsPrintedReportFormat(const std::string& path);

// The files an SVG export of `pages` pages writes for path (NAME.svg: NAME-1.svg ...).
std::vector<std::string> SvgPageFiles(const std::string& path, int pages);

}  // namespace kirvos
