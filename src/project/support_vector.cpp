// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/support_vector.h"

namespace kirvos {

TukiVektori::TukiVektori(int capacity, int increment) : DOFvektori(capacity, increment) {
    DefineFields(1, 5, 5);
}

void TukiVektori::SetDefault() {
    Clear();
    // Text, five zero integers, then real 0 = 50, the width; no piece, no joint, zero joint
    // parameters.
    ReadLine("Tuki;0;0;0;0;0;50;0;0;0;0");
    ReadLine("Tuki;0;0;0;0;0;50;0;0;0;0");
    SelectedSupport = -1;
}

}  // namespace kirvos
