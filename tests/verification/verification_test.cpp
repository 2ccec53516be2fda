// SPDX-License-Identifier: GPL-3.0-or-later
// The verification manual as a test: every reference case within its tolerance, and the committed
// page equal to what this build writes. `verification_test --write-doc FILE` writes the page.
#include <gtest/gtest.h>

#include <cstring>  // std::strcmp
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "records/atomic_file.h"
#include "verification_case.h"

namespace kirvos::verification {
namespace {

// The groups are built on the first call only and then shared by both tests and by --write-doc, so
// AllGroups runs at most once per process.
const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = AllGroups();
    return groups;
}

TEST(Verification, EveryCaseWithinItsTolerance) {
    std::set<std::string> ids;
    for (const Group& g : Groups()) {
        for (const Case& c : g.cases) {
            // The set spans all groups, so an id reused in a different group is also caught;
            // insert reports false in second when the id is already present.
            EXPECT_TRUE(ids.insert(c.id).second) << "case name used twice: " << c.id;
            // EXPECT rather than ASSERT keeps the loop going, so one run reports every case that
            // is out of tolerance.
            EXPECT_TRUE(Within(c)) << g.title << ", " << c.id << " (" << c.quantity << "): reference " << c.reference
                                   << ", Kirvos " << c.kirvos << ", difference " << Difference(c)
                                   << (c.relative ? " %" : "") << ", source: " << c.source;
        }
    }
}

TEST(Verification, CommittedPageIsWhatThisBuildWrites) {
    const std::string path = std::string(KIRVOS_SOURCE_DIR) + "/docs/verification.md";
    // Binary mode keeps line endings as they are, so the comparison is byte for byte.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << path;
    std::stringstream committed;
    committed << in.rdbuf();
    const std::string written = WritePage(Groups());
    // An exact match passes at once; the line search below runs only to explain a mismatch.
    if (committed.str() == written) return;
    // Name the first line that differs.
    std::istringstream a(committed.str()), b(written);
    std::string la, lb;
    int line = 0;
    while (true) {
        const bool ga = static_cast<bool>(std::getline(a, la));
        const bool gb = static_cast<bool>(std::getline(b, lb));
        ++line;
        if (!ga || !gb || la != lb) break;
    }
    ADD_FAILURE() << path << " differs from what the verification cases give, first at line " << line
                  << ":\n  committed: " << la << "\n  computed:  " << lb
                  << "\nRewrite it with: build/tests/verification_test --write-doc docs/verification.md";
}

}  // namespace
}  // namespace kirvos::verification

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // The first --write-doc writes the page and exits without running any test; it returns 2
        // when no file name follows and 1 when the write fails.
        if (std::strcmp(argv[i], "--write-doc") == 0) {
            if (i + 1 >= argc) {
                std::cerr << "--write-doc needs a file name\n";
                return 2;
            }
            const std::string page = kirvos::verification::WritePage(kirvos::verification::Groups());
            std::string error;
            if (!kirvos::WriteFileWhole(argv[i + 1], page, error)) {
                std::cerr << "cannot write " << argv[i + 1] << ": " << error << "\n";
                return 1;
            }
            return 0;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
