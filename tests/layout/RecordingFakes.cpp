#include "RecordingFakes.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string Point(TPoint p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

}  // namespace

void TextCanvas::Polygon(const std::array<TPoint, 4>& corners) {
    Marks.push_back("polygon " + Point(corners[0]) + " " + Point(corners[2]));
}

void TextCanvas::Rectangle(int left, int top, int right, int bottom) {
    Marks.push_back("rect " + Point({left, top}) + " " + Point({right, bottom}));
}

void TextCanvas::TextOut(int x, int y, const std::string& text) {
    if (FTextCount++ == FailOnTextOut) throw std::runtime_error("canvas failed");
    Marks.push_back("text " + Point({x, y}) + " " + text);
    TextFonts.push_back(Font);
}

void TextCanvas::PaintSymbol(const TSymbolRun& run) {
    Marks.push_back("bars " + Point({run.Left, run.Top}) + " h" + std::to_string(run.Height));
}

void TextCanvas::PaintModules(const TModuleSymbol& symbol) {
    int columns = 0;
    int rows = 0;
    for (const TModuleRun& run : symbol.Runs) {
        columns = std::max(columns, run.X + run.Width);
        rows = std::max(rows, run.Y + run.Height);
    }
    Marks.push_back("modules " + Point({symbol.Left, symbol.Top}) + " " + std::to_string(columns) +
                    "x" + std::to_string(rows) + " m" + std::to_string(symbol.Modul));
}

void TextCanvas::Line(TPoint from, TPoint to) {
    Marks.push_back(std::string(Pen.Style == psDot ? "dotted " : "line ") + Point(from) + " " +
                    Point(to));
}

void FakePrinter::BeginDoc() {
    Calls.push_back("BeginDoc");
    Pages.assign(1, TextCanvas{});
    Pages.back().FailOnTextOut = FailOnTextOut;
}

void FakePrinter::NewPage() {
    Calls.push_back("NewPage");
    Pages.emplace_back();
}

void FakeProgress::ProgressStart(const std::string& message, std::int32_t total) {
    Calls->push_back("ProgressStart");
    Message = message;
    Total = total;
}
