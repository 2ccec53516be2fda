// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture options of kirvos-cli design: the structure picture and the envelope curves written
// to SVG, PNG or PDF files without a display. They need the graphics layer (Qt); a kirvos-cli built
// without it refuses them with a message.
//   --picture OUT.svg|.png|.pdf [--loads]
//   --curves moment|shear|deflection OUT.svg|.png|.pdf   (may be given more than once)

#include <memory>
#include <string>
#include <vector>

namespace kirvos {

class KAIKKI_data;

// The Qt application the drawing needs, made on first need and kept until the command ends: on
// the offscreen platform unless QT_QPA_PLATFORM names another, with widgets when charts are drawn
// (they are graphics-view widgets). Without the drawing layer it makes nothing.
class DrawingSession {
public:
    DrawingSession();
    ~DrawingSession();
    DrawingSession(const DrawingSession&) = delete;
    DrawingSession& operator=(const DrawingSession&) = delete;
    // Makes the application when there is none: with widgets when widgets is true. The first call
    // decides, so a command that draws charts at all says so the first time.
    void Need(bool widgets);

private:
    struct Application;
    std::unique_ptr<Application> application_;
};

struct PictureRequest {
    std::string picture;  // structure picture file; empty: none
    bool loads = false;   // draw the loads into it
    struct Curves {
        int quantity;  // 0 moment, 1 shear, 2 deflection
        std::string file;
    };
    std::vector<Curves> curves;

    bool Any() const { return !picture.empty() || !curves.empty(); }
};

// Reads the picture option at argv[i], advancing i past its values. Returns 1 when it was one,
// 0 when argv[i] is no picture option, -1 on a usage error (error says why).
int ParsePictureOption(int argc, char** argv, int& i, PictureRequest& request, std::string& error);

// Checks the request after all options are read: "" when it can be carried out, else why not
// (--loads without --picture, or a kirvos-cli built without the graphics layer).
std::string CheckPictureRequest(const PictureRequest& request);

// Draws the pictures asked for from the model (after its calculation). Returns 0, or 1 after a
// message on standard error when a file could not be written.
int WritePictures(const KAIKKI_data& model, const PictureRequest& request, DrawingSession& drawing);

}  // namespace kirvos
