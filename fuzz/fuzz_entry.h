#pragma once
// What every libFuzzer target shares: a problem a case reports is a finding, like a crash.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kirvos::fuzz {

inline int Finding(const std::string& problem)
{
    if (problem.empty()) return 0;
    std::fprintf(stderr, "kirvos fuzz finding: %s\n", problem.c_str());
    std::abort();
}

}  // namespace kirvos::fuzz
