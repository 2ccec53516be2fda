// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outputs of kirvos-cli design for the rest of the job:
//   --order-list OUT.csv   what to order: sheets, masses, fasteners (the project's covered width
//                          gives the counts)
//   --checks OUT.csv       every sheet and fastener check with its place, value, resistance,
//                          utilisation and whether it governs
//   --dxf OUT.dxf          the strip as a drawing file, millimetres 1:1
// The CSV files take their texts in the report language (--report-language N, else the project's).
// The two tables need a solved design; the drawing needs only the sheet parts.

#include <string>

namespace kirvos {

class KAIKKI_data;

struct OutputRequest {
    std::string orderList;
    std::string checks;
    std::string dxf;
    int language = 0;  // 0: the project's report language
};

// Reads the option at argv[i], advancing i past its value. Returns 1 when it was one, 0 when argv[i]
// is none of them, -1 on a usage error (error says why).
int ParseOutputOption(int argc, char** argv, int& i, OutputRequest& request, std::string& error);

// Writes what was asked. solved: the design is complete (its results valid). Returns 0, or 1 after a
// message on standard error for each output that could not be written.
int WriteOutputs(KAIKKI_data& model, const OutputRequest& request, bool solved);

}  // namespace kirvos
