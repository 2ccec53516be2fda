// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ui_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResourcesOnce() { Q_INIT_RESOURCE(ui_resources); }

namespace kirvos {

void InitUiResources() {
    static const bool done = (InitResourcesOnce(), true);
    (void)done;
}

}  // namespace kirvos
