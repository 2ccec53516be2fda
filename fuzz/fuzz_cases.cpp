// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_cases.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "design/design_project.h"
#include "fem/fem_model.h"
#include "project/data_path.h"
#include "project/project_input.h"
#include "project/project_model.h"
#include "records/field_parsing.h"
#include "records/number_format.h"
#include "records/record_vector.h"
#include "records/sectioned_text.h"
#include "report/report_file.h"
#include "report/rich_text_writers.h"

namespace kirvos::fuzz {

namespace {

// The input as the lines a text file reader would give: LF or CRLF ends removed.
std::vector<std::string> SplitLines(std::string_view input) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        std::string line(input.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool WriteFile(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

std::string WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return WriteFile(path, text) ? path : std::string();
}

std::string CheckParse(std::string_view text, double min, double max) {
    constexpr double kUntouched = -12345.678;
    double value = kUntouched;
    const int status = ParseNumber(text, value, min, max);
    if (status != 0 && status != -1 && status != -2) return "ParseNumber returned " + std::to_string(status);
    if (status != 0) {
        if (value != kUntouched) return "ParseNumber changed the value on failure";
        return {};
    }
    if (!std::isfinite(value) || value < min || value > max) return "ParseNumber stored a value outside its range";
    // Written the way the program writes numbers, the value reads back.
    double again = kUntouched;
    const std::string written = FormatReal(value, -1);
    if (ParseNumber(written, again, kRealFieldMin, kRealFieldMax) != 0 ||
        std::fabs(again - value) > 1e-5 * std::max(1.0, std::fabs(value))) {
        return "a parsed number written as " + written + " does not read back";
    }
    // A decimal comma reads as the decimal point.
    if (std::count(text.begin(), text.end(), ',') == 1 && text.find('.') == std::string_view::npos) {
        std::string dotted(text);
        dotted[dotted.find(',')] = '.';
        double withDot = kUntouched;
        if (ParseNumber(dotted, withDot, min, max) != 0 || withDot != value) return "comma and point read differently";
    }
    return {};
}

bool Finite(const double* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) return false;
    }
    return true;
}

// The diaphragm data of a building the example's sheeting could carry, so that a design runs the
// diaphragm checks too (mm, kN/m, mm).
void SwitchDiaphragmOn(KAIKKI_data& model) {
    model.DiaphragmOn = 1;
    DOFlukuparivektori& p = model.DiaphragmParameters;
    p.Set(11, 24000.0);
    p.Set(12, 36000.0);
    p.Set(21, 2.0);
    p.Set(22, 1.5);
    p.Set(31, 50.0);
    model.InputChanged();
}

// What valid results promise whatever the data files held: every sheet check compared its effect
// with a resistance (or deflection limit) that is a positive number, and every utilisation is a
// number. A resistance of 0 or no number is a check left out, and a sheet that passes untested.
std::string SkippedCheck(const KAIKKI_data& model) {
    if (model.ResultsValid != 1) return {};
    using Check = MitoitusTulosVektori;
    const Check& results = model.DesignResults;
    for (int i = 0; i < results.Count(); ++i) {
        const int kind = results.Int(i, Check::kKind);
        const double use = results.Real(i, Check::kUtilisation);
        if (!std::isfinite(use) || use < 0.0) return "a utilisation that is no number, check kind " + std::to_string(kind);
        const bool single = kind == Check::kSupportMoment || kind == Check::kSupportShear ||
                            kind == Check::kSupportReaction || kind == Check::kDeflection ||
                            kind == Check::kSpanMoment || kind == Check::kSpanShear;
        const double resistance = results.Real(i, Check::kSecond);
        if (single && !(std::isfinite(resistance) && resistance > 0.0)) {
            return "valid results with a check of kind " + std::to_string(kind) + " against a resistance of " +
                   std::to_string(resistance);
        }
    }
    using Connection = LiitosTulosVektori;
    const Connection& connections = model.ConnectionResults;
    for (int i = 0; i < connections.Count(); ++i) {
        if (connections.Int(i, Connection::kType) == Connection::kSeamPlace) continue;
        const double fv = connections.Real(i, Connection::kFv), fb = connections.Real(i, Connection::kFb);
        if (!(std::isfinite(fv) && fv > 0.0 && std::isfinite(fb) && fb > 0.0)) {
            return "valid results with a fastener check against a shear or bearing resistance of 0";
        }
    }
    return {};
}

// The design and the report, as the design window and the print run make them: as plain text, or
// in every format when allFormats (the formats escape the texts differently). Returns what the
// results break of their promises (SkippedCheck), "" when nothing.
std::string DesignAndReport(KAIKKI_data& model, bool allFormats) {
    DesignProject(model);
    std::string problem = SkippedCheck(model);
    const RichTextTarget report = BuildReport(model, 1, 1);
    (void)ToPlainText(report, true);
    if (!allFormats) return problem;
    (void)ToRtf(report);
    (void)ToHtml(report, "report");
    return problem;
}

// Every sheet part at one thickness of the profile's list, so that a design runs one pass instead of
// searching.
void ChooseThickness(KAIKKI_data& model, int line) {
    PiirtoOsatVektori& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        if (parts.IsPart(i)) parts.SetInt(i, PiirtoOsatVektori::kThickness, line);
    }
    model.InputChanged();
}

std::string ScratchRoot() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path(error).string();
}

}  // namespace

std::string NumberParser(std::string_view input) {
    // The first line is a number as a field holds it; the rest a record line cut by a field map
    // that the first bytes of the rest choose.
    const std::size_t cut = input.find('\n');
    const std::string_view number = input.substr(0, cut);
    static constexpr double kRanges[][2] = {
        {kRealFieldMin, kRealFieldMax}, {0.0, 50.0}, {1.0, 1.0}, {-1000.0, 1000.0}, {kIntFieldMin, kIntFieldMax}};
    for (const auto& range : kRanges) {
        std::string problem = CheckParse(number, range[0], range[1]);
        if (!problem.empty()) return problem;
    }
    int digits[10] = {};
    const int n = SplitDigitText(number, digits);
    if (n < 0 || n > 9) return "SplitDigitText returned " + std::to_string(n);
    std::string path(number);
    ShortenPath(path, static_cast<int>(number.size() % 20) - 1);
    if (path.size() > 255) return "ShortenPath left more than 255 characters";

    if (cut == std::string_view::npos) return {};
    std::string_view rest = input.substr(cut + 1);
    const int fields = rest.empty() ? 0 : static_cast<unsigned char>(rest[0]) % 12;
    if (rest.size() < static_cast<std::size_t>(fields) + 1) return {};
    std::vector<int> map = {fields};
    int texts = 0, reals = 0, integers = 0;
    for (int i = 0; i < fields; ++i) {
        const int kind = static_cast<unsigned char>(rest[static_cast<std::size_t>(i) + 1]) % 3 + 1;
        map.push_back(kind);
        (kind == kFieldText ? texts : kind == kFieldReal ? reals : integers) += 1;
    }
    rest.remove_prefix(static_cast<std::size_t>(fields) + 1);
    std::vector<std::string> textOut(static_cast<std::size_t>(texts));
    std::vector<double> realOut(static_cast<std::size_t>(reals), 0.0);
    std::vector<int> intOut(static_cast<std::size_t>(integers), 0);
    const int status = ParseFields(';', rest, map, textOut.data(), realOut.data(), intOut.data());
    if (status != 0 && status != -1 && status != -2) return "ParseFields returned " + std::to_string(status);
    if (status == 0 && !Finite(realOut.data(), reals)) return "ParseFields stored a real that is no number";
    return {};
}

std::string AnalysisInput(std::string_view input) {
    const std::vector<std::string> lines = SplitLines(input);
    FEM_kaikki model;
    model.ReadInput("", &lines, 1);
    if (model.Solve() != 1) return {};
    // A solved model answers every query with numbers.
    const DOFlukuvektori& cases = model.Loads.LoadCases();
    double samples[5 * 7];
    double result[12];
    for (int c = 0; c < cases.Count() && c < model.LoadVectorCount; ++c) {
        const int loadCase = static_cast<int>(cases.Value(c));
        for (int e = 0; e < model.Elements.Count(); ++e) {
            const int member = model.Elements.Int(e, 0);
            for (int i = 0; i < 5; ++i) samples[i * 7] = i / 4.0;
            model.MemberForces(member, loadCase, result, samples, 5, 7);
            if (!Finite(result, 12) || !Finite(samples, 35)) return "member forces that are no numbers";
            for (int i = 0; i < 5; ++i) samples[i * 7] = i / 4.0;
            model.MemberDisplacements(member, loadCase, result, samples, 5, 7);
            if (!Finite(result, 12)) return "member displacements that are no numbers";
            (void)model.MemberLength(member);
        }
        for (int s = 0; s < model.Supports.Count(); ++s) {
            model.SupportReaction(model.Supports.Int(s, 0), loadCase, result);
            if (!Finite(result, 6)) return "a support reaction that is no number";
        }
        for (int n = 0; n < model.NodeEquations.Count(); ++n) {
            if (model.NodeDisplacements(model.NodeEquations.Int(n, 0), loadCase, result) && !Finite(result, 6))
                return "node displacements that are no numbers";
        }
    }
    return {};
}

Workspace::Workspace(const std::string& dataFolder, const std::string& exampleProject) : source_(dataFolder) {
    static std::atomic<int> serial{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::filesystem::path folder = std::filesystem::path(ScratchRoot()) /
                                         ("kirvos-fuzz-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(stamp) + "-" + std::to_string(serial++));
    folder_ = folder.string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !DataFileExists(DataFilePath(source_ + "/kirvos", "languages.dat"))) return;
    for (const auto& entry : std::filesystem::directory_iterator(source_, error)) {
        if (!entry.is_regular_file()) continue;
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename(), error);
        if (error) return;
    }
    std::filesystem::copy_file(exampleProject, folder / "example.ws1", error);
    ready_ = !error;
}

Workspace::~Workspace() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string Workspace::Path(const std::string& name) const { return folder_ + "/" + name; }

std::string Workspace::ProgramPath() const { return Path("kirvos"); }

void Workspace::Restore(const std::string& name) {
    std::error_code ignored;
    std::filesystem::copy_file(source_ + "/" + name, Path(name), std::filesystem::copy_options::overwrite_existing,
                               ignored);
}

const std::vector<std::string>& Workspace::DataFileNames() {
    // The example project designs with the second catalogue (standard index 1) and the profile
    // KP 135/930 of it.
    static const std::vector<std::string> names = {
        "languages.dat", "lang001.dat",  "lang101.dat",   "standards.dat", "steelgrades.dat", "fasteners.dat",
        "profiles2.dat", "kp135.dat",    "snowfi.dat",    "defaults.dat",  "user.dat"};
    return names;
}

std::string Workspace::ProjectFile(std::string_view input) {
    if (!ready_) return "no workspace";
    const std::string file = Path("fuzz.ws1");
    if (!WriteFile(file, input)) return "cannot write the project file";
    // Two models started once over the data and returned to their start-up input before every
    // input: reading the data files again each time would cost more than the case itself.
    if (!model_) {
        model_ = std::make_unique<KAIKKI_data>(ProgramPath());
        reread_ = std::make_unique<KAIKKI_data>(ProgramPath());
        startup_ = std::make_unique<ProjectInput>(model_->Snapshot());
    }
    KAIKKI_data& model = *model_;
    KAIKKI_data& reread = *reread_;
    model.Restore(*startup_);
    reread.Restore(*startup_);
    const ProjectInput& before = *startup_;
    std::string message;
    if (model.OpenProjectFile(file, message) != 0) {
        if (!(model.Snapshot() == before)) return "a project file that failed to read changed the project: " + message;
        return {};
    }
    // Saved, the project reads back and saves the same text.
    CSVTiedosto saved;
    model.BuildProjectText(saved);
    const std::string again = WriteLines(Path("again.ws1"), saved.Lines());
    if (again.empty()) return "cannot write the saved project";
    if (reread.OpenProjectFile(again, message) != 0) return "a saved project does not read back: " + message;
    CSVTiedosto savedAgain;
    reread.BuildProjectText(savedAgain);
    if (savedAgain.Lines() != saved.Lines()) {
        const auto& a = saved.Lines();
        const auto& b = savedAgain.Lines();
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        return "a saved project reads back different at line " + std::to_string(i + 1) + ": \"" +
               (i < a.size() ? a[i] : "") + "\" then \"" + (i < b.size() ? b[i] : "") + "\"";
    }
    return DesignAndReport(model, true);
}

std::string Workspace::DataFile(const std::string& name, std::string_view input) {
    if (!ready_) return "no workspace";
    if (!WriteFile(Path(name), input)) return "cannot write " + name;
    std::string problem;
    {
        KAIKKI_data model(ProgramPath());
        if (name.rfind("snow", 0) == 0) {
            // The snow load window's list: one text and one real a record.
            DOFvektori places(100, 100);
            places.DefineFields(1, 0, 1);
            places.LoadFile(Path(name), 1);
            for (int i = 0; i < places.Count(); ++i) {
                if (places.Text(i, 0) == nullptr) problem = "a place without a name";
                (void)places.Real(i, 0);
            }
        }
        std::string message;
        const std::string example = Path("example.ws1");
        if (problem.empty() && model.OpenProjectFile(example, message) == 0) {
            const bool allFormats = name == "lang101.dat";
            // One design with the diaphragm checks as well, which run after all the others.
            ChooseThickness(model, 2);
            SwitchDiaphragmOn(model);
            problem = DesignAndReport(model, allFormats);
        }
        for (int n = 1; n <= 20; ++n) {
            std::string help;
            (void)model.HelpDocumentPath(n, help);
        }
    }
    Restore(name);
    return problem;
}

std::string RunningProgramDataFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    if (error) return {};
    const std::string program = DataProgramPath(self.string(), "../share/kirvos");
    std::string folder;
    if (!ProgramFolder(program, folder) || !DataFileExists(DataFilePath(program, "languages.dat"))) return {};
    return folder;
}

}  // namespace kirvos::fuzz
