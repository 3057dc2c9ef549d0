#pragma once

#include <string>
#include <vector>

#include "layout/Progress.h"
#include "layout/VirtualPrinter.h"

// A canvas that writes every mark as one readable line, and measures text as
// 5 dots per byte wide and 20 dots high.
class TextCanvas : public Canvas {
public:
    std::vector<std::string> Marks;
    std::vector<TFont> TextFonts;  // the font of every TextOut, in order
    int FailOnTextOut = -1;        // throw on this TextOut (counted from 0)

    void Polygon(const std::array<TPoint, 4>& corners) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override { return 5 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 20; }
    void PaintSymbol(const TSymbolRun& run) override;
    void PaintModules(const TModuleSymbol& symbol) override;

protected:
    void Line(TPoint from, TPoint to) override;

private:
    int FTextCount = 0;
};

// Keeps every page as the marks of its canvas and logs the document calls.
class FakePrinter : public VirtualPrinter {
public:
    std::vector<TextCanvas> Pages;
    std::vector<std::string> Calls;
    std::string Title;
    int FailOnTextOut = -1;  // handed to the first page's canvas

    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override { Calls.push_back("EndDoc"); }
    void setTitle(const std::string& title) override { Title = title; }
    Canvas& canvas() override { return Pages.back(); }
    int PageCount() const override { return static_cast<int>(Pages.size()); }
};

class FakeProgress : public ProgressSink {
public:
    std::vector<std::string>* Calls = nullptr;  // shared with the printer to see the order
    std::string Message;
    int Total = -1;
    int Steps = 0;

    void ProgressStart(const std::string& message, std::int32_t total) override;
    void ProgressStep() override { ++Steps; }
    void ProgressFinish() override { Calls->push_back("ProgressFinish"); }
};
