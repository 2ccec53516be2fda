// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/product_comparison.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "design/sheet_properties.h"
#include "project/project_model.h"
#include "records/text_lines.h"

namespace kirvos {

namespace {

using Parts = PiirtoOsatVektori;
using Connection = LiitosTulosVektori;

// Profile data: group 2 line 2 the cover width (mm), group 11 the thickness names.
constexpr int kGeneralGroup = 2;
constexpr int kThicknessNames = 11;

// Scans every record, so an empty table or one holding only non-part records gives false;
// PrepareProductDesign and TakeOverProduct rely on this to tell a model without a layout.
bool HasParts(const Parts& parts) {
    for (int i = 0; i < parts.Count(); ++i) {
        if (parts.IsPart(i)) return true;
    }
    return false;
}

// The first message line of a model that failed, else a general one.
std::string FailureReason(const DesignOutcome& outcome) {
    // Ultimate messages are searched before service messages, and empty lines and group headers
    // are skipped, so the first real message of the ultimate model wins.
    for (const auto* lines : {&outcome.UltimateMessages, &outcome.ServiceMessages}) {
        for (const std::string& line : *lines) {
            if (!line.empty() && !IsGroupHeader(line)) return line;
        }
    }
    return "the analysis model could not be solved";
}

// Writes one ComparedThickness per sheet part in table order, the order TakeOverProduct later
// assigns them back in; the name is filled only when the line falls within the product's thickness
// names.
void FillResults(const KAIKKI_data& m, ProductComparisonRow& row) {
    const Parts& parts = m.SheetParts;
    const ProfiiliArvot* data = SelectedProfileData(m);
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        ComparedThickness t;
        t.Part = parts.Int(i, Parts::kNumber);
        // The stored thickness may be negative; its absolute value is taken as the line of the
        // list.
        t.Line = std::abs(parts.Int(i, Parts::kThickness));
        if (data != nullptr && t.Line >= 1 && t.Line <= data->LineCount(kThicknessNames))
            t.Name = data->Line(kThicknessNames, t.Line);
        row.Thicknesses.push_back(std::move(t));
    }
    // Without a governing part (negative index) the sheet utilisation stays 0 and its check empty.
    const int governing = parts.GoverningPart();
    if (governing >= 0) {
        row.SheetUtilisation = std::max(0.0, parts.Real(governing, Parts::kOverallUse));
        const char* check = parts.Text(governing, Parts::kCheckName);
        row.SheetCheck = check ? check : "";
        row.SheetPart = parts.Int(governing, Parts::kNumber);
    }
    const Connection& connections = m.ConnectionResults;
    for (int r = 0; r < connections.Count(); ++r) {
        const double use = connections.Real(r, Connection::kUtilisation);
        // The first record is always taken, and later ones only when strictly higher, so ties keep
        // the earlier record; since the stored figure is clamped to 0, a later negative record
        // never replaces a negative first one.
        if (row.FastenerRecord < 0 || use > row.FastenerUtilisation) {
            row.FastenerRecord = r;
            row.FastenerUtilisation = std::max(0.0, use);
            row.FastenerType = connections.Int(r, Connection::kType);
            row.FastenerCheck = connections.Int(r, Connection::kCheck);
            row.FastenerPlace = connections.Int(r, Connection::kPlace);
            row.FastenerX = connections.Real(r, Connection::kX);
        }
    }
    // Any sheet check above 100 % fails the sheet, whichever part's summary shows it.
    bool sheetsPass = true;
    // Checked over all design results, not only the governing part's summary, so a failing check
    // in any part fails the row.
    for (int r = 0; r < m.DesignResults.Count(); ++r) {
        if (m.DesignResults.Real(r, MitoitusTulosVektori::kUtilisation) > 100.0) sheetsPass = false;
    }
    // A fastener outside the validity range of its rule is not verified, whatever its figure.
    bool fastenersVerified = true;
    for (int r = 0; r < connections.Count(); ++r) {
        if (connections.Int(r, Connection::kCheck) == Connection::kOutsideValidity) fastenersVerified = false;
    }
    row.Passes = sheetsPass && fastenersVerified && row.SheetUtilisation <= 100.0 && row.FastenerUtilisation <= 100.0;

    const SheetingWeight weight = MeanSheetWeight(m);
    if (weight.Known) {
        row.MeanWeight = weight.Weight;
        const double width = m.CoveredWidth > 0.0 ? m.CoveredWidth : ProfileValue(data, kGeneralGroup, 2);
        // The two 0.001 factors turn mm into m: 10 kg/m2 over a 6000 mm length and a 1000 mm width
        // gives 10 * 6 * 1 = 60 kg.
        row.TotalMass = weight.Weight * weight.Length * 0.001 * width * 0.001;
    }
}

// Designs the products handed out by next() on one model of its own.
class Worker {
public:
    // input_ refers to the snapshot owned by CompareProducts, which outlives every worker; the
    // copy is the worker's alone, so designs on different threads share no model.
    Worker(const KAIKKI_data& model, const ProjectInput& input) : copy_(CopyForDesign(model)), input_(input) {}

    ProductComparisonRow Design(int profile, const std::atomic<bool>* cancel) {
        // Restoring first discards the previous product's selection and thicknesses, so each
        // product starts from the project as it was snapshotted.
        copy_->Restore(input_);
        PrepareProductDesign(*copy_, profile);
        const DesignOutcome outcome = DesignProject(*copy_, {}, cancel);
        return ProductRow(*copy_, profile, outcome);
    }

private:
    std::unique_ptr<KAIKKI_data> copy_;
    const ProjectInput& input_;
};

}  // namespace

double ProductComparisonRow::HighestUtilisation() const { return std::max(SheetUtilisation, FastenerUtilisation); }

std::vector<int> ComparedProducts(const KAIKKI_data& model) {
    std::vector<int> products;
    const ProfiilitVektori& profiles = model.Profiles;
    for (int i = 0; i < profiles.Count(); ++i) {
        // Integer field 0 of a profile record is compared with the project's PerforatedWeb value,
        // so only products of the same perforation group are compared.
        if (profiles.Int(i, 0) != model.PerforatedWeb) continue;
        if (!SuitsStructureType(profiles.ProfileData(i), model.StructureType)) continue;
        products.push_back(i);
    }
    return products;
}

int PrepareProductDesign(KAIKKI_data& model, int profile) {
    // Rejected before anything is touched, so -1 leaves model unchanged.
    if (profile < 0 || profile >= model.Profiles.Count()) return -1;
    model.Profiles.SelectedProfile = profile;
    if (!HasParts(model.SheetParts)) model.BuildSheetParts(0);
    // Extra layers beyond what the product offers cannot be made of it.
    const int most = ProfileGroup3Value(model.Profiles.ProfileData(profile));
    Parts& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        // Thickness 0 leaves the choice to the design's search; layers are only capped, never
        // raised.
        parts.SetInt(i, Parts::kThickness, 0);
        if (parts.Int(i, Parts::kLayers) > most) parts.SetInt(i, Parts::kLayers, most);
    }
    model.InputChanged();
    return 0;
}

ProductComparisonRow ProductRow(const KAIKKI_data& designed, int profile, const DesignOutcome& outcome) {
    ProductComparisonRow row;
    row.Profile = profile;
    row.Product = designed.Profiles.DisplayName(profile, designed.UiLanguage);
    row.Status = outcome.Status;
    // Only a complete design fills the results; every other listed status only sets Reason and
    // leaves the figures at their defaults.
    switch (outcome.Status) {
        case kDesignComplete:
            FillResults(designed, row);
            break;
        case kDesignNoProfile:
            row.Reason = "no data file for the product beside the program";
            break;
        case kDesignRefused:
            row.Reason = outcome.Refusal;
            break;
        case kDesignCancelled:
            row.Reason = "stopped";
            break;
        case kDesignNotSolved:
            row.Reason = FailureReason(outcome);
            break;
    }
    return row;
}

void RankProducts(std::vector<ProductComparisonRow>& rows) {
    // Band 0: passing; 1: designed but failing; 2: not designed. Within band 2 the comparator
    // reports equality, so stable_sort keeps catalogue order there and for equal keys.
    auto band = [](const ProductComparisonRow& r) { return r.Passes ? 0 : r.Status == kDesignComplete ? 1 : 2; };
    std::stable_sort(rows.begin(), rows.end(), [&](const ProductComparisonRow& a, const ProductComparisonRow& b) {
        const int ba = band(a);
        const int bb = band(b);
        if (ba != bb) return ba < bb;
        if (ba == 0) return a.MeanWeight < b.MeanWeight;
        if (ba == 1) return a.HighestUtilisation() < b.HighestUtilisation();
        return false;
    });
}

ProductComparison CompareProducts(const KAIKKI_data& model, const std::function<void(int, int)>& progress,
                                  const std::atomic<bool>* cancel, int threads) {
    ProductComparison result;
    const std::vector<int> products = ComparedProducts(model);
    const int total = static_cast<int>(products.size());
    // One snapshot serves every worker, which restores its copy from it before each product.
    const ProjectInput input = model.Snapshot();
    std::vector<ProductComparisonRow> rows(products.size());

    std::mutex lock;  // guards next, done and the progress calls
    int next = 0;
    int done = 0;
    auto stopped = [cancel] { return cancel != nullptr && cancel->load(); };
    auto work = [&](Worker& worker) {
        for (;;) {
            int k = 0;
            {
                std::lock_guard<std::mutex> guard(lock);
                // Once cancelled, no new product is handed out; a product already being designed
                // still finishes, with cancel passed on to its design.
                if (next >= total || stopped()) return;
                k = next++;
            }
            // Written without the lock: each k is handed out once and rows is never resized, so no
            // two threads touch the same element.
            rows[k] = worker.Design(products[k], cancel);
            std::lock_guard<std::mutex> guard(lock);
            ++done;
            // Called under the lock, so progress calls never overlap, and none are made after
            // cancellation.
            if (progress && !stopped()) progress(done, total);
        }
    };

    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // With threads 0 on an 8-processor machine and 3 products this gives 3 workers;
    // hardware_concurrency may return 0, hence the max with 1.
    threads = std::clamp(threads, 1, std::max(total, 1));
    if (total > 0) {
        // Each worker builds its own model: the copies read the data files, so that work is shared
        // out too. Only const members of model are read meanwhile.
        std::vector<std::thread> helpers;
        // Starts at 1 because the calling thread works as the last worker itself.
        for (int t = 1; t < threads; ++t) {
            helpers.emplace_back([&] {
                Worker worker(model, input);
                work(worker);
            });
        }
        Worker own(model, input);
        work(own);
        // All workers must finish before rows is read or ranked.
        for (std::thread& helper : helpers) helper.join();
    }
    // A cancel set after every product finished still discards the rows.
    if (stopped()) {
        result.Status = kComparisonCancelled;
        return result;
    }
    RankProducts(rows);
    result.Rows = std::move(rows);
    return result;
}

int TakeOverProduct(KAIKKI_data& model, const ProductComparisonRow& row) {
    // All checks come before any change, so -1 leaves model untouched.
    if (row.Status != kDesignComplete || row.Thicknesses.empty()) return -1;
    if (row.Profile < 0 || row.Profile >= model.Profiles.Count()) return -1;
    // The parts the row was designed with: the model's own, or the layout of a model without any.
    std::vector<int> numbers;
    // A model with parts must have exactly the row's part numbers in the same order; a model
    // without parts gets its layout from PrepareProductDesign below.
    if (HasParts(model.SheetParts)) {
        for (int i = 0; i < model.SheetParts.Count(); ++i) {
            if (model.SheetParts.IsPart(i)) numbers.push_back(model.SheetParts.Int(i, Parts::kNumber));
        }
        if (numbers.size() != row.Thicknesses.size()) return -1;
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            if (numbers[k] != row.Thicknesses[k].Part) return -1;
        }
    }
    // The profile was checked above, so this cannot return -1 here.
    PrepareProductDesign(model, row.Profile);
    Parts& parts = model.SheetParts;
    std::size_t k = 0;
    // Stops at whichever runs out first, the table or the row's thicknesses.
    for (int i = 0; i < parts.Count() && k < row.Thicknesses.size(); ++i) {
        if (parts.IsPart(i)) parts.SetInt(i, Parts::kThickness, row.Thicknesses[k++].Line);
    }
    // Called again because the thicknesses were set after PrepareProductDesign's own call.
    model.InputChanged();
    return 0;
}

}  // namespace kirvos
