// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which product to buy: every catalogue product that suits the project's structure type and
// perforation choice designed side by side, each on its own copy of the project with the thickness
// of every sheet part left to the search (the layers as the project has them), ranked by weight.
// The project itself is only read.
//
//   std::atomic<bool> stop{false};
//   ProductComparison table = CompareProducts(model, [](int done, int total) { ... }, &stop);
//   if (table.Status == kComparisonComplete) ... table.Rows, best first ...
//
// Threads: CompareProducts designs on worker threads (each with its own model) and returns when all
// have finished. model must not change meanwhile; progress is called on the workers, one call at a
// time; cancel may be set from any thread.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "design/design_project.h"

namespace kirvos {

class KAIKKI_data;

// The thickness one sheet part takes in a product's design.
struct ComparedThickness {
    int Part = 0;      // part number (SheetParts integer 0, above 0)
    int Line = 0;      // line of the product's thickness list, 1-based
    std::string Name;  // its nominal name ("0.80 mm")
};

// One product of the comparison.
struct ProductComparisonRow {
    int Profile = -1;              // record of the profile catalogue
    std::string Product;           // display name in the user-interface language
    DesignStatus Status = kDesignNotSolved;  // of its design; complete when the checks ran
    bool Passes = false;           // complete, no utilisation above 100 %, no fastener outside its rule's range
    std::vector<ComparedThickness> Thicknesses;  // every sheet part in table order (complete only)
    double MeanWeight = 0.0;       // kg/m2 over the sheeting's length, doubled ribs counted
    // kg: mean weight times the sheeting's length times the width covered (the project's covered
    // width when given, otherwise one sheet's cover width of the product)
    double TotalMass = 0.0;
    double SheetUtilisation = 0.0; // highest overall utilisation of the sheet parts, %
    std::string SheetCheck;        // its check, as the sheet checks name it (user-interface language)
    int SheetPart = 0;             // the part it belongs to
    double FastenerUtilisation = 0.0;  // highest utilisation of the fastening places, %
    int FastenerRecord = -1;       // its record of the connection results, -1 without one
    int FastenerType = 0;          // LiitosTulosVektori place type, check, place and x of that record
    int FastenerCheck = 0;
    int FastenerPlace = 0;
    double FastenerX = 0.0;        // mm
    std::string Reason;            // why it could not be designed; empty when complete

    // The higher of the two utilisations (the failing products are ranked by it), and whether it
    // is the fasteners'.
    double HighestUtilisation() const;
    bool FastenerGoverns() const { return FastenerUtilisation > SheetUtilisation; }
};

enum ComparisonStatus {
    kComparisonComplete = 0,
    kComparisonCancelled = -1,  // stopped on request: no rows
};

struct ProductComparison {
    ComparisonStatus Status = kComparisonComplete;
    std::vector<ProductComparisonRow> Rows;  // ranked (RankProducts)
};

// Catalogue records of the products compared, in catalogue order: those of the project's
// perforation group (PerforatedWeb) whose data suit its structure type.
std::vector<int> ComparedProducts(const KAIKKI_data& model);

// Sets model up to design the product as the comparison does: profile selected, sheet parts laid
// out when there are none, every part's thickness left to the search, its layers kept but not above
// the most the product offers (fully doubled stays). Returns 0, or -1 (nothing changed) when the
// record is outside the catalogue.
int PrepareProductDesign(KAIKKI_data& model, int profile);

// The comparison row of a model that DesignProject has designed after PrepareProductDesign.
ProductComparisonRow ProductRow(const KAIKKI_data& designed, int profile, const DesignOutcome& outcome);

// Orders the rows: passing products by mean weight (lightest first), then the designed but failing
// ones by their highest utilisation (lowest first), then those that could not be designed; equal
// keys keep catalogue order.
void RankProducts(std::vector<ProductComparisonRow>& rows);

// threads: workers to use (0: the machine's processors), never more than products.
ProductComparison CompareProducts(const KAIKKI_data& model,
                                  const std::function<void(int done, int total)>& progress = {},
                                  const std::atomic<bool>* cancel = nullptr, int threads = 0);

// Takes a row over into model: its product selected and each part given the row's thickness, the
// layers as PrepareProductDesign leaves them, so that designing model gives the row's numbers.
// Returns 0; -1 with nothing changed when the row has no design or its parts are not model's.
int TakeOverProduct(KAIKKI_data& model, const ProductComparisonRow& row);

}  // namespace kirvos
