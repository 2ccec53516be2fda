// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli fem FILE [--json OUT|-] [--samples N]: reads a frame model input text, checks and solves it,
// and prints the messages and a summary of the results, or writes them as JSON.
#include <charconv>  // std::from_chars
#include <cmath>     // std::fabs
#include <cstdio>    // std::fprintf, std::printf
#include <cstring>   // std::strcmp
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/cli_json.h"
#include "fem/fem_model.h"
#include "records/atomic_file.h"
#include "records/text_lines.h"

namespace kirvos {

namespace {

// Upper bound for --samples, the number of intervals per member. At the limit each member gets
// 10001 sample rows, so the two sample buffers hold 70007 and 40004 doubles.
constexpr int kMaxSamples = 10000;

// RunFemCommand fills these options in a single pass over the arguments. The file field stays
// empty until the first argument that is not an option, and that is how a run with no input file
// is detected.
struct FemOptions {
    std::string file;
    std::string json;  // empty: none; "-": standard output
    // Number of intervals, not points. The default 4 gives five sample rows per member, at t = 0,
    // 0.25, 0.5, 0.75 and 1.
    int samples = 4;
};

// Writes the message and the usage line to standard error and returns 2, the usage-error exit
// status. Callers therefore use it as `return UsageError(...)`.
int UsageError(const char* message) {
    std::fprintf(stderr, "kirvos-cli fem: %s (usage: kirvos-cli fem FILE [--json OUT|-] [--samples N])\n", message);
    return 2;
}

// The message lines of the model, without the group headers.
std::vector<std::string> MessageLines(const FEM_kaikki& model) {
    // Builds a fresh list on every call. ResultJson and PrintSummary both call it, so the JSON
    // messages and the printed ones are the same lines.
    std::vector<std::string> lines;
    for (const std::string& line : model.MessageText.Lines()) {
        if (!IsGroupHeader(line)) lines.push_back(line);
    }
    return lines;
}

// Samples at t = i / intervals: (t, N, Vy, Vz, T, My, Mz) and (t, u, v, w).
void MemberSamples(const FEM_kaikki& model, int member, int loadCase, int intervals, double* forces,
                   double* displacements, std::vector<double>& forceSamples, std::vector<double>& displacementSamples) {
    // Sampling includes both member ends, so there are intervals + 1 rows. For example, intervals
    // 2 gives t = 0, 0.5 and 1. Each force row is 7 doubles wide and each displacement row is 4,
    // with t in column 0. intervals must be at least 1, or t becomes 0/0; RunFemCommand only
    // passes 1 to 10000.
    const int count = intervals + 1;
    forceSamples.assign(static_cast<std::size_t>(count) * 7, 0.0);
    displacementSamples.assign(static_cast<std::size_t>(count) * 4, 0.0);
    // Only column 0 is filled here. assign has zeroed the other columns, which the two model calls
    // below fill using the row count and stride passed to them.
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / intervals;
        forceSamples[static_cast<std::size_t>(i) * 7] = t;
        displacementSamples[static_cast<std::size_t>(i) * 4] = t;
    }
    // forces and displacements receive the member's end values. Both callers pass arrays of 12
    // doubles, the count ResultJson writes out as endForces and endDisplacements.
    model.MemberForces(member, loadCase, forces, forceSamples.data(), count, 7);
    model.MemberDisplacements(member, loadCase, displacements, displacementSamples.data(), count, 4);
}

// Builds the whole document in memory before anything is written. Status 1 means solved. For any
// other status, status and messages are still written, but equations and bandWidth are 0 and
// loadCases is an empty array.
std::string ResultJson(const FEM_kaikki& model, int intervals) {
    JsonWriter json;
    json.BeginObject();
    json.Key("status").Integer(model.Status);
    json.Key("messages").BeginArray();
    for (const std::string& line : MessageLines(model)) json.String(line);
    json.EndArray();
    json.Key("equations").Integer(model.Status == 1 ? model.EquationCount : 0);
    json.Key("bandWidth").Integer(model.Status == 1 ? model.BandWidth : 0);
    json.Key("loadCases").BeginArray();
    const DOFlukuvektori& cases = model.Loads.LoadCases();
    // The loop runs only when Status is 1. It stops at the smaller of LoadVectorCount and the
    // length of the load case list. The number passed to the model is the list value, not the
    // index c.
    for (int c = 0; model.Status == 1 && c < model.LoadVectorCount && c < cases.Count(); ++c) {
        const int loadCase = static_cast<int>(cases.Value(c));
        json.BeginObject();
        json.Key("number").Integer(loadCase);
        json.Key("nodes").BeginArray();
        // One object per row of NodeEquations, whose column 0 holds the node number. Each node
        // gets six displacement values.
        for (int r = 0; r < model.NodeEquations.Count(); ++r) {
            double u[6];
            const int node = model.NodeEquations.Int(r, 0);
            model.NodeDisplacements(node, loadCase, u);
            json.BeginObject();
            json.Key("node").Integer(node);
            json.Key("displacements").Numbers(u, 6);
            json.EndObject();
        }
        json.EndArray();
        json.Key("members").BeginArray();
        // The buffers are declared outside the member loop, so each MemberSamples call reuses
        // their storage instead of allocating again.
        std::vector<double> forceSamples;
        std::vector<double> displacementSamples;
        for (int e = 0; e < model.Elements.Count(); ++e) {
            const int member = model.Elements.Int(e, 0);
            double forces[12];
            double displacements[12];
            MemberSamples(model, member, loadCase, intervals, forces, displacements, forceSamples, displacementSamples);
            json.BeginObject();
            json.Key("member").Integer(member);
            json.Key("endForces").Numbers(forces, 12);
            json.Key("endDisplacements").Numbers(displacements, 12);
            json.Key("samples").BeginArray();
            // i runs up to intervals inclusive, matching the intervals + 1 rows. Row i starts at
            // i*7 in the force buffer and at i*4 in the displacement buffer.
            for (int i = 0; i <= intervals; ++i) {
                const double* f = &forceSamples[static_cast<std::size_t>(i) * 7];
                const double* d = &displacementSamples[static_cast<std::size_t>(i) * 4];
                json.BeginObject();
                json.Key("t").Number(f[0]);
                json.Key("N").Number(f[1]);
                json.Key("Vy").Number(f[2]);
                json.Key("Vz").Number(f[3]);
                json.Key("T").Number(f[4]);
                json.Key("My").Number(f[5]);
                json.Key("Mz").Number(f[6]);
                // Column 0 of a displacement row repeats t, which is already written from the
                // force row. Only columns 1 to 3 are emitted.
                json.Key("u").Number(d[1]);
                json.Key("v").Number(d[2]);
                json.Key("w").Number(d[3]);
                json.EndObject();
            }
            json.EndArray();
            json.EndObject();
        }
        json.EndArray();
        json.Key("supports").BeginArray();
        // One reaction object per row of Supports, keyed by the support number in column 0, with
        // six values each.
        for (int s = 0; s < model.Supports.Count(); ++s) {
            const int support = model.Supports.Int(s, 0);
            double reaction[6];
            model.SupportReaction(support, loadCase, reaction);
            json.BeginObject();
            json.Key("support").Integer(support);
            json.Key("reaction").Numbers(reaction, 6);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    // The trailing newline makes both standard output and a written file end with a complete line.
    return json.Text() + "\n";
}

// Prints the messages first, then stops with a status line if the model is unsolved. Otherwise it
// prints one table per load case, using the same load-case bounds as ResultJson. Each member row
// condenses the samples to N and Vy at the start, the Mz range and the largest |v|; the JSON keeps
// every sample.
void PrintSummary(const FEM_kaikki& model, int intervals) {
    for (const std::string& line : MessageLines(model)) std::printf("%s\n", line.c_str());
    if (model.Status != 1) {
        std::printf("status %d: the model was not solved\n", model.Status);
        return;
    }
    std::printf("solved: %d equations, band width %d, %d load cases\n", model.EquationCount, model.BandWidth,
                model.LoadVectorCount);
    const DOFlukuvektori& cases = model.Loads.LoadCases();
    std::vector<double> forceSamples;
    std::vector<double> displacementSamples;
    for (int c = 0; c < model.LoadVectorCount && c < cases.Count(); ++c) {
        const int loadCase = static_cast<int>(cases.Value(c));
        std::printf("\nload case %d\n", loadCase);
        std::printf("  %8s %14s %14s %14s %14s %14s\n", "member", "N start", "Vy start", "Mz min", "Mz max",
                    "max |v|");
        for (int e = 0; e < model.Elements.Count(); ++e) {
            const int member = model.Elements.Int(e, 0);
            double forces[12];
            double displacements[12];
            MemberSamples(model, member, loadCase, intervals, forces, displacements, forceSamples, displacementSamples);
            // The range is seeded from the first sample's Mz (row 0, column 6) rather than from
            // zero. This lets a member whose moments are all positive report its true minimum. For
            // example, samples 2, 5, 3 give a minimum of 2 and a maximum of 5.
            double mzMin = forceSamples[6];
            double mzMax = forceSamples[6];
            // Starting at zero is enough here because only absolute values are compared.
            double vMax = 0.0;
            for (int i = 0; i <= intervals; ++i) {
                const double mz = forceSamples[static_cast<std::size_t>(i) * 7 + 6];
                mzMin = mz < mzMin ? mz : mzMin;
                mzMax = mz > mzMax ? mz : mzMax;
                const double v = std::fabs(displacementSamples[static_cast<std::size_t>(i) * 4 + 2]);
                vMax = v > vMax ? v : vMax;
            }
            // forceSamples[1] and forceSamples[2] are N and Vy in row 0, that is at t = 0, the
            // start of the member.
            std::printf("  %8d %14.3f %14.3f %14.3f %14.3f %14.6f\n", member, forceSamples[1], forceSamples[2], mzMin,
                        mzMax, vMax);
        }
        std::printf("  %8s %14s %14s %14s\n", "support", "Rx", "Ry", "Mz");
        for (int s = 0; s < model.Supports.Count(); ++s) {
            double reaction[6];
            model.SupportReaction(model.Supports.Int(s, 0), loadCase, reaction);
            // Of the six reaction values, only components 0, 1 and 5 are printed, under the
            // headings Rx, Ry and Mz.
            std::printf("  %8d %14.3f %14.3f %14.3f\n", model.Supports.Int(s, 0), reaction[0], reaction[1], reaction[5]);
        }
    }
}

}  // namespace

// Options may come before or after FILE. A repeated --json or --samples keeps the last value.
// Returns 2 on a usage error, 1 when the input cannot be read, the JSON file cannot be written or
// the model is unsolved, and 0 otherwise.
int RunFemCommand(int argc, char** argv) {
    FemOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            // The pre-increment consumes the value. A value of "-" is accepted because it is taken
            // here, before the unknown-option test can see it.
            if (++i >= argc) return UsageError("--json needs a file name or -");
            options.json = argv[i];
        } else if (arg == "--samples") {
            if (++i >= argc) return UsageError("--samples needs a number");
            const std::string text = argv[i];
            int value = 0;
            // The whole argument must parse as a base-10 int. Text with trailing characters such
            // as "4x", a leading '+' or whitespace (which from_chars rejects), or a value outside
            // 1 to kMaxSamples is refused. The message text repeats the limit 10000.
            const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
            if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || value < 1 ||
                value > kMaxSamples) {
                return UsageError("--samples needs a whole number from 1 to 10000");
            }
            options.samples = value;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return UsageError(("unknown option " + arg).c_str());
        } else if (options.file.empty()) {
            options.file = arg;
        } else {
            return UsageError("only one input file can be given");
        }
    }
    if (options.file.empty()) return UsageError("no input file");

    std::vector<std::string> lines;
    // ReadTextLines fills why when it fails, and that reason is printed as the only diagnostic.
    if (std::string why; !ReadTextLines(options.file, lines, &why)) {
        std::fprintf(stderr, "kirvos-cli fem: %s\n", why.c_str());
        return 1;
    }
    FEM_kaikki model;
    // The model is read from the lines already held in memory, then solved. Everything after this
    // depends on Status to decide what to report.
    model.ReadInput("", &lines, 1);
    model.Solve();

    // With --json -, standard output carries only the JSON and no summary. With --json FILE, the
    // file is written first and the summary is printed only if that write succeeded. Without
    // --json, only the summary is printed.
    if (!options.json.empty()) {
        const std::string text = ResultJson(model, options.samples);
        if (options.json == "-") {
            std::fwrite(text.data(), 1, text.size(), stdout);
        } else {
            // Written whole: a failed write leaves the earlier output as it was.
            if (std::string error; !WriteFileWhole(options.json, text, error)) {
                std::fprintf(stderr, "kirvos-cli fem: %s\n", error.c_str());
                return 1;
            }
            PrintSummary(model, options.samples);
        }
    } else {
        PrintSummary(model, options.samples);
    }
    // Returns 1 even though output has already been produced, so a script can detect an unsolved
    // model. The messages explaining why were printed, or are in the JSON.
    if (model.Status != 1) {
        std::fprintf(stderr, "kirvos-cli fem: the model failed its checks or the solve (status %d)\n", model.Status);
        return 1;
    }
    return 0;
}

}  // namespace kirvos
