// SPDX-License-Identifier: GPL-3.0-or-later
// The design window's product comparison (see design_window.h).
#include "ui/design_window.h"
#include "ui/product_comparison_dialog.h"

namespace kirvos {

void TMitoitusFRM::CompareProductsClick() {
    ProductComparisonDialog dialog(document_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The product and its thicknesses were taken over: the product list, panel and grid show them.
    FillProducts();
    FillProductPanel();
    FillSheetParts();
}

}  // namespace kirvos
