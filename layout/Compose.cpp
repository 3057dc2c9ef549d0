#include "layout/Compose.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

// A mark whose anchor lies outside the 32-bit dot plane lies wholly off any
// page (no mark is taller or wider than that plane), so it is left out.
std::optional<int> OnDotPlane(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

template <class F>
class OnScopeExit {
public:
    explicit OnScopeExit(F action) : FAction(std::move(action)) {}
    OnScopeExit(const OnScopeExit&) = delete;
    OnScopeExit& operator=(const OnScopeExit&) = delete;
    ~OnScopeExit() { FAction(); }

private:
    F FAction;
};

// The bars of one copy, centred horizontally in the block. Any failure of the
// barcode costs only these bars.
void PaintCopyBars(Canvas& canvas, const TRect& rect, std::int64_t barsTop, TBarcode& barcode) {
    try {
        const auto top = OnDotPlane(barsTop);
        if (!top) return;
        barcode.setTop(*top);
        const std::int64_t width = barcode.Width();
        const auto left =
            OnDotPlane(rect.Left + (std::int64_t{rect.Right} - rect.Left - width) / 2);
        if (!left) return;
        barcode.setLeft(*left);
        barcode.PaintBarcode(canvas);
    } catch (const EBarcodeError&) {
    }
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return -FloorDiv(-a, b);
}

struct CopyRange {
    std::int64_t First;
    std::int64_t Last;
};

// The copies k whose marks can reach the rows 0..pageHeight-1. Copy k's
// marks lie between base + low and base + high, base being its slice top.
CopyRange CopiesOnThePage(std::int64_t num, std::int64_t blockTop, std::int64_t slice,
                          std::int64_t low, std::int64_t high, std::int64_t pageHeight) {
    // Slices of no height put every copy on the same dots; after the second
    // copy, further ones repeat the same marks in the same order.
    if (slice == 0) return {1, std::min<std::int64_t>(num, 2)};
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (slice > 0) {
        first = CeilDiv(-high - blockTop, slice);
        last = FloorDiv(pageHeight - 1 - low - blockTop, slice);
    } else {
        first = CeilDiv(blockTop + low - pageHeight + 1, -slice);
        last = FloorDiv(blockTop + high, -slice);
    }
    return {std::max<std::int64_t>(first + 1, 1), std::min(last + 1, num)};
}

}  // namespace

TBarcode NewPageBarcode() {
    TBarcode barcode;
    barcode.setText("1");
    barcode.setModul(2);
    barcode.setRatio(2.0);
    barcode.setTyp(bcCode39);
    return barcode;
}

void ApplyPageFont(Canvas& canvas, const TTxm& txm) {
    canvas.Font.Size = txm.FontSize;
    if (!txm.FontName.empty()) canvas.Font.Name = txm.FontName;
    canvas.Font.Bold = txm.Bold != 0;
}

void DrawBlock(Canvas& canvas, const TRect& rect, const std::string& text, const TTxm& txm,
               TBarcode& barcode, bool showGrid, std::int32_t pageHeight) {
    const std::int32_t sliceHeight = SliceHeight(rect, txm.Num);
    const int textHeight = canvas.TextHeight(text);
    const std::string decorated = txm.LeftChar + text + txm.RightChar;
    const int textWidth = canvas.TextWidth(decorated);
    const std::int64_t offset =
        (std::int64_t{sliceHeight} - txm.Height - textHeight - txm.TextJJ) / 2;

    canvas.Pen.Style = psSolid;
    if (showGrid) canvas.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
    barcode.setText(text);

    // From a copy's slice top: its bars, its text (glyphs may reach a text
    // height beyond their line) and the separator below it.
    const std::int64_t textTop = offset + txm.Height + 2;
    const std::int64_t low =
        std::min({offset, offset + txm.Height, textTop - textHeight, std::int64_t{sliceHeight}});
    const std::int64_t high = std::max({offset, offset + txm.Height, textTop + 2 * textHeight,
                                        std::int64_t{sliceHeight}}) +
                              1;
    const CopyRange copies =
        barcode.Angle() == 0.0
            ? CopiesOnThePage(txm.Num, rect.Top, sliceHeight, low, high, pageHeight)
            : CopyRange{1, sliceHeight == 0 ? std::min(txm.Num, 2) : txm.Num};
    const std::int64_t lastDrawn = sliceHeight == 0 ? copies.Last : txm.Num;
    const auto textLeft = OnDotPlane(rect.Left + (std::int64_t{txm.W} - textWidth) / 2);
    for (std::int64_t k = copies.First; k <= copies.Last; ++k) {
        const std::int64_t sliceTop = rect.Top + (k - 1) * sliceHeight;
        PaintCopyBars(canvas, rect, sliceTop + offset, barcode);
        const auto textY = OnDotPlane(sliceTop + textTop);
        if (textLeft && textY) canvas.TextOut(*textLeft, *textY, decorated);
        if (k < lastDrawn && showGrid) {
            const auto separator = static_cast<int>(rect.Top + k * sliceHeight);
            canvas.Pen.Style = psDot;
            canvas.MoveTo(rect.Left, separator);
            canvas.LineTo(rect.Right, separator);
        }
    }
}

bool ComposePages(const TTxm& txm, const TPageMetrics& metrics,
                  const std::vector<std::string>& barcodeList, TBarcode& barcode, bool showGrid,
                  VirtualPrinter& printer, ProgressSink& progress) {
    barcode.setTyp(txm.Type);
    barcode.setModul(txm.Module);
    barcode.setHeight(txm.Height);
    if (barcodeList.empty()) return false;

    const TPageGrid grid = PlanPageGrid(txm, PrintArea(metrics, txm));
    const auto entryCount = static_cast<std::int64_t>(barcodeList.size());
    CheckGridExtent(grid, entryCount);

    printer.BeginDoc();
    bool progressStarted = false;
    try {
        printer.setTitle(PrintJobTitle);
        ApplyPageFont(printer.canvas(), txm);
        progress.ProgressStart(ComposeProgressMessage, static_cast<std::int32_t>(entryCount));
        progressStarted = true;

        std::int64_t next = 0;
        while (next < entryCount) {
            for (std::int64_t row = 1; row <= grid.Rows && next < entryCount; ++row) {
                for (std::int64_t col = 1; col <= grid.Cols && next < entryCount; ++col) {
                    DrawBlock(printer.canvas(), BlockRect(grid, row, col),
                              barcodeList[static_cast<std::size_t>(next)], txm, barcode, showGrid,
                              metrics.PageHeight);
                    progress.ProgressStep();
                    ++next;
                }
            }
            if (next < entryCount) {
                printer.NewPage();
                ApplyPageFont(printer.canvas(), txm);
            }
        }
    } catch (...) {
        // The document still ends, so the pages drawn so far stay recorded;
        // the first error is the one reported.
        try {
            printer.EndDoc();
        } catch (...) {
        }
        if (progressStarted) progress.ProgressFinish();
        throw;
    }
    // Ending the document hands the last page to the output, which may fail:
    // that error is the caller's, so it is not raised from a destructor.
    const OnScopeExit finish([&] { progress.ProgressFinish(); });
    printer.EndDoc();
    return true;
}
