#pragma once

#include <optional>
#include <string>

using ppd_file_t = struct ppd_file_s;

// One paper size of a PPD as the PPD gives it, in points: the sheet, and
// its imageable area from the sheet's lower left corner.
struct TPpdPaper {
    std::string Key;
    double Width = 0;
    double Length = 0;
    double Left = 0;
    double Bottom = 0;
    double Right = 0;
    double Top = 0;
};

// The paper a PPD whose defaults and options are marked has marked.
std::optional<TPpdPaper> MarkedPpdPaper(ppd_file_t* ppd);
