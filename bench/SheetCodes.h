#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The codes the benchmarks put on their sheets: TB000001, TB000002, ...
inline std::vector<std::string> SheetCodes(std::int64_t count) {
    std::vector<std::string> codes;
    codes.reserve(static_cast<std::size_t>(count));
    char text[32];
    for (std::int64_t i = 1; i <= count; ++i) {
        std::snprintf(text, sizeof text, "TB%06lld", static_cast<long long>(i));
        codes.emplace_back(text);
    }
    return codes;
}
