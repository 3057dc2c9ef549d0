#include "layout/SheetTemplate.h"

#include <cstdlib>

#include "layout/LabelDatabase.h"
#include "layout/PageGrid.h"

namespace {

constexpr std::int64_t Millimetre = 1'000'000;  // nanometres

std::int64_t DotsToNanometres(std::int64_t dots, std::int32_t dotsPerInch) {
    const std::int64_t scaled = dots * NanometresPerInch;
    const std::int64_t half = dotsPerInch / 2;
    return scaled >= 0 ? (scaled + half) / dotsPerInch : -((-scaled + half) / dotsPerInch);
}

// Whole nanometres as millimetres with no more decimals than they need, so
// that the file reads back to the same nanometre.
std::string MillimetreText(std::int64_t nanometres) {
    const bool negative = nanometres < 0;
    const std::int64_t magnitude = std::llabs(nanometres);
    std::string fraction = std::to_string(magnitude % Millimetre);
    fraction.insert(0, 6 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text(negative ? "-" : "");
    text += std::to_string(magnitude / Millimetre);
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    text += "mm";
    return text;
}

std::string XmlEscaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\n':
                escaped += "&#10;";
                break;
            case '\r':
                escaped += "&#13;";
                break;
            case '\t':
                escaped += "&#9;";
                break;
            default:
                // XML 1.0 has no place for the other control characters.
                if (static_cast<unsigned char>(c) >= 0x20) escaped += c;
        }
    }
    return escaped;
}

bool Near(std::int64_t a, std::int64_t b) {
    return std::llabs(a - b) <= Millimetre;
}

}  // namespace

TLabelSheet SheetOfLayout(const TTxm& txm, const TPageMetrics& metrics,
                          const TSheetNaming& naming) {
    const TPageGrid grid = PlanPageGrid(txm, PrintArea(metrics, txm));
    const auto across = [&](std::int64_t dots) {
        return DotsToNanometres(dots, metrics.ResolutionX);
    };
    const auto down = [&](std::int64_t dots) {
        return DotsToNanometres(dots, metrics.ResolutionY);
    };
    TLabelSheet sheet;
    sheet.Brand = naming.Brand;
    sheet.Part = naming.Part;
    sheet.Description = naming.Description;
    sheet.Name = naming.Brand.empty() ? naming.Part : naming.Brand + " " + naming.Part;
    sheet.Cols = static_cast<std::int32_t>(grid.Cols);
    sheet.Rows = static_cast<std::int32_t>(grid.Rows);
    sheet.Width = across(txm.W);
    sheet.Height = down(txm.H);
    sheet.Left = across(std::int64_t{txm.W1} + metrics.PrintableLeft);
    sheet.Top = down(std::int64_t{txm.H1} + metrics.PrintableTop);
    sheet.PitchX = across(std::int64_t{txm.W} + txm.W2);
    sheet.PitchY = down(std::int64_t{txm.H} + txm.H2);
    sheet.PaperWidth = across(metrics.PaperWidth > 0 ? metrics.PaperWidth : metrics.PageWidth);
    sheet.PaperHeight = down(metrics.PaperHeight > 0 ? metrics.PaperHeight : metrics.PageHeight);
    sheet.Paper = "Other";
    for (const std::string_view name : SheetPaperNames()) {
        const TSheetPaper* paper = FindSheetPaper(name);
        if (Near(paper->Width, sheet.PaperWidth) && Near(paper->Height, sheet.PaperHeight)) {
            sheet.Paper = std::string(name);
            sheet.PaperWidth = paper->Width;
            sheet.PaperHeight = paper->Height;
        }
    }
    if (!SheetLiesOnPaper(sheet)) throw ELayoutError(TMessage{MessageKind::SheetOffPaper, {}});
    return sheet;
}

std::string SheetTemplateXml(const TLabelSheet& sheet) {
    const auto mm = MillimetreText;
    std::string size;
    if (sheet.Paper == "A4")
        size = "size=\"A4\"";
    else if (sheet.Paper == "Letter")
        size = "size=\"US-Letter\"";
    else
        size = "size=\"Other\" width=\"" + mm(sheet.PaperWidth) + "\" height=\"" +
               mm(sheet.PaperHeight) + "\"";
    std::string xml = "<?xml version=\"1.0\"?>\n<Glabels-templates>\n";
    xml += "  <Template brand=\"" + XmlEscaped(sheet.Brand) + "\" part=\"" +
           XmlEscaped(sheet.Part) + "\" " + size + " description=\"" +
           XmlEscaped(sheet.Description) + "\">\n";
    xml += "    <Meta category=\"label\"/>\n";
    xml += "    <Label-rectangle id=\"0\" width=\"" + mm(sheet.Width) + "\" height=\"" +
           mm(sheet.Height) + "\" round=\"0mm\" x_waste=\"0mm\" y_waste=\"0mm\">\n";
    xml += "      <Layout nx=\"" + std::to_string(sheet.Cols) + "\" ny=\"" +
           std::to_string(sheet.Rows) + "\" x0=\"" + mm(sheet.Left) + "\" y0=\"" + mm(sheet.Top) +
           "\" dx=\"" + mm(sheet.PitchX) + "\" dy=\"" + mm(sheet.PitchY) + "\"/>\n";
    xml += "    </Label-rectangle>\n  </Template>\n</Glabels-templates>\n";
    return xml;
}
