// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli design FILE.ws1 [--program-dir DIR] [--json OUT|-] [report options, cli_report.h]
// [--save OUT.ws1] [picture options, cli_pictures.h] [--order-list OUT.csv] [--checks OUT.csv]
// [--dxf OUT.dxf] (cli_outputs.h), or FILE.ws1 --compare-products [--json OUT|-] (cli_compare.h): opens a project, lays out its sheet parts when it has none, runs the
// calculation as the design button does and prints the sheet parts with their governing checks;
// optionally writes the results as JSON (docs/kirvos-cli-design.schema.json), the printed report, the
// structure picture and the curves, the order list, the checks and the drawing, and saves the
// project.
#include <cstdio>   // std::fprintf, std::printf
#include <cstring>  // std::strcmp
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/cli_compare.h"
#include "app/cli_help.h"
#include "app/cli_json.h"
#include "app/cli_outputs.h"
#include "app/cli_pictures.h"
#include "app/cli_report.h"
#include "design/design_project.h"
#include "design/input_refusal.h"
#include "project/data_file_checks.h"
#include "project/data_path.h"
#include "project/project_model.h"
#include "records/atomic_file.h"
#include "records/text_lines.h"
#include "report/check_names.h"

namespace kirvos {

namespace {

constexpr const char* kUsage =
    "usage: kirvos-cli design FILE.ws1 [--program-dir DIR] [--json OUT|-] "
    "[--report OUT.pdf|.svg|.rtf|.odt|.html|.txt [--sections LIST] [--black-and-white] [--date TEXT] [--pdfa]] "
    "[--report-language N] [--save OUT.ws1] [--picture OUT.svg|.png|.pdf [--loads]] "
    "[--curves moment|shear|deflection OUT.svg|.png|.pdf] [--order-list OUT.csv] [--checks OUT.csv] "
    "[--dxf OUT.dxf] | kirvos-cli design FILE.ws1 --compare-products [--program-dir DIR] [--json OUT|-]";

struct DesignOptions {
    std::string file;
    std::string programDir;  // empty: the folder of the executable
    std::string json;        // empty: none; "-": standard output
    std::string save;
    ReportRequest report;
    PictureRequest pictures;
    OutputRequest outputs;
    bool compare = false;  // --compare-products
    bool outputsAsked = false;  // an option that writes something of the project's own design
};

int UsageError(const std::string& message) {
    std::fprintf(stderr, "kirvos-cli design: %s (%s)\n", message.c_str(), kUsage);
    return 2;
}

// Returns 0, or the exit code of a usage error.
int ParseOptions(int argc, char** argv, DesignOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string optionError;
        if (const int picture = ParsePictureOption(argc, argv, i, options.pictures, optionError); picture != 0) {
            if (picture < 0) return UsageError(optionError);
            options.outputsAsked = true;
            continue;
        }
        if (const int report = ParseReportOption(argc, argv, i, options.report, optionError); report != 0) {
            if (report < 0) return UsageError(optionError);
            options.outputsAsked = true;
            continue;
        }
        if (const int output = ParseOutputOption(argc, argv, i, options.outputs, optionError); output != 0) {
            if (output < 0) return UsageError(optionError);
            options.outputsAsked = true;
            continue;
        }
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) return false;
            target = argv[++i];
            return !target.empty();
        };
        if (arg == "--program-dir") {
            if (!value(options.programDir)) return UsageError("--program-dir needs a folder");
        } else if (arg == "--json") {
            if (!value(options.json)) return UsageError("--json needs a file name or -");
        } else if (arg == "--save") {
            if (!value(options.save)) return UsageError("--save needs a file name");
            options.outputsAsked = true;
        } else if (arg == "--compare-products") {
            options.compare = true;
        } else if (arg.rfind("--", 0) == 0) {
            return UsageError("unknown option " + arg);
        } else if (options.file.empty()) {
            options.file = arg;
        } else {
            return UsageError("more than one project file given");
        }
    }
    if (options.file.empty()) return UsageError("no project file given");
    // The comparison designs copies only: there is no design of the project to write or save.
    if (options.compare && options.outputsAsked)
        return UsageError("--compare-products takes only --json and --program-dir");
    if (const std::string why = CheckPictureRequest(options.pictures); !why.empty()) return UsageError(why);
    if (const std::string why = CheckReportRequest(options.report); !why.empty()) return UsageError(why);
    options.outputs.language = options.report.language;
    return 0;
}

// The part's thickness as the design window names it after a calculation ("" when none is chosen).
std::string ThicknessName(const KAIKKI_data& model, int index) {
    const char* label = model.SheetParts.Text(index, PiirtoOsatVektori::kLabel);
    return label != nullptr && model.SheetParts.Int(index, PiirtoOsatVektori::kThickness) > 0 ? label : "";
}

void PrintPartTable(const KAIKKI_data& model) {
    std::printf("%-5s %-21s %-9s %8s %8s %8s %8s %8s  %s\n", "Part", "Extent (mm)", "Thickness", "Span%",
                "Support%", "Deflect%", "Diaphr%", "Overall%", "Governing check");
    const PiirtoOsatVektori& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        char extent[64];
        std::snprintf(extent, sizeof extent, "%.0f - %.0f", parts.Real(i, PiirtoOsatVektori::kStart),
                      parts.Real(i, PiirtoOsatVektori::kEnd));
        const char* check = parts.Text(i, PiirtoOsatVektori::kCheckName);
        std::printf("%-5d %-21s %-9s %8.1f %8.1f %8.1f %8.1f %8.1f  %s\n", parts.Int(i, PiirtoOsatVektori::kNumber),
                    extent, ThicknessName(model, i).c_str(), parts.Real(i, PiirtoOsatVektori::kSpanUse),
                    parts.Real(i, PiirtoOsatVektori::kSupportUse), parts.Real(i, PiirtoOsatVektori::kDeflectionUse),
                    parts.Real(i, PiirtoOsatVektori::kDiaphragmUse), parts.Real(i, PiirtoOsatVektori::kOverallUse),
                    check ? check : "");
    }
}

void MessageArray(JsonWriter& json, const std::vector<std::string>& lines) {
    json.BeginArray();
    for (const std::string& line : lines) json.String(line);
    json.EndArray();
}

// One JSON key of a result record: an integer or a real field of the table.
struct JsonField {
    const char* key;
    bool integer;
    int field;
};

// The table as an array of objects, one per record in table order; words(json, i) adds members of
// record i that are no field of it.
void RecordArray(JsonWriter& json, const char* key, const DOFvektori& table, std::initializer_list<JsonField> fields,
                 const std::function<void(JsonWriter&, int)>& words = {}) {
    json.Key(key).BeginArray();
    for (int i = 0; i < table.Count(); ++i) {
        json.BeginObject();
        for (const JsonField& f : fields) {
            if (f.integer) {
                json.Key(f.key).Integer(table.Int(i, f.field));
            } else {
                json.Key(f.key).Number(table.Real(i, f.field));
            }
        }
        if (words) words(json, i);
        json.EndObject();
    }
    json.EndArray();
}

std::string ResultJson(const KAIKKI_data& model, const DesignOutcome& outcome) {
    JsonWriter json;
    json.BeginObject();
    json.Key("resultsValid").Integer(model.ResultsValid);
    json.Key("passes").Integer(outcome.Passes);
    // Why the input was refused before any calculation ("" when it was not).
    json.Key("refusal").String(outcome.Refusal);
    json.Key("messages").BeginObject();
    json.Key("ultimate");
    MessageArray(json, outcome.UltimateMessages);
    json.Key("service");
    MessageArray(json, outcome.ServiceMessages);
    json.EndObject();
    json.Key("combinations").BeginObject();
    json.Key("ultimate").Integer(model.UltimateCombinations.Count());
    json.Key("service").Integer(model.ServiceCombinations.Count());
    json.EndObject();

    const PiirtoOsatVektori& parts = model.SheetParts;
    json.Key("sheetParts").BeginArray();
    for (int i = 0; i < parts.Count(); ++i) {
        const char* check = parts.Text(i, PiirtoOsatVektori::kCheckName);
        json.BeginObject();
        json.Key("number").Integer(parts.Int(i, PiirtoOsatVektori::kNumber));
        json.Key("position").Integer(parts.Int(i, PiirtoOsatVektori::kPositionCode));
        json.Key("thickness").Integer(parts.Int(i, PiirtoOsatVektori::kThickness));
        json.Key("thicknessName").String(parts.IsPart(i) ? ThicknessName(model, i) : "");
        json.Key("layers").Integer(parts.Int(i, PiirtoOsatVektori::kLayers));
        json.Key("kind").Integer(parts.Int(i, PiirtoOsatVektori::kKind));
        json.Key("start").Number(parts.Real(i, PiirtoOsatVektori::kStart));
        json.Key("end").Number(parts.Real(i, PiirtoOsatVektori::kEnd));
        json.Key("check").String(check ? check : "");
        json.Key("span").Number(parts.Real(i, PiirtoOsatVektori::kSpanUse));
        json.Key("support").Number(parts.Real(i, PiirtoOsatVektori::kSupportUse));
        json.Key("deflection").Number(parts.Real(i, PiirtoOsatVektori::kDeflectionUse));
        json.Key("diaphragm").Number(parts.Real(i, PiirtoOsatVektori::kDiaphragmUse));
        json.Key("overall").Number(parts.Real(i, PiirtoOsatVektori::kOverallUse));
        json.EndObject();
    }
    json.EndArray();

    using E = VerhoKayratVektori;
    RecordArray(json, "ultimateEnvelope", model.UltimateEnvelope,
                {{"part", true, E::kPart}, {"member", true, E::kElement}, {"span", true, E::kSpan},
                 {"x", false, E::kX}, {"mMin", false, E::kMomentMin}, {"mMax", false, E::kMomentMax},
                 {"vMin", false, E::kShearMin}, {"vMax", false, E::kShearMax}});
    RecordArray(json, "serviceEnvelope", model.ServiceEnvelope,
                {{"part", true, E::kPart}, {"member", true, E::kElement}, {"span", true, E::kSpan},
                 {"x", false, E::kX}, {"dMin", false, E::kDeflectionMin}, {"dMax", false, E::kDeflectionMax}});

    using D = MitoitusTulosVektori;
    RecordArray(json, "designResults", model.DesignResults,
                {{"part", true, D::kPart}, {"kind", true, D::kKind}, {"spanIndex", true, D::kSpan},
                 {"x", false, D::kX}, {"utilisation", false, D::kUtilisation}, {"value", false, D::kValue},
                 {"second", false, D::kSecond}, {"third", false, D::kThird}},
                [&model](JsonWriter& out, int i) {
                    // The check kind and its place in words beside their codes.
                    out.Key("kindName").String(DesignCheckName(model.DesignResults.Int(i, D::kKind)));
                    out.Key("place").String(PlaceName(DesignCheckPlace(model, i)));
                });
    using C = LiitosTulosVektori;
    RecordArray(json, "connectionResults", model.ConnectionResults,
                {{"type", true, C::kType}, {"check", true, C::kCheck}, {"index", true, C::kPlace},
                 {"x", false, C::kX}, {"count", false, C::kCount}, {"utilisation", false, C::kUtilisation},
                 {"fv", false, C::kFv}, {"fb", false, C::kFb}, {"fo", false, C::kFo}, {"fp", false, C::kFp}},
                [&model](JsonWriter& out, int i) {
                    out.Key("typeName").String(ConnectionTypeName(model.ConnectionResults.Int(i, C::kType)));
                    out.Key("checkName").String(ConnectionCheckName(model.ConnectionResults.Int(i, C::kCheck)));
                    if (model.ConnectionResults.Int(i, C::kCheck) == C::kOutsideValidity)
                        out.Key("reason").String(ConnectionReasonName(model.ConnectionResults.Int(i, C::kReason)));
                    out.Key("place").String(PlaceName(ConnectionCheckPlace(model, i)));
                });
    json.EndObject();
    return json.Text();
}

// Standard output for "-"; a file is written whole (a failed write leaves its old content).
bool WriteText(const std::string& target, const std::string& text, std::string& error) {
    if (target == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        return std::fflush(stdout) == 0;
    }
    return WriteFileWhole(target, text + '\n', error);
}

// The check of the highest utilisation among the sheet checks and the fastener checks, in the
// fixed English words of the JSON, so that a script may match them.
struct GoverningCheck {
    double utilisation = 0.0;  // %
    std::string words;         // "" when there are no checks
};

GoverningCheck FindGoverningCheck(const KAIKKI_data& model) {
    GoverningCheck best;
    using D = MitoitusTulosVektori;
    for (int i = 0; i < model.DesignResults.Count(); ++i) {
        const double use = model.DesignResults.Real(i, D::kUtilisation);
        if (!best.words.empty() && use <= best.utilisation) continue;
        best.utilisation = use;
        best.words = "sheet part " + std::to_string(model.DesignResults.Int(i, D::kPart)) + ", " +
                     DesignCheckName(model.DesignResults.Int(i, D::kKind));
        const std::string place = PlaceName(DesignCheckPlace(model, i));
        if (!place.empty()) best.words += ", " + place;
    }
    using C = LiitosTulosVektori;
    for (int i = 0; i < model.ConnectionResults.Count(); ++i) {
        const double use = model.ConnectionResults.Real(i, C::kUtilisation);
        if (!best.words.empty() && use <= best.utilisation) continue;
        best.utilisation = use;
        best.words = ConnectionTypeName(model.ConnectionResults.Int(i, C::kType)) + " fasteners, " +
                     ConnectionCheckName(model.ConnectionResults.Int(i, C::kCheck));
        const std::string place = PlaceName(ConnectionCheckPlace(model, i));
        if (!place.empty()) best.words += ", " + place;
    }
    return best;
}

void PrintMessages(const char* which, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (!IsGroupHeader(line)) std::fprintf(stderr, "%s: %s\n", which, line.c_str());
    }
}

}  // namespace

int RunDesignCommand(int argc, char** argv) {
    DesignOptions options;
    if (const int usage = ParseOptions(argc, argv, options); usage != 0) return usage;

    KAIKKI_data model(CliProgramPath(options.programDir));
    // What the data files hold that cannot be used, as the program shows it at start.
    for (const std::string& line : DataFileMessages(model)) std::fprintf(stderr, "kirvos-cli design: %s\n", line.c_str());
    std::string message;
    if (const int code = model.OpenProjectFile(options.file, message); code != 0) {
        // A file that cannot be read says so with its name; a damaged one gives the reader's message.
        if (code == KAIKKI_data::kUnreadableFile) {
            std::fprintf(stderr, "kirvos-cli design: %s\n", message.c_str());
        } else {
            std::fprintf(stderr, "kirvos-cli design: %s: %s (code %d)\n", options.file.c_str(), message.c_str(), code);
        }
        return 1;
    }
    // A designer's profile taken from the copy the project carries, or a profile not found.
    if (!model.ProfileOpenNote.message.empty()) {
        std::fprintf(stderr, "kirvos-cli design: %s: %s\n", options.file.c_str(), model.ProfileOpenNote.message.c_str());
    }
    if (options.compare) return RunProductComparison(model, options.file, options.json);
    const DesignOutcome outcome = DesignProject(model);
    if (outcome.Status == kDesignNoProfile) {
        std::string why;
        DesignInputRefusal(model, why);
        std::fprintf(stderr, "kirvos-cli design: %s: no data file for the project's profile beside the program. %s\n",
                     options.file.c_str(), why.c_str());
        return 1;
    }
    const bool solved = outcome.Status == kDesignComplete;
    const bool refused = outcome.Status == kDesignRefused;
    if (refused) {
        // No model was built, so the refusal is all there is to say.
        std::fprintf(stderr, "kirvos-cli design: %s: %s\n", options.file.c_str(), outcome.Refusal.c_str());
    } else if (!solved) {
        PrintMessages("ultimate model", outcome.UltimateMessages);
        PrintMessages("service model", outcome.ServiceMessages);
    } else if (options.json != "-") {  // the table stays off standard output when JSON goes there
        PrintPartTable(model);
    }
    int exitCode = solved ? 0 : 1;
    if (std::string error; !options.json.empty() && !WriteText(options.json, ResultJson(model, outcome), error)) {
        std::fprintf(stderr, "kirvos-cli design: %s\n",
                     error.empty() ? ("cannot write " + options.json).c_str() : error.c_str());
        exitCode = 1;
    }
    if (!options.save.empty() && model.WriteProjectFile(options.save) != 0) {
        std::fprintf(stderr, "kirvos-cli design: cannot save %s\n", options.save.c_str());
        exitCode = 1;
    }
    DrawingSession drawing;
    // Charts need the widget application, and the first drawing makes the application.
    if (!options.pictures.curves.empty() || DrawsCharts(options.report)) drawing.Need(true);
    if (WriteReport(model, options.report, drawing) != 0) exitCode = 1;
    if (WritePictures(model, options.pictures, drawing) != 0) exitCode = 1;
    if (WriteOutputs(model, options.outputs, solved) != 0) exitCode = 1;
    if (!solved && !refused) {
        std::fprintf(stderr, "kirvos-cli design: %s: the analysis model could not be solved\n", options.file.c_str());
    }
    // A design that was computed but does not pass is no success for a script: exit 3 with the
    // governing check (a failure to write an output keeps its exit 1).
    if (solved) {
        const GoverningCheck governing = FindGoverningCheck(model);
        if (governing.utilisation > 100.0) {
            std::fprintf(stderr, "kirvos-cli design: %s: a check is above 100 %%: %.1f %% in %s\n",
                         options.file.c_str(), governing.utilisation, governing.words.c_str());
            if (exitCode == kCliSuccess) exitCode = kCliCheckAbove;
        }
        // A fastener outside the validity range of its rule is not verified, whatever its figure.
        using C = LiitosTulosVektori;
        const LiitosTulosVektori& r = model.ConnectionResults;
        for (int i = 0; i < r.Count(); ++i) {
            if (r.Int(i, C::kCheck) != C::kOutsideValidity) continue;
            std::fprintf(stderr, "kirvos-cli design: %s: %s fasteners, %s: not verified, %s\n", options.file.c_str(),
                         ConnectionTypeName(r.Int(i, C::kType)).c_str(), PlaceName(ConnectionCheckPlace(model, i)).c_str(),
                         ConnectionReasonName(r.Int(i, C::kReason)).c_str());
            if (exitCode == kCliSuccess) exitCode = kCliCheckAbove;
        }
    }
    return exitCode;
}

std::string CliProgramPath(const std::string& programDir) {
    std::error_code error;
    if (!programDir.empty()) return (std::filesystem::absolute(programDir, error) / "kirvos-cli").string();
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::string() : DataProgramPath(self.string(), KIRVOS_INSTALLED_DATA);
}

}  // namespace kirvos
