// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_options.h"

#include "records/language_dictionary.h"

namespace kirvos {

std::string SectionText(const KieliSanasto& texts, int source, int g, int n) {
    return source == 1 ? texts.Text(g, n) : texts.ReportText(g, n);
}

char ReportDecimalMark(const KieliSanasto& texts) {
    return texts.ReportTextCount(11) >= 8 && std::string(texts.ReportText(11, 8)) == "," ? ',' : '.';
}

char DecimalMarkOf(const KieliSanasto& texts, int source) { return source == 1 ? '.' : ReportDecimalMark(texts); }

}  // namespace kirvos
