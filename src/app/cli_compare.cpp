// SPDX-License-Identifier: GPL-3.0-or-later
// The product comparison of kirvos-cli design (see cli_compare.h).
#include "app/cli_compare.h"

#include <cstdio>
#include <fstream>
#include <limits>

#include "app/cli_json.h"
#include "design/product_comparison.h"
#include "project/project_model.h"
#include "report/comparison_texts.h"

namespace kirvos {

namespace {

// The user-interface texts: the sheet check names are in that language too.
constexpr int kUiTexts = 1;

// Ranks are the positions of the rows in table.Rows, counted from 1. A row whose design did not
// complete prints only its rank, its product, "-" and its reason.
void PrintTable(const KAIKKI_data& model, const ProductComparison& table) {
    std::printf("%-4s %-20s %-6s %-21s %9s %10s %7s %9s  %s\n", "Rank", "Product", "Passes", "Thickness", "kg/m2",
                "Mass (kg)", "Sheet%", "Fastener%", "Governing check");
    int rank = 0;
    for (const ProductComparisonRow& row : table.Rows) {
        ++rank;
        if (row.Status != kDesignComplete) {
            std::printf("%-4d %-20s %-6s %s\n", rank, row.Product.c_str(), "-", row.Reason.c_str());
            continue;
        }
        std::printf("%-4d %-20s %-6s %-21s %9.2f %10.1f %7.1f %9.1f  %s\n", rank, row.Product.c_str(),
                    row.Passes ? "yes" : "no", ComparisonThicknesses(row).c_str(), row.MeanWeight, row.TotalMass,
                    row.SheetUtilisation, row.FastenerUtilisation, ComparisonGoverning(model, kUiTexts, row).c_str());
    }
}

// "-" sends the text and a newline to standard output and always reports success. A file is opened
// in binary mode, and the result is the stream's state after the flush.
bool WriteText(const std::string& target, const std::string& text) {
    if (target == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        return true;
    }
    std::ofstream out(target, std::ios::binary);
    out << text << '\n';
    return static_cast<bool>(out.flush());
}

}  // namespace

// Each row becomes one object, in table order, whether or not it was designed. Undesigned rows
// keep their thicknesses, governing check and reason.
std::string ComparisonJson(const KAIKKI_data& model, const ProductComparison& table) {
    JsonWriter json;
    json.BeginObject();
    json.Key("products").BeginArray();
    for (const ProductComparisonRow& row : table.Rows) {
        const bool designed = row.Status == kDesignComplete;
        json.BeginObject();
        json.Key("product").String(row.Product);
        json.Key("passes").Bool(row.Passes);
        json.Key("thicknesses").BeginArray();
        for (const ComparedThickness& t : row.Thicknesses) {
            json.BeginObject();
            json.Key("part").Integer(t.Part);
            json.Key("line").Integer(t.Line);
            json.Key("name").String(t.Name);
            json.EndObject();
        }
        json.EndArray();
        // No design: no weight or utilisation to give.
        auto number = [&](const char* key, double value) {
            json.Key(key);
            if (designed) {
                json.Number(value);
            } else {
                json.Number(std::numeric_limits<double>::quiet_NaN());
            }
        };
        number("meanWeight", row.MeanWeight);
        number("totalMass", row.TotalMass);
        number("sheetUtilisation", row.SheetUtilisation);
        number("fastenerUtilisation", row.FastenerUtilisation);
        // The governing check is named in the user-interface texts, the same words the printed
        // table uses.
        json.Key("governing").String(ComparisonGoverning(model, kUiTexts, row));
        json.Key("reason").String(row.Reason);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

int RunProductComparison(const KAIKKI_data& model, const std::string& file, const std::string& json) {
    const ProductComparison table = CompareProducts(model);
    // With no suitable product, nothing is printed or written and the exit code is 1.
    if (table.Rows.empty()) {
        std::fprintf(stderr, "kirvos-cli design: %s: no catalogue product suits the project's structure type\n",
                     file.c_str());
        return 1;
    }
    if (json != "-") PrintTable(model, table);  // the table stays off standard output when JSON goes there
    // An empty json means no JSON was asked for. A failed write still leaves the printed table on
    // standard output.
    if (!json.empty() && !WriteText(json, ComparisonJson(model, table))) {
        std::fprintf(stderr, "kirvos-cli design: cannot write %s\n", json.c_str());
        return 1;
    }
    return 0;
}

}  // namespace kirvos
