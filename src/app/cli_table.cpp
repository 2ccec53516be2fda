// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli table --profile NAME --spans FROM:TO:STEP [--thickness T[,T...]] [--systems 1,2,3]
// [--standard S] [--annex A] [--support-width W] [--cantilever C] [--load imposed|snow]
// [--out FILE.csv|.html|.pdf] [--json [OUT|-]] [--threads N] [--program-dir DIR]: the load-span table
// of one profile, computed by the design calculation, printed as text and written as asked.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>  // isatty

#include "app/cli_commands.h"
#include "app/cli_json.h"
#include "design/load_span_table.h"
#include "design/sheet_checks.h"
#include "project/data_file_checks.h"
#include "project/project_model.h"
#include "records/atomic_file.h"
#include "records/field_parsing.h"
#include "records/number_format.h"
#include "report/check_names.h"
#include "report/load_span_page.h"

#ifdef KIRVOS_WITH_QT
#include <QGuiApplication>

#include "graphics/html_pdf.h"
#endif

namespace kirvos {

namespace {

// Appended to every usage error so the message shows the full syntax.
constexpr const char* kUsage =
    "usage: kirvos-cli table --profile NAME --spans FROM:TO:STEP (m) [--thickness T[,T...] (mm)] "
    "[--systems 1,2,3] [--standard S] [--annex A] [--support-width W (mm)] [--cantilever C (m)] "
    "[--load imposed|snow] [--out FILE.csv|.html|.pdf] [--json [OUT|-]] [--threads N] [--program-dir DIR]";

// ParseSpans refuses a range yielding more spans than this, e.g. a FROM:TO:STEP where
// (TO−FROM)/STEP is 100, which gives 101 spans.
constexpr int kMaxSpansListed = 100;
// The line group of a profile's data that holds its thickness names such as "0.70 mm". Line n of
// this group is thickness line n.
constexpr int kThicknessGroup = 11;

// Raw option text. The defaults are strings too, so they go through the same parsing as given
// values in ParseRequest and RunTableCommand.
struct TableOptions {
    std::string profile;
    std::string spans;
    std::string thicknesses;  // empty: every thickness of the profile
    std::string systems = "1,2,3";
    std::string standard;  // empty: the program's standard
    std::string annex;     // empty: the program's annex (or the first one)
    std::string supportWidth = "100";
    std::string cantilever = "0";
    std::string load = "imposed";
    std::string out;
    std::string json;  // empty: none; "-": standard output
    std::string threads = "0";
    std::string programDir;
};

int UsageError(const std::string& message) {
    std::fprintf(stderr, "kirvos-cli table: %s (%s)\n", message.c_str(), kUsage);
    return 2;
}

int Failure(const std::string& message) {
    std::fprintf(stderr, "kirvos-cli table: %s\n", message.c_str());
    return 1;
}

// Returns 0, or 2 after a usage message. Each named option takes the next argument, and a repeated
// option overwrites the earlier value.
int ParseOptions(int argc, char** argv, TableOptions& options) {
    struct Named {
        const char* name;
        std::string* target;
    };
    const Named named[] = {{"--profile", &options.profile},
                           {"--spans", &options.spans},
                           {"--thickness", &options.thicknesses},
                           {"--systems", &options.systems},
                           {"--standard", &options.standard},
                           {"--annex", &options.annex},
                           {"--support-width", &options.supportWidth},
                           {"--cantilever", &options.cantilever},
                           {"--load", &options.load},
                           {"--out", &options.out},
                           {"--threads", &options.threads},
                           {"--program-dir", &options.programDir}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            // The file name is optional: without one the JSON goes to standard output.
            const bool hasValue = i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0;
            options.json = hasValue ? argv[++i] : "-";
            if (options.json.empty()) return UsageError("--json needs a file name or -");
            continue;
        }
        bool known = false;
        for (const Named& option : named) {
            if (arg != option.name) continue;
            known = true;
            // Only a missing or empty value is refused here. Unlike --json, a following "--x" is
            // taken as the value.
            if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
                return UsageError(std::string(option.name) + " needs a value");
            }
            *option.target = argv[++i];
        }
        // Any argument that is not an option name, including a bare word, ends parsing.
        if (!known) return UsageError("unknown argument " + arg);
    }
    // Only --profile and --spans lack defaults.
    if (options.profile.empty()) return UsageError("no --profile given");
    if (options.spans.empty()) return UsageError("no --spans given");
    return 0;
}

// Always returns at least one item and keeps empty pieces: "1,,2" gives "1", "", "2", and "" gives
// one empty item for the caller's parser to judge.
std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        items.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return items;
        from = at + 1;
    }
}

// Succeeds only when ParseNumber returns 0 for the given bounds.
bool Number(const std::string& text, double& value, double min, double max) {
    return ParseNumber(text, value, min, max) == 0;
}

// Rejects numbers with a fractional part, so "--systems 2.5" fails.
bool Whole(const std::string& text, int& value, int min, int max) {
    double number = 0.0;
    if (!Number(text, number, min, max) || number != std::floor(number)) return false;
    value = static_cast<int>(number);
    return true;
}

// Spans FROM:TO:STEP in m (or one span), as whole millimetres.
bool ParseSpans(const std::string& text, std::vector<double>& spans, std::string& problem) {
    const std::vector<std::string> parts = SplitList(text, ':');
    const double minM = kMinTableSpan / 1000.0;
    const double maxM = kMaxTableSpan / 1000.0;
    double from = 0.0, to = 0.0, step = 1.0;
    const std::string range = " (spans are in m, from " + FormatReal(minM, 1) + " to " + FormatReal(maxM, 0) + ")";
    if (parts.size() != 1 && parts.size() != 3) {
        problem = "--spans needs FROM:TO:STEP or one span";
        return false;
    }
    if (!Number(parts[0], from, minM, maxM)) {
        problem = "--spans: bad first span " + parts[0] + range;
        return false;
    }
    to = from;
    if (parts.size() == 3 && (!Number(parts[1], to, from, maxM) || !Number(parts[2], step, 0.001, maxM))) {
        problem = "--spans: bad last span or step in " + text + range;
        return false;
    }
    // Worked example: 3:4:0.25 gives floor(1/0.25) + 1 = 5 spans. The 1e-9 keeps a quotient that
    // lands just under a whole number from losing the last span.
    const long count = std::lround(std::floor((to - from) / step + 1e-9)) + 1;
    if (count > kMaxSpansListed) {
        problem = "--spans gives more than " + std::to_string(kMaxSpansListed) + " spans";
        return false;
    }
    // Each span is from + i·step rounded to whole mm, not a running sum. 3:4:0.25 gives 3000 …
    // 4000, while 3:4:0.3 stops at 3900 because TO is not on the step.
    for (long i = 0; i < count; ++i) spans.push_back(std::round((from + i * step) * 1000.0));
    return true;
}

// Index of the named entry (a number from 1, or the name itself, letter case ignored); -1 when none.
int FindNamed(const std::string& wanted, const std::vector<std::string>& names) {
    int number = 0;
    if (Whole(wanted, number, 1, static_cast<int>(names.size()))) return number - 1;
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (lower(names[i]) == lower(wanted)) return static_cast<int>(i);
    }
    return -1;
}

// Joins names with ", " for error messages; an empty list gives "".
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The display names of the catalogue's profiles, as the design window lists them.
std::vector<std::string> ProfileNames(const KAIKKI_data& model) {
    std::vector<std::string> names;
    for (int i = 0; i < model.Profiles.Count(); ++i) {
        const ProfiiliArvot* data = model.Profiles.ProfileData(i);
        const char* name = model.Profiles.Text(i, 0);
        // The name comes from group 1's line for the interface language when the profile has that
        // many lines, otherwise from the catalogue text.
        if (data != nullptr && data->LineCount(1) >= model.UiLanguage) name = data->Line(1, model.UiLanguage);
        names.emplace_back(name != nullptr ? name : "");
    }
    return names;
}

// Fills the request's standard, annex, profile and thicknesses from the names given.
int ResolveNames(KAIKKI_data& model, const TableOptions& options, LoadSpanRequest& request) {
    const NormiVektori& standards = model.Standards;
    std::vector<std::string> names;
    for (int n = 1; n <= standards.StandardCount(); ++n) {
        std::string name;
        standards.StandardName(n, name);
        names.push_back(name);
    }
    // StandardName is numbered from 1 while names is 0-based, so request.standard is a 0-based
    // index. The range check also catches a model default that is out of range.
    request.standard = options.standard.empty() ? model.StandardIndex : FindNamed(options.standard, names);
    if (request.standard < 0 || request.standard >= static_cast<int>(names.size())) {
        return Failure("no standard " + options.standard + " (standards: " + Listed(names) + ")");
    }
    names.clear();
    for (int n = 1; n <= standards.AnnexCount(request.standard); ++n) {
        std::string name;
        standards.AnnexName(request.standard, n, name);
        names.push_back(name);
    }
    // Standard 0 offers at most its first annex.
    if (request.standard == 0) names.resize(std::min<std::size_t>(names.size(), 1));
    if (options.annex.empty()) {
        // The model's annex is used only when it fits the list and the standard is not 0;
        // otherwise annex 0 is used.
        request.annex =
            model.AnnexIndex < static_cast<int>(names.size()) && request.standard != 0 ? model.AnnexIndex : 0;
    } else {
        request.annex = FindNamed(options.annex, names);
        if (request.annex < 0) return Failure("no annex " + options.annex + " (annexes: " + Listed(names) + ")");
    }

    // Profiles are reloaded for the chosen standard before their names are read.
    model.LoadProfiles(request.standard);
    names = ProfileNames(model);
    request.profile = FindNamed(options.profile, names);
    // A profile with an empty display name, or without data, is refused even when it was selected
    // by number.
    if (request.profile < 0 || names[static_cast<std::size_t>(request.profile)].empty() ||
        model.Profiles.ProfileData(request.profile) == nullptr) {
        return Failure("no profile " + options.profile + " with data (profiles: " + Listed(names) + ")");
    }
    const ProfiiliArvot& data = *model.Profiles.ProfileData(request.profile);
    const int lines = data.LineCount(kThicknessGroup);
    // A thickness whose data failed (data_file_checks.h) is never tabulated.
    if (options.thicknesses.empty()) {
        for (int line = 1; line <= lines; ++line)
            if (data.ThicknessUsable(line)) request.thicknesses.push_back(line);
        if (request.thicknesses.empty()) return Failure("no thickness of " + options.profile + " may be designed with");
        return 0;
    }
    std::vector<std::string> offered;
    for (int line = 1; line <= lines; ++line) offered.emplace_back(data.Line(kThicknessGroup, line));
    for (const std::string& item : SplitList(options.thicknesses, ',')) {
        double wanted = 0.0;
        int found = -1;
        // The thickness is matched numerically against the number each name starts with, to within
        // 0.0005 mm, so "0.7" finds "0.70 mm". The first match wins.
        if (Number(item, wanted, 0.0, 100.0)) {
            for (int line = 1; line <= lines && found < 0; ++line) {
                // The nominal thickness is the number a thickness name starts with ("0.70 mm").
                const std::string name = offered[static_cast<std::size_t>(line - 1)];
                double value = 0.0;
                if (Number(name.substr(0, name.find(' ')), value, 0.0, 100.0) && std::fabs(value - wanted) < 0.0005) {
                    found = line;
                }
            }
        }
        if (found < 0)
            return Failure("no thickness " + item + " for " + options.profile + " (" + Listed(offered) + ")");
        // A thickness that exists but is unusable fails with the specific problem instead of the
        // list of names.
        if (!data.ThicknessUsable(found)) return Failure(ThicknessIssueMessage(model, request.profile, found));
        request.thicknesses.push_back(found);
    }
    return 0;
}

// Returns 0, or 2 after a usage message. Spans and the cantilever are converted from m to whole
// mm, while the support width stays in mm as given.
int ParseRequest(const TableOptions& options, LoadSpanRequest& request) {
    std::string problem;
    if (!ParseSpans(options.spans, request.spans, problem)) return UsageError(problem);
    for (const std::string& item : SplitList(options.systems, ',')) {
        int spans = 0;
        if (!Whole(item, spans, 1, kMaxTableSpans)) return UsageError("--systems takes numbers of spans from 1 to 3");
        request.systems.push_back(spans);
    }
    if (!Number(options.supportWidth, request.supportWidth, kMinSupportWidth, kMaxSupportWidth)) {
        return UsageError("--support-width takes a width from 50 to 999 mm");
    }
    double cantilever = 0.0;
    if (!Number(options.cantilever, cantilever, 0.0, kMaxTableSpan / 1000.0)) {
        return UsageError("--cantilever takes a length in m");
    }
    // For example, 0.3 m becomes 300 mm and 0.0254 m becomes 25 mm.
    request.cantilever = std::round(cantilever * 1000.0);
    if (options.load == "imposed") {
        request.load = TableLoad::Imposed;
    } else if (options.load == "snow") {
        request.load = TableLoad::Snow;
    } else {
        return UsageError("--load is imposed or snow");
    }
    return 0;
}

// Turns a BuildLoadSpanTable status into the text after "kirvos-cli table:".
const char* StatusMessage(int status) {
    switch (status) {
    case kTableNoStandard: return "no such standard";
    case kTableNoAnnex: return "no such annex";
    case kTableNoProfile: return "no data for the profile";
    case kTableBadThickness: return "a thickness the profile does not have";
    case kTableBadSpan: return "spans must be from 0.5 to 30 m";
    case kTableBadSystem: return "numbers of spans must be 1 to 3";
    case kTableBadSupport: return "support width must be 50 to 999 mm";
    case kTableBadCantilever: return "the cantilever must be 0 or from 0.025 m, and not longer than the shortest span";
    case kTableBadDivisor: return "bad deflection limit";
    case kTableCancelled: return "cancelled";
    case kTableBadFactors: return "a partial or combination factor of the standard is outside its range";
    case kTableNoMass: return "the profile gives no mass (self weight) for a thickness asked for";
    default: return "failed";
    }
}

// A status outside 0–3 is written as "failed". The load is NaN unless one was found or the limit
// lies above the range. Only the strength limit carries the governing check.
void LimitJson(JsonWriter& json, const LoadLimit& limit, bool strength) {
    static const char* const kStatus[] = {"found", "none", "aboveRange", "noData"};
    json.BeginObject();
    json.Key("status").String(limit.status >= 0 && limit.status <= 3 ? kStatus[limit.status] : "failed");
    const bool hasLoad = limit.status == kLimitFound || limit.status == kLimitAboveRange;
    json.Key("load").Number(hasLoad ? limit.load : std::nan(""));
    if (strength) {
        json.Key("check").Integer(limit.check);
        json.Key("code").String(StrengthCheckCode(limit.check));
        json.Key("checkName").String(DesignCheckName(limit.check));
    }
    json.EndObject();
}

// Nesting: one entry per system, then one row per thickness, then one cell per span, each read
// with table.Cell(system, thickness, span). The basis arrays run parallel to request.thicknesses.
std::string TableJson(const LoadSpanTable& table, double seconds, int threads) {
    const LoadSpanRequest& r = table.request;
    const LoadSpanBasis& b = table.basis;
    JsonWriter json;
    json.BeginObject();
    json.Key("profile").String(b.profileName);
    json.Key("standard").String(b.standardName);
    json.Key("annex").String(b.annexName);
    json.Key("load").String(r.load == TableLoad::Snow ? "snow" : "imposed");
    json.Key("loadUnit").String("kN/m2, characteristic, self weight added by the calculation");
    json.Key("supportWidth").Number(r.supportWidth);
    json.Key("cantilever").Number(r.cantilever);
    json.Key("factors").BeginObject();
    json.Key("permanent").Number(b.permanentFactor);
    json.Key("permanentFavourable").Number(b.permanentFavourable);
    json.Key("variable").Number(b.variableFactor);
    json.Key("servicePermanent").Number(b.servicePermanentFactor);
    json.Key("serviceVariable").Number(b.serviceVariableFactor);
    json.Key("material").Number(b.materialFactor);
    json.Key("supportMaterial").Number(b.supportMaterialFactor);
    json.Key("stiffness").Number(b.stiffnessFactor);
    json.Key("alternateReduction").Number(b.alternateReduction);
    json.EndObject();
    // Spans are written in mm, as ParseSpans stored them.
    json.Key("spans").Numbers(r.spans.data(), static_cast<int>(r.spans.size()));
    json.Key("deflectionLimits").Numbers(r.deflectionDivisors.data(), static_cast<int>(r.deflectionDivisors.size()));
    json.Key("thicknesses").BeginArray();
    for (std::size_t t = 0; t < r.thicknesses.size(); ++t) {
        json.BeginObject();
        json.Key("name").String(b.thicknessNames[t]);
        json.Key("line").Integer(r.thicknesses[t]);
        json.Key("core").Number(b.coreThickness[t]);
        json.Key("selfWeight").Number(b.selfWeight[t]);
        json.EndObject();
    }
    json.EndArray();
    json.Key("systems").BeginArray();
    for (std::size_t s = 0; s < r.systems.size(); ++s) {
        json.BeginObject();
        json.Key("spans").Integer(r.systems[s]);
        json.Key("rows").BeginArray();
        for (std::size_t t = 0; t < r.thicknesses.size(); ++t) {
            json.BeginObject();
            json.Key("thickness").String(b.thicknessNames[t]);
            json.Key("cells").BeginArray();
            for (std::size_t j = 0; j < r.spans.size(); ++j) {
                const LoadSpanCell& cell = table.Cell(s, t, j);
                json.BeginObject();
                json.Key("span").Number(r.spans[j]);
                json.Key("strength");
                LimitJson(json, cell.strength, true);
                json.Key("deflection").BeginArray();
                for (const LoadLimit& limit : cell.deflection) LimitJson(json, limit, false);
                json.EndArray();
                json.Key("runs").Integer(cell.runs);
                json.EndObject();
            }
            json.EndArray();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.Key("runs").Integer(table.runs);
    json.Key("seconds").Number(seconds);
    json.Key("threads").Integer(threads);
    json.EndObject();
    return json.Text();
}

// "-" writes to standard output, and success then means the flush succeeded.
bool WriteFile(const std::string& target, const std::string& text) {
    if (target == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0;
    }
    // Written whole: a failed write leaves the earlier table as it was.
    std::string error;
    return WriteFileWhole(target, text, error);
}

// Lower-cased with its dot, e.g. "T.CSV" gives ".csv". A path without an extension, including "-",
// gives "".
std::string Extension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// Returns 0 or 1. The offscreen platform is set only when QT_QPA_PLATFORM is unset, and the
// QGuiApplication lives only for this call. The PDF is made from the same HTML page that --out
// .html writes.
int WritePdf(const LoadSpanTable& table, const KAIKKI_data& model, const std::string& path) {
#ifdef KIRVOS_WITH_QT
    // Fonts need a GUI application; without a display the offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "kirvos-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    const std::string title = table.basis.profileName;
    if (!WriteHtmlPdf(LoadSpanTableHtml(table, model.Texts), path, title, true)) {
        return Failure("cannot write " + path);
    }
    return 0;
#else
    (void)table;
    (void)model;
    return Failure("cannot write " + path +
                   ": PDF output needs the desktop build (Qt); this kirvos-cli was built without it. "
                   "Write .html or .csv instead.");
#endif
}

}  // namespace

// Returns 2 on usage errors, 1 on failures, 0 otherwise. All option checks, including --threads
// and the --out extension, run before the program data is loaded.
int RunTableCommand(int argc, char** argv) {
    TableOptions options;
    if (const int usage = ParseOptions(argc, argv, options); usage != 0) return usage;
    LoadSpanRequest request;
    if (const int usage = ParseRequest(options, request); usage != 0) return usage;
    int threads = 0;
    if (!Whole(options.threads, threads, 0, 256)) return UsageError("--threads takes a number from 0 (all cores)");
    const std::string extension = Extension(options.out);
    if (!options.out.empty() && extension != ".csv" && extension != ".html" && extension != ".htm" &&
        extension != ".pdf") {
        return UsageError("--out must name a .csv, .html or .pdf file");
    }

    const std::string programPath = CliProgramPath(options.programDir);
    KAIKKI_data model(programPath);
    if (const int failed = ResolveNames(model, options, request); failed != 0) return failed;

    LoadSpanTable table;
    LoadSpanOptions run;
    run.threads = threads;
    // A long table shows how far it is on a terminal; a pipe or a file gets no progress lines.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    if (terminal) {
        run.progress = [](int done, int total) {
            std::fprintf(stderr, "\rkirvos-cli table: %d of %d cells (%d %%)", done, total,
                         total > 0 ? done * 100 / total : 100);
            std::fflush(stderr);
        };
    }
    const auto start = std::chrono::steady_clock::now();
    const int status = BuildLoadSpanTable(programPath, request, table, run);
    // The carriage return and the erase-line escape clear the progress line before any later
    // output.
    if (terminal) std::fprintf(stderr, "\r\033[K");  // the progress line is erased
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != kTableBuilt) return Failure(StatusMessage(status));
    // This only fills the reported thread count. hardware_concurrency may return 0, hence the
    // minimum of 1.
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    // When JSON goes to standard output, the text table and summary are left out so that standard
    // output holds only JSON.
    if (options.json != "-") {
        const std::string text = LoadSpanTableText(table, model.Texts);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::printf("\n%zu cells, %d calculation runs, %.3f s on %d thread(s)\n", table.cells.size(), table.runs,
                    seconds, threads);
    }
    int exitCode = 0;
    // A failed JSON write does not stop the --out write. exitCode keeps 1 if any write failed.
    if (!options.json.empty() && !WriteFile(options.json, TableJson(table, seconds, threads) + "\n")) {
        exitCode = Failure("cannot write " + options.json);
    }
    // Only one --out file exists, so at most one of these branches writes.
    if (extension == ".csv" && !WriteFile(options.out, LoadSpanTableCsv(table, model.Texts))) {
        exitCode = Failure("cannot write " + options.out);
    } else if ((extension == ".html" || extension == ".htm") &&
               !WriteFile(options.out, LoadSpanTableHtml(table, model.Texts))) {
        exitCode = Failure("cannot write " + options.out);
    } else if (extension == ".pdf") {
        if (const int failed = WritePdf(table, model, options.out); failed != 0) exitCode = failed;
    }
    return exitCode;
}

}  // namespace kirvos
