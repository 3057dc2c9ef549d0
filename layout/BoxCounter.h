#pragma once

#include <cstdint>
#include <vector>

#include "layout/CompositionReport.h"

// For each question box, how many of `boxes` it meets (shares a dot with).
// Answered for all questions at once by sweeps and binary searches, so a
// page of n boxes and q questions costs O((n + q) log (n + q)) whatever the
// arrangement: stacked, nested or spread. Empty boxes meet nothing.
std::vector<std::int64_t> CountMeetings(const std::vector<TDotBox>& boxes,
                                        const std::vector<TDotBox>& questions);
