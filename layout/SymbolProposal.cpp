#include "layout/SymbolProposal.h"

#include "layout/CompositionReport.h"
#include "layout/LabelSheets.h"
#include "layout/LayoutResolution.h"
#include "layout/SheetPlacement.h"

TSymbolProposal ProposeSymbol(const TSymbolRoom& room, TBarcodeType type, const std::string& code) {
    if (room.DotsPerInchX <= 0 || room.DotsPerInchY <= 0 || room.Copies < 1) return {};
    const std::int64_t width = NanometresToDots(room.LabelWidth, room.DotsPerInchX);
    const std::int64_t slice = NanometresToDots(room.LabelHeight, room.DotsPerInchY) / room.Copies;
    const std::int64_t edge = NanometresToDots(ProposalEdge, room.DotsPerInchY);
    const std::int64_t barRoom = slice - 2 * edge - room.TextHeight - room.TextGap - 2;
    if (width <= 0 || barRoom <= 0) return {};

    TBarcode barcode;
    barcode.setTyp(type);
    barcode.setRatio(2.0);
    barcode.setQRLevel(room.QRLevel);
    barcode.setDMRectangular(room.DMRectangular);
    barcode.setText(code);
    const TQuietModules quiet = QuietZoneModules(type);
    for (std::int32_t module = LargestModule; module >= 1; --module) {
        barcode.setModul(module);
        std::int64_t symbolWidth = 0;
        std::int64_t symbolHeight = 0;
        try {
            symbolWidth = barcode.Width();
            if (barcode.TwoDimensional()) symbolHeight = barcode.SymbolHeight();
        } catch (const EBarcodeError&) {
            return {};
        }
        if (symbolWidth + std::int64_t{quiet.Left + quiet.Right} * module > width) continue;
        if (barcode.TwoDimensional()) {
            if (symbolHeight + std::int64_t{quiet.Left + quiet.Right} * module > barRoom) continue;
            return {true, module, static_cast<std::int32_t>(symbolHeight)};
        }
        return {true, module, static_cast<std::int32_t>(barRoom)};
    }
    return {};
}
