#include "layout/Compose.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "barcode/NormalisedCode.h"
#include "barcode/ZintAhead.h"
#include "layout/ChosenSheet.h"
#include "layout/LayoutBounds.h"
#include "layout/LayoutResolution.h"
#include "layout/ListEntries.h"
#include "layout/SheetPlacement.h"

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

struct CopyBars {
    bool Drawn = false;
    std::optional<TMessage> Message;
    TDotBox Bars;
};

// The band across the block where the bars would stand, so that a failure
// can be shown where it is.
TDotBox BandOfBars(const TRect& rect, std::int64_t barsTop, const TBarcode& barcode) {
    return {rect.Left, barsTop, std::int64_t{rect.Right} + 1,
            barsTop + std::max<std::int64_t>(barcode.Height(), 0) + 1};
}

// The bars of one copy, centred horizontally in the block. Any failure of the
// barcode, or a code its standard refuses, costs only these bars. Painting is
// left out when only the place of the bars is wanted.
CopyBars PaintCopyBars(Canvas& canvas, const TRect& rect, std::int64_t barsTop, TBarcode& barcode,
                       const std::optional<TMessage>& refusal, bool paint = true) {
    CopyBars result;
    if (refusal) {
        result.Message = refusal;
        result.Bars = BandOfBars(rect, barsTop, barcode);
        return result;
    }
    try {
        const std::int64_t width = barcode.Width();
        const std::int64_t left = rect.Left + (std::int64_t{rect.Right} - rect.Left - width) / 2;
        // A two-dimensional symbol ends with its last row of modules; a
        // linear one's bars take the dot of their bottom edge as well.
        const std::int64_t height =
            barcode.TwoDimensional() ? barcode.SymbolHeight() : std::int64_t{barcode.Height()} + 1;
        result.Bars = {left, barsTop, left + width, barsTop + height};
        if (!paint) return result;
        const auto top = OnDotPlane(barsTop);
        const auto onPlaneLeft = OnDotPlane(left);
        if (!top || !onPlaneLeft) return result;
        barcode.setTop(*top);
        barcode.setLeft(*onPlaneLeft);
        barcode.PaintBarcode(canvas);
        result.Drawn = true;
    } catch (const EBarcodeError& error) {
        result.Message = error.Message();
        result.Bars = BandOfBars(rect, barsTop, barcode);
    }
    return result;
}

TDotBox DotsOf(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    return {left, top, right, bottom};
}

// The one-dot lines of a block's frame, each inclusive of its corners.
void ReportFrame(TReportedPage& report, std::int64_t listLine, const TRect& rect) {
    const std::int64_t l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
    for (const TDotBox& line : {DotsOf(l, t, r + 1, t + 1), DotsOf(l, b, r + 1, b + 1),
                                DotsOf(l, t, l + 1, b + 1), DotsOf(r, t, r + 1, b + 1)})
        report.GridLines.push_back({listLine, line});
}

// The module is the barcode's own: a layout's module that the barcode does
// not take is drawn as the one it had, and that is what the checks judge.
TSymbolReport SymbolOf(const TBlockPlace& place, const std::string& text, const TTxm& txm,
                       std::int32_t module, const TRect& rect, std::int32_t copy, CopyBars bars,
                       const TDotBox& textLine = {}) {
    TSymbolReport symbol;
    symbol.ListLine = place.ListLine;
    symbol.Text = text;
    symbol.Page = place.Page;
    symbol.Row = place.Row;
    symbol.Column = place.Column;
    symbol.Copy = copy;
    symbol.Type = txm.Type;
    symbol.Module = module;
    const TQuietModules quiet = QuietZoneModules(txm.Type);
    symbol.QuietLeft = quiet.Left * module;
    symbol.QuietRight = quiet.Right * module;
    symbol.Bars = bars.Bars;
    symbol.Block = DotsOf(rect.Left, rect.Top, rect.Right, rect.Bottom);
    symbol.TextLine = textLine;
    symbol.Drawn = bars.Drawn;
    symbol.EncoderMessage = std::move(bars.Message);
    return symbol;
}

// A two-dimensional symbol is as tall as its rows; one that cannot be
// encoded takes the bar height, so that its text stands where a linear
// symbol's would.
std::int64_t SymbolHeightOr(TBarcode& barcode, std::int32_t barHeight) {
    try {
        return barcode.SymbolHeight();
    } catch (const EBarcodeError&) {
        return barHeight;
    }
}

bool IsLibzintSymbology(TBarcodeType type) {
    return type >= bcCodeQR;
}

// A text of several lines shows its first under the symbol.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find_first_of("\r\n"));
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

// The length of the longest start of `text`, cut between characters, that
// is at most `room` dots wide.
std::size_t FittingLength(Canvas& canvas, const std::string& text, int room) {
    std::vector<std::size_t> cuts;
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) cuts.push_back(at);
    std::size_t low = 0;
    std::size_t high = cuts.size();
    // Cut at cuts[k] keeps k characters; find the most that fit.
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        const std::size_t length = mid < cuts.size() ? cuts[mid] : text.size();
        if (canvas.TextWidth(text.substr(0, length)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    return low < cuts.size() ? cuts[low] : text.size();
}

// One caption line of a copy as it is drawn: its text (cut to the block's
// width) as a piece the canvas measures once for all copies, its place from
// the copy's slice top and its size.
struct CaptionPlace {
    const TCaptionLine* Line = nullptr;
    std::string Text;
    std::unique_ptr<TTextPiece> Piece;
    std::int64_t Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
};

void ApplyCaptionFont(Canvas& canvas, const TCaptionLine& line) {
    canvas.Font.Size = line.FontSize;
    canvas.Font.Bold = line.Bold;
}

// The caption lines of a block, measured in their own fonts and placed
// across the block; their tops are filled in once the copy's place is known.
std::vector<CaptionPlace> MeasureCaptions(Canvas& canvas, const TTxm& txm, const TRect& rect,
                                          const TCaptionTexts& texts, const TTextPiece& none) {
    std::vector<CaptionPlace> places;
    // Room for all at once: a piece refers to its place's text.
    places.reserve(CaptionLineCount);
    const TFont pageFont = canvas.Font;
    const int room = rect.Right - rect.Left;
    for (std::size_t i = 0; i < CaptionLineCount; ++i) {
        const TCaptionLine& line = txm.Captions[i];
        if (line.Template.empty()) continue;
        ApplyCaptionFont(canvas, line);
        CaptionPlace& place = places.emplace_back();
        place.Line = &line;
        place.Text = texts[i];
        place.Height = canvas.TextHeight(place.Text);
        place.Piece = std::make_unique<TTextPiece>(place.Text);
        place.Width = canvas.LineWidth({none, *place.Piece, none});
        if (place.Width > room) {
            place.Piece.reset();
            place.Text.resize(FittingLength(canvas, place.Text, room));
            place.Piece = std::make_unique<TTextPiece>(place.Text);
            place.Width = canvas.LineWidth({none, *place.Piece, none});
        }
        switch (line.Align) {
            case TCaptionAlign::Left:
                place.Left = rect.Left;
                break;
            case TCaptionAlign::Right:
                place.Left = rect.Right - place.Width;
                break;
            case TCaptionAlign::Centre:
                place.Left = rect.Left + (room - place.Width) / 2;
                break;
        }
    }
    canvas.Font = pageFont;
    return places;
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

void DrawBlock(Canvas& canvas, const BlockDrawing& drawing, const TRect& rect,
               const std::string& text, const TBlockPlace& place, const TCaptionTexts* captions) {
    const TTxm& txm = drawing.Txm;
    const TDecorations& decorations = drawing.Decorations;
    TBarcode& barcode = drawing.Barcode;
    const bool showGrid = drawing.ShowGrid;
    const std::int32_t pageHeight = drawing.PageHeight;
    TReportedPage* const report = drawing.Report;
    const std::int32_t sliceHeight = SliceHeight(rect, txm.Num);
    // The code as its symbology's standard has it is what the bars carry and
    // the caption shows; a code the standard refuses keeps its text and
    // gets no bars.
    std::optional<std::string> normalised;
    std::optional<TMessage> refusal;
    try {
        normalised = NormalisedCode(barcode.Typ(), text);
    } catch (const EBarcodeError& error) {
        refusal = error.Message();
    }
    const std::string& encoded = normalised ? *normalised : text;
    const std::string shown = IsLibzintSymbology(barcode.Typ()) ? FirstLine(encoded) : encoded;
    const int textHeight = canvas.TextHeight(shown);
    const TTextPiece code(shown);
    const TTextLine decorated{decorations.Left, code, decorations.Right};
    const int textWidth = canvas.LineWidth(decorated);
    barcode.setText(encoded);
    const std::int64_t barsHeight =
        barcode.TwoDimensional() && !refusal ? SymbolHeightOr(barcode, txm.Height) : txm.Height;
    // Caption lines stack above the symbol, a text gap from its bars, and
    // below its text; the copy is centred with all of them.
    const TTextPiece noText{std::string_view()};
    std::vector<CaptionPlace> captionLines;
    if (captions) captionLines = MeasureCaptions(canvas, txm, rect, *captions, noText);
    std::int64_t aboveHeight = 0;
    std::int64_t belowHeight = 0;
    for (const CaptionPlace& line : captionLines)
        (line.Line->Above ? aboveHeight : belowHeight) += line.Height;
    if (aboveHeight > 0) aboveHeight += txm.TextJJ;
    const std::int64_t offset = (std::int64_t{sliceHeight} - aboveHeight - barsHeight - textHeight -
                                 txm.TextJJ - belowHeight) /
                                    2 +
                                aboveHeight;

    canvas.Pen.Style = psSolid;
    if (showGrid) canvas.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (showGrid && report) ReportFrame(*report, place.ListLine, rect);

    // From a copy's slice top: its bars, its text (glyphs may reach a text
    // height beyond their line) and the separator below it.
    const std::int64_t textTop = offset + barsHeight + 2;
    {
        std::int64_t above = offset - aboveHeight;
        std::int64_t below = textTop + textHeight;
        for (CaptionPlace& line : captionLines) {
            std::int64_t& next = line.Line->Above ? above : below;
            line.Top = next;
            next += line.Height;
        }
    }
    const std::int64_t low =
        std::min({offset, offset + barsHeight, textTop - textHeight,
                  offset - aboveHeight - belowHeight, std::int64_t{sliceHeight}});
    const std::int64_t high =
        std::max({offset, offset + barsHeight, textTop + 2 * textHeight + belowHeight,
                  std::int64_t{sliceHeight}}) +
        1;
    const CopyRange copies =
        barcode.Angle() == 0.0
            ? CopiesOnThePage(txm.Num, rect.Top, sliceHeight, low, high, pageHeight)
            : CopyRange{1, sliceHeight == 0 ? std::min(txm.Num, 2) : txm.Num};
    const std::int64_t lastDrawn = sliceHeight == 0 ? copies.Last : txm.Num;
    const auto textLeft = OnDotPlane(rect.Left + (std::int64_t{txm.W} - textWidth) / 2);
    if (report && copies.First > copies.Last) {
        report->Symbols.push_back(
            SymbolOf(place, encoded, txm, barcode.Modul(), rect, 1,
                     PaintCopyBars(canvas, rect, rect.Top + offset, barcode, refusal, false)));
    }
    for (std::int64_t k = copies.First; k <= copies.Last; ++k) {
        const std::int64_t sliceTop = rect.Top + (k - 1) * sliceHeight;
        CopyBars bars = PaintCopyBars(canvas, rect, sliceTop + offset, barcode, refusal);
        const auto textY = OnDotPlane(sliceTop + textTop);
        if (textLeft && textY) canvas.LineOut(*textLeft, *textY, decorated);
        std::vector<TDotBox> captionBoxes;
        if (!captionLines.empty()) {
            const TFont pageFont = canvas.Font;
            for (const CaptionPlace& line : captionLines) {
                const std::int64_t top = sliceTop + line.Top;
                // A line that would leave its block is not drawn over the
                // neighbour's.
                if (line.Text.empty() || top < rect.Top || top + line.Height > rect.Bottom)
                    continue;
                const auto y = OnDotPlane(top);
                if (!y) continue;
                ApplyCaptionFont(canvas, *line.Line);
                canvas.LineOut(line.Left, *y, {noText, *line.Piece, noText});
                captionBoxes.push_back(
                    {line.Left, top, std::int64_t{line.Left} + line.Width, top + line.Height});
            }
            canvas.Font = pageFont;
        }
        if (report) {
            const std::int64_t left = rect.Left + (std::int64_t{txm.W} - textWidth) / 2;
            const TDotBox line{left, sliceTop + textTop, left + textWidth,
                               sliceTop + textTop + textHeight};
            report->Symbols.push_back(SymbolOf(place, encoded, txm, barcode.Modul(), rect,
                                               static_cast<std::int32_t>(k), std::move(bars),
                                               line));
            report->Texts.push_back({place.ListLine, line});
            for (const TDotBox& box : captionBoxes) report->Texts.push_back({place.ListLine, box});
            report->Symbols.back().CaptionLines = std::move(captionBoxes);
        }
        if (k < lastDrawn && showGrid) {
            const auto separator = static_cast<int>(rect.Top + k * sliceHeight);
            canvas.Pen.Style = psDot;
            canvas.MoveTo(rect.Left, separator);
            canvas.LineTo(rect.Right, separator);
            if (report)
                report->GridLines.push_back(
                    {place.ListLine, DotsOf(rect.Left, separator, rect.Right, separator + 1)});
        }
    }
}

namespace {

// A copy of the layout for the sheet's lengths. The blocks draw the
// decorations from `TDecorations`, never from the layout, so the copy goes
// without them and a long one is not held twice.
TTxm WithoutDecorations(const TTxm& txm) {
    return TTxm{.DataFile = txm.DataFile,
                .Height = txm.Height,
                .Module = txm.Module,
                .W = txm.W,
                .W1 = txm.W1,
                .W2 = txm.W2,
                .H = txm.H,
                .H1 = txm.H1,
                .H2 = txm.H2,
                .Type = txm.Type,
                .TextJJ = txm.TextJJ,
                .Rows = txm.Rows,
                .Cols = txm.Cols,
                .FontName = txm.FontName,
                .FontSize = txm.FontSize,
                .Bold = txm.Bold,
                .LeftChar = {},
                .RightChar = {},
                .Num = txm.Num,
                .QRLevel = txm.QRLevel,
                .DMRectangular = txm.DMRectangular,
                .Sheet = txm.Sheet,
                .SheetBrand = txm.SheetBrand,
                .SheetPart = txm.SheetPart,
                .Resolution = txm.Resolution,
                .Table = txm.Table,
                .TableHeader = txm.TableHeader,
                .CodeColumn = txm.CodeColumn,
                .QuantityColumn = txm.QuantityColumn,
                .Captions = txm.Captions};
}

void SetUpBarcode(TBarcode& barcode, const TTxm& txm) {
    barcode.setTyp(txm.Type);
    barcode.setModul(txm.Module);
    barcode.setHeight(txm.Height);
    barcode.setQRLevel(txm.QRLevel);
    barcode.setDMRectangular(txm.DMRectangular);
}

}  // namespace

TPagePlan::TPagePlan(const TTxm& txm, const TPageMetrics& metrics,
                     const std::vector<std::string>& barcodeList, const TComposeOptions& options)
    : FTxm(txm), FMetrics(metrics), FList(barcodeList), FOptions(options) {
    // Every line is read twice, here to count and check the blocks before
    // anything is recorded and again as it is drawn, so that a long list is
    // not held a second time as entries.
    for (std::size_t line = 0; line < EntryCount(); ++line) FBlockCount += EntryAt(line).Copies;
    if (FBlockCount > std::numeric_limits<std::int32_t>::max())
        throw ELayoutError(TMessage{MessageKind::TooManyCodes, {}});

    // Only a label sheet or another printer's resolution changes the layout;
    // without them the layout is used as it is, so that a long decoration is
    // held once.
    if (NeedsResolutionChange(txm, metrics.ResolutionX, metrics.ResolutionY))
        if (auto warning = ConvertToResolution(FPlaced.emplace(WithoutDecorations(txm)),
                                               metrics.ResolutionX, metrics.ResolutionY))
            FNotes.push_back(std::move(*warning));
    std::optional<TSheetPlacement> placement;
    if (const std::optional<TLabelSheet> sheet = ChosenSheet(txm)) {
        placement = PlaceSheet(*sheet, metrics);
        if (!FPlaced) FPlaced.emplace(WithoutDecorations(txm));
        ApplyPlacement(*FPlaced, *placement);
    }
    FSheetChosen = placement.has_value();
    CheckLayoutBounds(Layout());
    FGrid = PlanPageGrid(Layout(), PrintArea(metrics, Layout()));
    if (placement) UseLabelEdges(FGrid, *placement);
    if (__builtin_mul_overflow(FGrid.Rows, FGrid.Cols, &FBlocksPerPage))
        FBlocksPerPage = std::numeric_limits<std::int64_t>::max();
    if (options.StartPosition < 1 || options.StartPosition > FBlocksPerPage)
        throw ELayoutError(
            TMessage{MessageKind::StartOutsidePage,
                     {std::to_string(options.StartPosition), std::to_string(FBlocksPerPage)}});
    CheckGridExtent(FGrid, std::min(FBlockCount + options.StartPosition - 1, FBlocksPerPage));

    // Block positions count row by row across the pages; a page break comes
    // only when a block is left to draw.
    if (EntryCount() == 0) return;
    FPageStarts.push_back({});
    std::int64_t position = options.StartPosition - 1;
    for (std::size_t line = 0; line < EntryCount(); ++line) {
        const std::int32_t copies = EntryAt(line).Copies;
        for (std::int32_t copy = 0; copy < copies;) {
            if (position == FBlocksPerPage) {
                FPageStarts.push_back({line, copy});
                position = 0;
            }
            const std::int64_t taken =
                std::min<std::int64_t>(copies - copy, FBlocksPerPage - position);
            position += taken;
            copy += static_cast<std::int32_t>(taken);
        }
    }
}

std::size_t TPagePlan::EntryCount() const {
    return FOptions.Labels ? FOptions.Labels->size() : FList.size();
}

TPagePlan::TPlannedEntry TPagePlan::EntryAt(std::size_t index) const {
    if (FOptions.Labels) {
        const TLabelEntry& label = (*FOptions.Labels)[index];
        return {label.Code, label.Copies, &label.Captions, label.Line};
    }
    const TListEntry entry = ListEntry(FList[index], index, FOptions.PerLineQuantity);
    return {entry.Text, entry.Copies, nullptr, static_cast<std::int64_t>(index) + 1};
}

std::function<std::optional<std::string>()> TPagePlan::TextsInOrder() const {
    return [this, line = std::size_t{0}]() mutable -> std::optional<std::string> {
        for (; line < EntryCount(); ++line) {
            const TPlannedEntry entry = EntryAt(line);
            if (entry.Copies < 1) continue;
            ++line;
            // What DrawBlock gives the barcode: the code as its standard
            // has it, or as it stands when the standard refuses it.
            try {
                if (std::optional<std::string> normalised =
                        NormalisedCode(Layout().Type, entry.Text))
                    return normalised;
            } catch (const EBarcodeError&) {
            }
            return std::string(entry.Text);
        }
        return std::nullopt;
    };
}

void TPagePlan::DrawPage(int page, Canvas& canvas, const TDecorations& decorations,
                         TBarcode& barcode, TReportedPage* report, ProgressSink& progress) const {
    const TTxm& layout = Layout();
    const BlockDrawing drawing{.Txm = layout,
                               .Decorations = decorations,
                               .Barcode = barcode,
                               .ShowGrid = GridDrawn(),
                               .PageHeight = FMetrics.PageHeight,
                               .Report = report};
    ApplyPageFont(canvas, layout);
    const auto index = static_cast<std::size_t>(page - 1);
    const TPageStart& start = FPageStarts.at(index);
    const bool lastPage = index + 1 == FPageStarts.size();
    const TPageStart end = lastPage ? TPageStart{EntryCount(), 0} : FPageStarts[index + 1];
    std::int64_t position = page == 1 ? FOptions.StartPosition - 1 : 0;
    for (std::size_t line = start.Line; line < EntryCount() && line <= end.Line; ++line) {
        const TPlannedEntry entry = EntryAt(line);
        const std::int32_t firstCopy = line == start.Line ? start.Copy : 0;
        const std::int32_t endCopy = line == end.Line ? end.Copy : entry.Copies;
        if (firstCopy >= endCopy) continue;
        const std::string text(entry.Text);
        for (std::int32_t copy = firstCopy; copy < endCopy; ++copy) {
            const std::int64_t row = position / FGrid.Cols + 1;
            const std::int64_t col = position % FGrid.Cols + 1;
            DrawBlock(canvas, drawing, BlockRect(FGrid, row, col), text,
                      {entry.Line, page, row, col}, entry.Captions);
            progress.ProgressStep();
            ++position;
        }
    }
}

void ComposePage(const TPagePlan& plan, int page, TBarcode& barcode, VirtualPrinter& printer,
                 TReportedPage* report) {
    SetUpBarcode(barcode, plan.Layout());
    const TDecorations decorations(plan.Txm());
    SilentProgress progress;
    printer.BeginDoc();
    try {
        printer.setTitle(PrintJobTitle);
        plan.DrawPage(page, printer.canvas(), decorations, barcode, report, progress);
    } catch (...) {
        try {
            printer.EndDoc();
        } catch (...) {
        }
        throw;
    }
    printer.EndDoc();
}

bool ComposePages(const ComposeJob& job, TBarcode& barcode, const ComposeTarget& target) {
    SetUpBarcode(barcode, job.Txm);
    if (job.Options.Labels ? job.Options.Labels->empty() : job.List.empty()) return false;
    const TPagePlan plan(job.Txm, job.Metrics, job.List, job.Options);
    return ComposePages(plan, barcode, target);
}

bool ComposePages(const TPagePlan& plan, TBarcode& barcode, const ComposeTarget& target) {
    VirtualPrinter& printer = target.Printer;
    ProgressSink& progress = target.Progress;
    TCompositionReport* const report = target.Report;
    SetUpBarcode(barcode, plan.Layout());
    if (plan.PageCount() == 0) return false;
    const TDecorations decorations(plan.Txm());
    // libzint's symbols are slow to encode next to drawing them: the next
    // ones are encoded on other cores while this one composes.
    std::optional<TZintAhead> ahead;
    if (IsZintSymbology(barcode.Typ())) {
        ahead.emplace(barcode.Typ(), TZintOptions{barcode.QRLevel(), barcode.DMRectangular()},
                      plan.TextsInOrder());
        barcode.setZintAhead(&*ahead);
    }
    const OnScopeExit detach([&] { barcode.setZintAhead(nullptr); });

    if (report) {
        report->Metrics = plan.Metrics();
        report->Pages.assign(1, TReportedPage{});
        report->Notes = plan.Notes();
    }
    printer.BeginDoc();
    bool progressStarted = false;
    try {
        printer.setTitle(PrintJobTitle);
        progress.ProgressStart(ComposeProgressMessage,
                               static_cast<std::int32_t>(plan.BlockCount()));
        progressStarted = true;
        for (int page = 1; page <= plan.PageCount(); ++page) {
            if (page > 1) {
                printer.NewPage();
                if (report) report->Pages.emplace_back();
            }
            plan.DrawPage(page, printer.canvas(), decorations, barcode,
                          report ? &report->Pages.back() : nullptr, progress);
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
