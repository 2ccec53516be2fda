// SPDX-License-Identifier: GPL-3.0-or-later
// The picture options of kirvos-cli design (see cli_pictures.h).
#include "app/cli_pictures.h"

#include <cstdio>
#include <cstring>

#ifdef KIRVOS_WITH_GRAPHICS
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <clocale>
#include <memory>

#include "graphics/curves_chart.h"
#include "graphics/picture_file.h"
#include "graphics/structure_picture.h"
#include "project/project_model.h"
#endif

namespace kirvos {

namespace {

// Compares the text after the last dot, lowered in ASCII only. For example, "OUT.SVG" passes,
// while "out" and "out.svg.bak" do not.
bool HasPictureExtension(const std::string& file) {
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos) return false;
    std::string extension = file.substr(dot);
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == ".svg" || extension == ".png" || extension == ".pdf";
}

// The index of a word here is the quantity stored in PictureRequest::Curves: 0 moment, 1 shear, 2
// deflection.
constexpr const char* kQuantities[] = {"moment", "shear", "deflection"};

}  // namespace

int ParsePictureOption(int argc, char** argv, int& i, PictureRequest& request, std::string& error) {
    const char* option = argv[i];
    // --loads takes no value and may come before or after --picture. Their pairing is checked only
    // afterwards, by CheckPictureRequest.
    if (std::strcmp(option, "--loads") == 0) {
        request.loads = true;
        return 1;
    }
    if (std::strcmp(option, "--picture") == 0) {
        if (i + 1 >= argc || !HasPictureExtension(argv[i + 1])) {
            error = "--picture needs a file name ending in .svg, .png or .pdf";
            return -1;
        }
        request.picture = argv[++i];
        return 1;
    }
    if (std::strcmp(option, "--curves") == 0) {
        int quantity = -1;
        // The bound i + 1 < argc in the loop condition keeps argv[i + 1] in range when --curves is
        // the last argument.
        for (int q = 0; q < 3 && i + 1 < argc; ++q) {
            if (std::strcmp(argv[i + 1], kQuantities[q]) == 0) quantity = q;
        }
        // Needs both a known quantity word and a file after it. quantity is still -1 when the word
        // was missing, so one message covers every case.
        if (quantity < 0 || i + 2 >= argc || !HasPictureExtension(argv[i + 2])) {
            error = "--curves needs moment, shear or deflection and a file name ending in .svg, .png or .pdf";
            return -1;
        }
        request.curves.push_back({quantity, argv[i + 2]});
        // Skips the word and the file; the caller's ++i then moves past the file.
        i += 2;
        return 1;
    }
    return 0;
}

#ifdef KIRVOS_WITH_GRAPHICS

// With the graphics layer, only --loads without --picture is refused.
std::string CheckPictureRequest(const PictureRequest& request) {
    if (request.loads && request.picture.empty()) return "--loads needs --picture";
    return {};
}

struct DrawingSession::Application {
    std::unique_ptr<QCoreApplication> qt;
};

DrawingSession::DrawingSession() : application_(std::make_unique<Application>()) {}
DrawingSession::~DrawingSession() = default;

void DrawingSession::Need(bool widgets) {
    // Returns when any Qt application exists, including one this session made earlier. That is why
    // the first call alone decides between widgets and GUI only.
    if (QCoreApplication::instance() != nullptr) return;
    // No display is needed: the pictures are drawn off screen unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because Qt keeps the argc reference and the argv array for the lifetime of the
    // application object.
    static int argc = 1;
    static char name[] = "kirvos-cli";
    static char* argv[] = {name, nullptr};
    if (widgets) {
        application_->qt = std::make_unique<QApplication>(argc, argv);
    } else {
        application_->qt = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Qt adopts the user's locale for the C library; numbers written later stay in "." form.
    std::setlocale(LC_NUMERIC, "C");
}

int WritePictures(const KAIKKI_data& model, const PictureRequest& request, DrawingSession& drawing) {
    // With nothing asked, no Qt application is started at all.
    if (!request.Any()) return 0;
    // The charts are graphics-view widgets and need the widget application; the structure picture
    // needs only the GUI one.
    drawing.Need(!request.curves.empty());

    int exitCode = 0;
    if (!request.picture.empty()) {
        // The proportions of the report's structure and loads pictures, at twice their size.
        const QSize size = request.loads ? QSize(1410, 410) : QSize(1410, 242);
        const bool written = WritePictureFile(request.picture, size, [&](QPainter& painter, const QRect& target) {
            painter.fillRect(target, Qt::white);
            PictureOptions options;
            options.left = target.left();
            options.top = target.top();
            options.width = target.width();
            options.height = target.height();
            options.loads = request.loads ? 1 : 0;
            options.colour = 1;
            options.textSource = 2;
            DrawStructurePicture(painter, model, options);
        });
        // A failed structure picture does not stop the curve files; each failure prints its own
        // message and sets exitCode.
        if (!written) {
            std::fprintf(stderr, "kirvos-cli design: cannot write picture %s\n", request.picture.c_str());
            exitCode = 1;
        }
    }
    // Each --curves option gives its own file, in the order given. The same quantity may be drawn
    // more than once.
    for (const PictureRequest::Curves& curves : request.curves) {
        const bool written =
            WritePictureFile(curves.file, QSize(1410, 560), [&](QPainter& painter, const QRect& target) {
                DrawCurves(painter, QRectF(target), model, curves.quantity, 0, false);
            });
        if (!written) {
            std::fprintf(stderr, "kirvos-cli design: cannot write curves %s\n", curves.file.c_str());
            exitCode = 1;
        }
    }
    return exitCode;
}

#else

// Without graphics, any picture, curve or --loads given alone is refused, and the text returned
// here is the message.
std::string CheckPictureRequest(const PictureRequest& request) {
    if (request.Any() || request.loads)
        return "pictures need the graphics layer (Qt), and this kirvos-cli was built without it (KIRVOS_CORE_ONLY)";
    return {};
}

// Empty here; the default constructor leaves application_ null, and Need does nothing.
struct DrawingSession::Application {};

DrawingSession::DrawingSession() = default;
DrawingSession::~DrawingSession() = default;
void DrawingSession::Need(bool) {}

// Prints nothing itself: the refusal text comes from CheckPictureRequest.
int WritePictures(const KAIKKI_data&, const PictureRequest& request, DrawingSession&) {
    return request.Any() ? 1 : 0;
}

#endif

}  // namespace kirvos
