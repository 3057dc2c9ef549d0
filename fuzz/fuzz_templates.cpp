// Reads arbitrary bytes as a label templates file and as a paper sizes file:
// no crash, and every sheet read has labels of some size, apart from each
// other, lying on its paper.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "layout/LabelDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::vector<TLabelPaper> papers = ReadLabelPapers(xml);
    papers.push_back({"A4", 210'000'000, 297'000'000});
    TLabelTemplateReader reader(papers);
    reader.Read(xml, "fuzz.xml");
    reader.Read(xml, "again.xml");
    const TLabelDatabase database = reader.Finish();
    for (const TLabelSheet& s : database.Sheets) {
        if (s.Width <= 0 || s.Height <= 0 || s.PitchX < s.Width || s.PitchY < s.Height ||
            s.Cols < 1 || s.Rows < 1 || s.Name.empty())
            std::abort();
        if (s.Left + (s.Cols - 1) * s.PitchX + s.Width > s.PaperWidth + 1'000 ||
            s.Top + (s.Rows - 1) * s.PitchY + s.Height > s.PaperHeight + 1'000)
            std::abort();
    }
    return 0;
}
