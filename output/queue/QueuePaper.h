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

// The papers of a queue's PPD that its page depends on: the one marked as
// its default, and A4, where a new page starts before it takes the queue's.
struct TQueuePaper {
    std::optional<TPpdPaper> Default;
    std::optional<TPpdPaper> A4;
};

// The marked and the A4 paper of a PPD whose defaults and options are marked.
TQueuePaper MarkedPpdPaper(ppd_file_t* ppd);
