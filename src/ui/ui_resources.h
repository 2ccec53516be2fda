// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own pictures (icons, logo) are compiled into the ui library as Qt resources.

namespace kirvos {

// Registers the resources; call before the first icon is loaded (the main window does). Repeated
// calls do nothing more.
void InitUiResources();

}  // namespace kirvos
