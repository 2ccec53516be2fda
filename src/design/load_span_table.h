// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Load-span tables: for one profile under one standard and annex, the largest characteristic uniform
// load (imposed load, or snow load on the roof) that the sheeting of each thickness carries over one,
// two and three equal spans, by the strength checks of the sheet and by the deflection limits L/n.
//
// Every number comes from the design calculation itself, never from a formula of its own: a trial
// load is a full calculation run of a project with that structure and that load (the sheet's self
// weight added as in any project, the load combinations and span patterns of the standard, every
// sheet check). The search brackets the limit on a grid of kLoadStep and keeps only loads at which
// the run passed, so a tabulated load never has a check above 100 %. Fastener and diaphragm checks
// are not part of the table.
//
// Units: spans and widths mm, loads kN/m2 (on the horizontal projection; the roof is flat).

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "project/geometry_ranges.h"
#include "project/standard_vector.h"

namespace kirvos {

class KAIKKI_data;

// The variable load the table gives.
enum class TableLoad {
    Imposed,  // characteristic imposed load q_k
    Snow,     // characteristic snow load on the roof, s = mu * s_k (shape coefficient 1)
};

// Resolution of the load search, kN/m2. Tables print two decimals rounded down.
constexpr double kLoadStep = 0.001;
// Largest load searched, kN/m2; a cell that still passes there is reported as above it.
constexpr double kLoadSearchLimit = 1000.0;

struct LoadSpanRequest {
    int profile = 0;               // index in the profile catalogue of the standard
    int standard = 0;              // StandardIndex
    int annex = 0;                 // AnnexIndex, from 0 (the first line for standard 0)
    std::vector<int> thicknesses;  // thickness lines of the profile, from 1 (group 11 order)
    std::vector<double> spans;     // span lengths between support centres, mm
    std::vector<int> systems;      // numbers of equal spans, each 1 to kMaxTableSpans
    double supportWidth = 100.0;   // width of every support, mm
    double cantilever = 0.0;       // cantilever beyond the last support at the right, mm; 0 none
    TableLoad load = TableLoad::Imposed;
    std::vector<double> deflectionDivisors = {150.0, 200.0, 300.0};  // n of the limits L/n
    // The partial and combination factors to use; none: those of the standard and annex as
    // standards.dat gives them. A project's table passes the project's factors, which the user may
    // have changed.
    std::optional<PartialFactors> factors;
};

constexpr int kMaxTableSpans = 3;
constexpr double kMinTableSpan = 500.0;     // mm
constexpr double kMaxTableSpan = 30000.0;   // mm
constexpr double kMinSupportWidth = kSupportWidthRange.min;  // mm, as the supports window accepts
constexpr double kMaxSupportWidth = kSupportWidthRange.max;  // mm

// Status codes of BuildLoadSpanTable and PrepareLoadSpanModel.
enum LoadSpanStatus {
    kTableBuilt = 0,
    kTableNoStandard = -1,     // the standard is not in standards.dat
    kTableNoAnnex = -2,        // the standard has no such annex
    kTableNoProfile = -3,      // no such profile, or its data file is missing
    kTableBadThickness = -4,   // a thickness line the profile does not have, or none given
    kTableBadSpan = -5,        // a span outside kMinTableSpan..kMaxTableSpan, or none given
    kTableBadSystem = -6,      // a number of spans outside 1..kMaxTableSpans, or none given
    kTableBadSupport = -7,     // support width outside kMinSupportWidth..kMaxSupportWidth
    kTableBadCantilever = -8,  // a cantilever neither 0 nor in kCantileverRange, or longer than the shortest span
    kTableBadDivisor = -9,     // a deflection divisor not above 0
    kTableCancelled = -10,     // the caller's cancel flag was set
    kTableBadFactors = -11,    // a factor of the standard or of the request outside its range
    kTableNoMass = -12,        // the profile gives no mass for a thickness asked for: no self weight known
};

// One limit of one cell.
enum LoadLimitStatus {
    kLimitFound = 0,       // load holds the largest passing load
    kLimitNone = 1,        // the sheet fails under its self weight alone: no capacity
    kLimitAboveRange = 2,  // still passes at kLoadSearchLimit (load holds that limit)
    kLimitNoData = 3,      // the profile lacks a resistance the strength checks need
    kLimitFailed = -1,     // the analysis model could not be solved
};

struct LoadLimit {
    int status = kLimitFailed;
    double load = 0.0;  // kN/m2, a multiple of kLoadStep (valid for kLimitFound, kLimitAboveRange)
    int check = 0;      // strength: check kind with the highest utilisation at that load
};

struct LoadSpanCell {
    LoadLimit strength;                 // every sheet strength check at or below 100 %
    std::vector<LoadLimit> deflection;  // per divisor of the request: the span deflection <= L/n
    int runs = 0;                       // calculation runs the cell took
};

// The basis of the table as the calculation used it.
struct LoadSpanBasis {
    std::string profileName;
    std::string standardName;
    std::string annexName;                    // empty for a standard without annexes
    std::vector<std::string> thicknessNames;  // group 11 texts of the thicknesses asked for
    std::vector<double> coreThickness;        // mm
    std::vector<double> selfWeight;           // kN/m2, added to the tabulated load by the calculation
    double permanentFactor = 1.0;             // ultimate, unfavourable (structure class 0)
    double permanentFavourable = 1.0;
    double variableFactor = 1.0;  // ultimate, unfavourable, of the tabulated load
    double servicePermanentFactor = 1.0;
    double serviceVariableFactor = 1.0;
    double materialFactor = 1.0;         // sheet resistances
    double supportMaterialFactor = 1.0;  // support resistance
    double stiffnessFactor = 1.0;        // divisor of the second moment of area
    double alternateReduction = 0.0;     // %, by which relieved spans carry less of the load
};

struct LoadSpanTable {
    LoadSpanRequest request;
    LoadSpanBasis basis;
    std::vector<LoadSpanCell> cells;  // system by system, within it thickness by thickness, then spans
    int runs = 0;                     // calculation runs of the whole table

    const LoadSpanCell& Cell(std::size_t system, std::size_t thickness, std::size_t span) const {
        return cells[(system * request.thicknesses.size() + thickness) * request.spans.size() + span];
    }
};

struct LoadSpanOptions {
    int threads = 0;  // worker threads; 0 or less: one per processor core
    // Called after each cell from the worker that finished it (serialised, never concurrently).
    std::function<void(int done, int total)> progress;
    const std::atomic<bool>* cancel = nullptr;  // checked between calculation runs
};

// Builds the table. Each worker thread reads the data files beside programPath into a project model
// of its own and reuses it for its cells. Returns kTableBuilt or a LoadSpanStatus error (table then
// holds the request only).
int BuildLoadSpanTable(const std::string& programPath, const LoadSpanRequest& request, LoadSpanTable& table,
                       const LoadSpanOptions& options = {});

// Sets a freshly read project model up for the request's basis: standard and annex with their
// factors (or the request's own), the profile catalogue of the standard and the profile, a flat
// roof without other loads, fasteners or diaphragm, the deflection limit L / first divisor. Checks
// the whole request.
// Returns kTableBuilt or an error code.
int PrepareLoadSpanModel(KAIKKI_data& model, const LoadSpanRequest& request);

// One cell on a prepared model: spanCount equal spans of span mm, one sheet of thickness line over
// them all. The model is left holding the last trial's results.
LoadSpanCell TabulateCell(KAIKKI_data& model, const LoadSpanRequest& request, int spanCount, double span,
                          int thicknessLine, const std::atomic<bool>* cancel = nullptr);

}  // namespace kirvos
