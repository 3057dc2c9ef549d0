#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "barcode/Barcode.h"
#include "barcode/Canvas.h"
#include "layout/CompositionReport.h"
#include "layout/LabelEntries.h"
#include "layout/PageGrid.h"
#include "layout/PageMetrics.h"
#include "layout/Progress.h"
#include "layout/Txm.h"
#include "layout/VirtualPrinter.h"
#include "text/Export.h"
#include "text/Message.h"

inline constexpr const char* PrintJobTitle = TRANSLATABLE("Compose", "打印条形码");
inline constexpr const char* ComposeProgressMessage =
    TRANSLATABLE("Compose", "正在输出条形码，请稍候……");

// The barcode as the main window holds it before any composition: text "1",
// module 2, ratio 2.0, Code 39. Composition sets what it needs on top.
TARROWBY_EXPORT TBarcode NewPageBarcode();

// The texts of a block's caption lines, in the layout's order.
using TCaptionTexts = std::array<std::string, CaptionLineCount>;

// What one run of the composition asks beyond the layout.
struct TComposeOptions {
    // The first page leaves the blocks before this one (counted row by row,
    // from 1) empty, for a sheet whose first labels are used already.
    std::int64_t StartPosition = 1;
    // List lines "CODE<TAB>N" print N copies (see ListEntries).
    bool PerLineQuantity = false;
    // Every block gets its frame and the dotted separators between its
    // copies (the window's 网格).
    bool ShowGrid = false;
    // On a label sheet the labels' edges are the paper's own, so the grid is
    // a screen aid there: with a sheet chosen, ShowGrid draws only when this
    // is set too. The preview sets it; printing and PDF files take it from
    // the print outlines switch of APP.INI. Without a sheet it changes
    // nothing.
    bool OutlinesOnSheet = false;
    // The labels to print, checked before (TableLabels, PlainLabels): their
    // codes, quantities and captions take the place of the list's lines,
    // which are then not read. Must outlive the composition.
    const std::vector<TLabelEntry>* Labels = nullptr;

    friend bool operator==(const TComposeOptions&, const TComposeOptions&) = default;
};

// One composition: the layout, the page it is laid on, the list and how to
// run it. The references must outlive the call.
struct ComposeJob {
    const TTxm& Txm;
    const TPageMetrics& Metrics;
    const std::vector<std::string>& List;
    TComposeOptions Options = {};
};

// Where a composition goes: the printer that records the pages, the sink
// told of every block, and the report, if any, told of every symbol.
struct ComposeTarget {
    VirtualPrinter& Printer;
    ProgressSink& Progress;
    TCompositionReport* Report = nullptr;
};

// Records every page of the list afresh in the printer, one entry per block,
// rows filled left to right and pages top to bottom, inside the print area of
// the page.
//
// Returns false and records nothing when the list (or the options' labels)
// is empty: the printer keeps
// its previous pages. A layout that cannot be composed, a start position
// beyond the first page (ELayoutError) or a bad quantity (EQuantityError)
// throws before anything is recorded, so the previous pages stay as well. A
// layout naming a label sheet the program knows puts the blocks on that
// sheet's labels at the metrics' resolution, whatever its lengths say; a
// layout that records another resolution than the metrics' is drawn at the
// same size on paper in the metrics' dots (ConvertToResolution). Once
// recording has begun the document is always finished and the progress sink
// always finished, also when drawing throws.
//
// With a report, every symbol drawn is told there with its place, and the
// report is started afresh when recording begins.
bool ComposePages(const ComposeJob& job, TBarcode& barcode, const ComposeTarget& target);

// Where a block stands: its list line, page, row and column, all from 1.
struct TBlockPlace {
    std::int64_t ListLine = 1;
    int Page = 1;
    std::int64_t Row = 1;
    std::int64_t Column = 1;
};

// The decorations written left and right of every code, as pieces that the
// canvas measures once for the whole composition.
struct TDecorations {
    explicit TDecorations(const TTxm& txm) : Left(txm.LeftChar), Right(txm.RightChar) {}
    TTextPiece Left;
    TTextPiece Right;
};

// A composition checked and planned without drawing anything: the list's
// blocks counted and the first block of every page found, so that its pages
// can be recorded one at a time, in any order, each as ComposePages records
// it. The constructor throws as ComposePages does before recording
// (ELayoutError, EQuantityError). The plan keeps references to the layout
// and the list, which must outlive it; an empty list plans no page.
class TARROWBY_EXPORT TPagePlan {
public:
    TPagePlan(const TTxm& txm, const TPageMetrics& metrics,
              const std::vector<std::string>& barcodeList, const TComposeOptions& options = {});

    int PageCount() const { return static_cast<int>(FPageStarts.size()); }
    std::int64_t BlockCount() const { return FBlockCount; }
    const TPageMetrics& Metrics() const { return FMetrics; }

    // Sets the page font and draws the blocks of page `page` (from 1) on the
    // canvas, a progress step each, with the grid if the options ask for it;
    // with a report, every symbol drawn goes into it.
    void DrawPage(int page, Canvas& canvas, const TDecorations& decorations, TBarcode& barcode,
                  TReportedPage* report, ProgressSink& progress) const;

    const TTxm& Txm() const { return FTxm; }

    // What the composition says of the whole layout rather than of one
    // symbol: a module whose size changed with the printer's resolution.
    const std::vector<TMessage>& Notes() const { return FNotes; }
    // Whether the blocks are the labels of a sheet the layout names.
    bool SheetChosen() const { return FSheetChosen; }
    // Whether the blocks get their frames: the grid switch, and on a sheet
    // only when outlines are asked for.
    bool GridDrawn() const {
        return FOptions.ShowGrid && (!FSheetChosen || FOptions.OutlinesOnSheet);
    }
    // The entries planned, and one of them (from 0): its code, copies,
    // captions (none for a list's lines) and its line in the list file.
    struct TPlannedEntry {
        std::string_view Text;
        std::int32_t Copies = 1;
        const TCaptionTexts* Captions = nullptr;
        std::int64_t Line = 0;
    };
    std::size_t EntryCount() const;
    TPlannedEntry EntryAt(std::size_t index) const;

    // The texts of the list's blocks one after the other, a text once for
    // all copies of its line, as ComposePages gives them to the barcode;
    // nullopt after the last. Safe to call on another thread while pages are drawn.
    std::function<std::optional<std::string>()> TextsInOrder() const;

    // The layout the blocks are drawn with: the layout at the page's
    // resolution, with a known label sheet's lengths put onto it, or the
    // layout as it is. Its decorations are empty when it is not the layout
    // itself: they are drawn from TDecorations of Txm().
    const TTxm& Layout() const { return FPlaced ? *FPlaced : FTxm; }

private:
    // A page's first block: its list line and which of the line's copies.
    struct TPageStart {
        std::size_t Line = 0;
        std::int32_t Copy = 0;
    };

    const TTxm& FTxm;
    TPageMetrics FMetrics;
    const std::vector<std::string>& FList;
    TComposeOptions FOptions;
    std::optional<TTxm> FPlaced;
    std::vector<TMessage> FNotes;
    bool FSheetChosen = false;
    TPageGrid FGrid;
    std::int64_t FBlocksPerPage = 0;
    std::int64_t FBlockCount = 0;
    std::vector<TPageStart> FPageStarts;
};

// ComposePages for a list planned before, which spares planning it again.
TARROWBY_EXPORT bool ComposePages(const TPagePlan& plan, TBarcode& barcode,
                                  const ComposeTarget& target);

// Records page `page` (from 1) of the plan alone, as a document of one page,
// with the marks ComposePages records on it. With a report, the page's
// symbols are told there, as ComposePages tells them, and nothing else.
TARROWBY_EXPORT void ComposePage(const TPagePlan& plan, int page, TBarcode& barcode,
                                 VirtualPrinter& printer, TReportedPage* report = nullptr);

// What every block of a page is drawn with: the layout, its decorations and
// barcode, the grid, the height of the page in dots, and the report, if any,
// of the page.
struct BlockDrawing {
    const TTxm& Txm;
    const TDecorations& Decorations;
    TBarcode& Barcode;
    bool ShowGrid = false;
    std::int32_t PageHeight = 0;
    TReportedPage* Report = nullptr;
};

// Draws one block: Num copies of the barcode with the decorated text under
// each, the frame and the dotted slice separators when the grid is on. A
// barcode that cannot be drawn costs only its bars. The text is the code
// between the drawing's decorations; the layout's own are not read. Copies
// that lie wholly above or below a page of PageHeight dots print nothing and
// are left out.
// With a report, each copy drawn goes into it with its bars and quiet zones,
// its text and the grid lines; a block none of whose copies reaches the page
// is told as its first copy, not drawn.
// With captions, each copy has the layout's caption lines above and below
// it, each in its own size and weight and cut at the block's sides where it
// is too long; a line that would leave the block at its top or bottom is
// left out. The copy is centred in its slice with them.
void DrawBlock(Canvas& canvas, const BlockDrawing& drawing, const TRect& rect,
               const std::string& text, const TBlockPlace& place = {},
               const TCaptionTexts* captions = nullptr);

// The page font: size, typeface (an empty name keeps the canvas's own) and
// bold.
void ApplyPageFont(Canvas& canvas, const TTxm& txm);
