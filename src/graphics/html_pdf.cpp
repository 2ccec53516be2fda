// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/html_pdf.h"

#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QString>
#include <QTextDocument>

#include "records/atomic_file.h"
#include "records/program_version.h"

namespace kirvos {

bool WriteHtmlPdf(const std::string& html, const std::string& path, const std::string& title, bool landscape) {
    // Written whole: to a temporary beside the target that replaces it only once complete.
    AtomicFile file(path);
    if (!file.Open()) return false;
    const QString fileName = QString::fromStdString(file.Path());
    QPdfWriter writer(fileName);
    writer.setTitle(QString::fromStdString(title));
    writer.setCreator(QStringLiteral("Kirvos ") + QLatin1String(ProgramVersion()));
    writer.setResolution(300);
    const QPageLayout layout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(10.0, 10.0, 10.0, 10.0), QPageLayout::Millimeter);
    writer.setPageLayout(layout);

    QTextDocument document;
    document.setDocumentMargin(0.0);
    document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    // The document lays text out in pixels of the screen's logical resolution; a page of that many
    // pixels prints a 9 pt text at 9 pt.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal pixelsPerPoint = (screen != nullptr ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
    document.setPageSize(layout.paintRect(QPageLayout::Point).size() * pixelsPerPoint);
    document.print(&writer);
    // The PDF writer does not say whether it could write: what it left says.
    if (QFile(fileName).size() <= 0) {
        file.Discard();
        return false;
    }
    return file.Commit();
}

}  // namespace kirvos
