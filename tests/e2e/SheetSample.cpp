// Prints label sheets of the installed label database drawn at random with a
// fixed seed, one a line, for the print tests to lay out with "/sheet":
//
//   sheet_sample SEED COUNT
//
// Each line holds, separated by tabs: brand, part number, then columns,
// rows, left, top, pitch across, pitch down, label width and label height,
// the lengths in nanometres from the paper's edge. Only rectangular sheets
// on A4 or Letter that their brand and part number name alone, with labels
// roomy enough for a short Code 128 symbol and its text, are drawn. Exits
// with 77 when the database is not installed.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>

#include "layout/ChosenSheet.h"
#include "layout/SheetSearch.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: sheet_sample SEED COUNT\n";
        return 2;
    }
    const std::shared_ptr<const TLabelDatabase> database = InstalledLabelDatabase();
    std::vector<const TLabelSheet*> eligible;
    for (const TLabelSheet& sheet : database->Sheets) {
        const bool paper = sheet.Paper == "A4" || sheet.Paper == "Letter";
        const bool roomy = sheet.Width >= 30'000'000 && sheet.Height >= 15'000'000 &&
                           sheet.Cols * sheet.Rows <= 80;
        if (!paper || !roomy || sheet.Round || sheet.Brand.empty()) continue;
        if (SheetsNamed(database->Sheets, sheet.Brand + " " + sheet.Part).size() != 1) continue;
        eligible.push_back(&sheet);
    }
    if (eligible.empty()) return 77;
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::atoi(argv[1])));
    std::shuffle(eligible.begin(), eligible.end(), random);
    eligible.resize(std::min<std::size_t>(eligible.size(), std::atoi(argv[2])));
    for (const TLabelSheet* s : eligible)
        std::cout << s->Brand << '\t' << s->Part << '\t' << s->Cols << '\t' << s->Rows << '\t'
                  << s->Left << '\t' << s->Top << '\t' << s->PitchX << '\t' << s->PitchY << '\t'
                  << s->Width << '\t' << s->Height << '\n';
}
