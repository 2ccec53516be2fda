// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/strip_dxf.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "project/profile_data.h"
#include "project/project_model.h"
#include "records/atomic_file.h"
#include "report/report_format.h"
#include "report/section_writer.h"
#include "report/strip_layout.h"

namespace kirvos {

namespace {

// Colours of the layers (the DXF colour numbers): sheets blue, supports red, laps green, numbers
// and dimensions in the drawing's foreground colour.
constexpr int kBlue = 5;
constexpr int kRed = 1;
constexpr int kGreen = 3;
constexpr int kForeground = 7;
constexpr int kByLayer = 256;
constexpr int kDefaultLineWeight = -3;
constexpr int kLineWeightByLayer = -1;

// Text heights as fractions of the vertical unit: the picture's largest text.
constexpr double kTextHeight = 0.01;

// DXF text justification.
enum Align { kLeft = 0, kCentre = 1, kRight = 2 };
enum Valign { kBaseline = 0, kBottom = 1, kMiddle = 2, kTop = 3 };

class StripDrawing {
public:
    StripDrawing(const KAIKKI_data& model, DL_Dxf& dxf, DL_WriterA& w) : m_(model), dxf_(dxf), w_(w) {
        T_ = model.Spans.TotalLength();
        const double height = ProfileValue(model.Profiles.ProfileData(model.Profiles.SelectedProfile), 2, 4);
        V_ = height > 0.0 ? height / kStripBand : T_;
        text_ = kTextHeight * V_;
    }

    void Write() {
        WriteHeader();
        WriteTables();
        WriteBlocks();
        w_.sectionEntities();
        SheetParts();
        Supports();
        Laps();
        Dimensions();
        w_.sectionEnd();
        dxf_.writeObjects(w_);
        dxf_.writeObjectsEnd(w_);
        w_.dxfEOF();
    }

private:
    static DL_Attributes On(const char* layer) {
        return DL_Attributes(layer, kByLayer, kLineWeightByLayer, "BYLAYER", 1.0);
    }

    void WriteHeader() {
        dxf_.writeHeader(w_);
        // Drawing units millimetres, metric.
        w_.dxfString(9, "$INSUNITS");
        w_.dxfInt(70, 4);
        w_.dxfString(9, "$MEASUREMENT");
        w_.dxfInt(70, 1);
        w_.sectionEnd();
    }

    void WriteTables() {
        w_.sectionTables();
        dxf_.writeVPort(w_);

        w_.tableLinetypes(3);
        dxf_.writeLinetype(w_, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf_.writeLinetype(w_, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf_.writeLinetype(w_, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        w_.tableEnd();

        const struct {
            const char* name;
            int colour;
        } layers[] = {{"0", kForeground},
                      {StripDxfLayer::kSheets[0], kBlue},
                      {StripDxfLayer::kSheets[1], kBlue},
                      {StripDxfLayer::kSheets[2], kBlue},
                      {StripDxfLayer::kPartNumbers, kForeground},
                      {StripDxfLayer::kSupports, kRed},
                      {StripDxfLayer::kLaps, kGreen},
                      {StripDxfLayer::kDimensions, kForeground}};
        w_.tableLayers(static_cast<int>(std::size(layers)));
        for (const auto& layer : layers) {
            dxf_.writeLayer(w_, DL_LayerData(layer.name, 0),
                            DL_Attributes("", layer.colour, kDefaultLineWeight, "CONTINUOUS", 1.0));
        }
        w_.tableEnd();

        w_.tableStyle(1);
        dxf_.writeStyle(w_, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, text_, "txt", ""));
        w_.tableEnd();
        dxf_.writeView(w_);
        dxf_.writeUcs(w_);
        w_.tableAppid(1);
        dxf_.writeAppid(w_, "ACAD");
        w_.tableEnd();
        dxf_.writeDimStyle(w_, text_, text_, text_, text_, text_);
        dxf_.writeBlockRecord(w_);
        w_.tableEnd();
        w_.sectionEnd();
    }

    void WriteBlocks() {
        w_.sectionBlocks();
        for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            dxf_.writeBlock(w_, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
            dxf_.writeEndBlock(w_, name);
        }
        w_.sectionEnd();
    }

    void Rectangle(const char* layer, double xa, double ya, double xb, double yb) {
        Polygon(layer, {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}});
    }

    void Polygon(const char* layer, std::initializer_list<std::pair<double, double>> points) {
        dxf_.writePolyline(w_, DL_PolylineData(static_cast<int>(points.size()), 0, 0, 1), On(layer));
        for (const auto& [x, y] : points) dxf_.writeVertex(w_, DL_VertexData(x, y, 0.0, 0.0));
        dxf_.writePolylineEnd(w_);
    }

    void Line(const char* layer, double xa, double ya, double xb, double yb) {
        dxf_.writeLine(w_, DL_LineData(xa, ya, 0.0, xb, yb, 0.0), On(layer));
    }

    void Text(const char* layer, double x, double y, const std::string& text, Align h, Valign v) {
        if (text.empty()) return;
        dxf_.writeText(w_, DL_TextData(x, y, 0.0, x, y, 0.0, text_, 1.0, 0, h, v, text, "Standard", 0.0),
                       On(layer));
    }

    // Every sheet part and support piece as a band in its layer, with the part numbers in the middle.
    void SheetParts() {
        const PiirtoOsatVektori& parts = m_.SheetParts;
        for (int i = 0; i < parts.Count(); ++i) {
            const int layer = StripLayer(parts.Int(i, PiirtoOsatVektori::kPositionCode));
            const double bottom = StripBandBottom(layer) * V_;
            Rectangle(StripDxfLayer::kSheets[layer - 1], parts.Real(i, PiirtoOsatVektori::kStart), bottom,
                      parts.Real(i, PiirtoOsatVektori::kEnd), bottom + StripBandHeight(layer) * V_);
        }
        for (int i = 0; i < parts.Count(); ++i) {
            const int number = parts.Int(i, PiirtoOsatVektori::kNumber);
            if (number <= 0) continue;
            const int layer = StripLayer(parts.Int(i, PiirtoOsatVektori::kPositionCode));
            const double x = (parts.Real(i, PiirtoOsatVektori::kStart) + parts.Real(i, PiirtoOsatVektori::kEnd)) / 2.0;
            const double y = (StripBandBottom(layer) + StripBandHeight(layer) / 2.0) * V_;
            Text(StripDxfLayer::kPartNumbers, x, y, FormatText("%d", {static_cast<long long>(number)}), kCentre,
                 kMiddle);
        }
    }

    // A triangle under each support with its tip under the sheet, the bearing width between the tip
    // and the sheet with its value below, and the support's letter under the dimension line.
    void Supports() {
        const JanneVektori& spans = m_.Spans;
        const double size = kStripThinBand * V_;
        const double y = -size;
        const double letterY = (kStripDimensionLevel - 2.0 * kStripTick) * V_;
        for (int k = 0; k < spans.SupportCount(); ++k) {
            const double x = spans.SupportPosition(k);
            Polygon(StripDxfLayer::kSupports, {{x, y}, {x - 2.0 * size, y - 4.0 * size}, {x + 2.0 * size, y - 4.0 * size}});
            const double width = m_.Supports.Real(k, 0);
            if (width > 0.0) {
                Rectangle(StripDxfLayer::kSupports, x - width / 2.0, y, x + width / 2.0, y + size);
                Text(StripDxfLayer::kSupports, x, y - 4.5 * size, FormatText("%.0f", {width}), kCentre, kTop);
            }
            Text(StripDxfLayer::kSupports, x, letterY, std::string(SupportLetter(k)), kCentre, kTop);
        }
    }

    // The overlap lengths beside the supports with joints, and at every span joint its two halves
    // under the sheet and its distance from the span's end above it.
    void Laps() {
        const JanneVektori& spans = m_.Spans;
        const double size = kStripThinBand * V_;
        for (int k = 0; k < spans.SupportCount(); ++k) {
            const SupportOverlap overlap = SupportOverlapLengths(m_, k);
            const double x = spans.SupportPosition(k);
            if (overlap.left > 0.0)
                Text(StripDxfLayer::kLaps, x - 2.0 * size, -size, FormatText("%.0f", {overlap.left}), kRight, kTop);
            if (overlap.right > 0.0)
                Text(StripDxfLayer::kLaps, x + 2.0 * size, -size, FormatText("%.0f", {overlap.right}), kLeft, kTop);
        }
        int highest = 1;
        for (int i = 0; i < m_.SheetParts.Count(); ++i)
            highest = std::max(highest, StripLayer(m_.SheetParts.Int(i, PiirtoOsatVektori::kPositionCode)));
        const double above = (StripBandBottom(highest) + StripBandHeight(highest)) * V_ + size;
        for (const SpanJointMark& joint : SpanJointMarks(m_)) {
            Text(StripDxfLayer::kLaps, joint.x, -5.5 * size,
                 FormatText("%.0f+%.0f", {joint.overlap / 2.0, joint.overlap / 2.0}), kCentre, kTop);
            Line(StripDxfLayer::kLaps, joint.x, 0.0, joint.x, above);
            Text(StripDxfLayer::kLaps, (joint.x + joint.from) / 2.0, above, FormatText("%.0f", {joint.distance}),
                 kCentre, kBottom);
        }
    }

    // The dimension line under the sheeting from its left to its right end: a tick at both ends and
    // at every support, each span's length above it and its index below; the cantilevers' lengths
    // beside the line's ends.
    void Dimensions() {
        const double y = kStripDimensionLevel * V_;
        const double d = kStripTick * V_;
        Line(StripDxfLayer::kDimensions, 0.0, y, T_, y);
        for (const double x : DimensionPoints(m_)) Line(StripDxfLayer::kDimensions, x - d, y - d, x + d, y + d);
        for (const DimensionText& t : DimensionTexts(m_)) {
            const char* layer = StripDxfLayer::kDimensions;
            switch (t.place) {
            case DimensionTextPlace::BeforeStart: Text(layer, t.x - 2.0 * d, y, t.text, kRight, kMiddle); break;
            case DimensionTextPlace::AfterEnd: Text(layer, t.x + 2.0 * d, y, t.text, kLeft, kMiddle); break;
            case DimensionTextPlace::Above: Text(layer, t.x, y + d, t.text, kCentre, kBottom); break;
            case DimensionTextPlace::Below: Text(layer, t.x, y - d, t.text, kCentre, kTop); break;
            }
        }
    }

    const KAIKKI_data& m_;
    DL_Dxf& dxf_;
    DL_WriterA& w_;
    double T_ = 0.0;     // total length, mm
    double V_ = 0.0;     // the vertical unit, mm
    double text_ = 0.0;  // text height, mm
};

// Whether the file ends with the drawing's end marker: the writer reports no failure of its own once
// the file is open (a full disk cuts the file short).
bool Complete(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size < 8) return false;
    in.seekg(size - 8);
    std::string tail(8, '\0');
    in.read(tail.data(), 8);
    return in && tail.find("EOF") != std::string::npos;
}

}  // namespace

bool WriteStripDxf(const KAIKKI_data& model, const std::string& path) {
    AtomicFile file(path);
    if (!file.Open()) return false;
    bool written = false;
    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> writer(dxf.out(file.Path().c_str(), DL_Codes::AC1015));
        if (writer && !writer->openFailed()) {
            StripDrawing(model, dxf, *writer).Write();
            writer->close();
            written = true;
        }
    }
    if (!written || !Complete(file.Path())) {
        file.Discard();
        return false;
    }
    return file.Commit();
}

}  // namespace kirvos
