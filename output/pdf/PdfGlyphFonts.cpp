#include "output/pdf/PdfGlyphFonts.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "output/pdf/PdfFileBuilder.h"
#include "output/pdf/PdfSyntax.h"

namespace {

constexpr int GlyphsPerFont = 256;
// Outline points of a font scaled to its design units; synthetic bold
// leaves fractions of a unit.
constexpr int OutlineDecimals = 2;
// A character map holds at most this many entries per block.
constexpr int MapBlock = 100;

void AppendPoint(std::string& out, QPointF point) {
    AppendNumber(out, point.x(), OutlineDecimals);
    out.push_back(' ');
    // Qt's outlines grow downwards, glyph space upwards.
    AppendNumber(out, -point.y(), OutlineDecimals);
    out.push_back(' ');
}

// The glyph's outline as a content stream of a Type 3 glyph: its advance,
// then the path filled by the non-zero rule, in the current colour.
std::string GlyphProcedure(const QPainterPath& outline, double advance) {
    std::string out;
    AppendNumber(out, advance, OutlineDecimals);
    out += " 0 d0\n";
    if (outline.isEmpty()) return out;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        switch (element.type) {
            case QPainterPath::MoveToElement:
                AppendPoint(out, element);
                out += "m\n";
                break;
            case QPainterPath::LineToElement:
                AppendPoint(out, element);
                out += "l\n";
                break;
            case QPainterPath::CurveToElement:
                AppendPoint(out, element);
                AppendPoint(out, outline.elementAt(i + 1));
                AppendPoint(out, outline.elementAt(i + 2));
                out += "c\n";
                i += 2;
                break;
            case QPainterPath::CurveToDataElement:
                break;
        }
    }
    out += "f\n";
    return out;
}

void AppendUtf16Hex(std::string& out, char32_t c) {
    const auto unit = [&](char16_t u) {
        AppendHexByte(out, static_cast<unsigned char>(u >> 8));
        AppendHexByte(out, static_cast<unsigned char>(u & 0xFF));
    };
    if (c < 0x10000) {
        unit(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        unit(static_cast<char16_t>(0xD800 + (c >> 10)));
        unit(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

std::string CharacterMap(const std::vector<std::pair<unsigned char, std::u32string>>& entries) {
    std::string out =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
    for (std::size_t start = 0; start < entries.size(); start += MapBlock) {
        const std::size_t end = std::min(entries.size(), start + MapBlock);
        AppendInteger(out, static_cast<long long>(end - start));
        out += " beginbfchar\n";
        for (std::size_t i = start; i < end; ++i) {
            out.push_back('<');
            AppendHexByte(out, entries[i].first);
            out += "> <";
            for (const char32_t c : entries[i].second) AppendUtf16Hex(out, c);
            out += ">\n";
        }
        out += "endbfchar\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

}  // namespace

PdfGlyphFonts::PdfGlyphFonts(const TextShaper& shaper, PdfFileBuilder& file)
    : FShaper(shaper), FFile(file) {}

PdfGlyphFonts::Code PdfGlyphFonts::CodeFor(const ShapedGlyph& glyph) {
    if (glyph.Characters.size() != 1 || glyph.Characters[0] >= 0x100 || glyph.Font < 0)
        return NewCode(glyph);
    return CodeFor(glyph.Font, glyph.Glyph, static_cast<char16_t>(glyph.Characters[0]));
}

PdfGlyphFonts::Code PdfGlyphFonts::CodeFor(int shaperFont, std::uint32_t glyph,
                                           char16_t character) {
    if (character >= 0x100 || shaperFont < 0)
        return NewCode({shaperFont, glyph, 0, 0, {character}});
    const auto font = static_cast<std::size_t>(shaperFont);
    if (font >= FQuickCodes.size()) FQuickCodes.resize(font + 1);
    if (!FQuickCodes[font]) FQuickCodes[font] = std::make_unique<std::array<QuickCode, 256>>();
    QuickCode& quick = (*FQuickCodes[font])[character];
    if (!quick.Known || quick.Glyph != glyph)
        quick = {true, glyph, NewCode({shaperFont, glyph, 0, 0, {character}})};
    return quick.Value;
}

PdfGlyphFonts::Code PdfGlyphFonts::NewCode(const ShapedGlyph& glyph) {
    const auto key = std::tuple(glyph.Font, glyph.Glyph, glyph.Characters);
    const auto found = FCodes.find(key);
    if (found != FCodes.end()) return found->second;

    auto open = FOpenFont.find(glyph.Font);
    if (open == FOpenFont.end() ||
        FFonts[static_cast<std::size_t>(open->second)].Glyphs.size() == GlyphsPerFont) {
        const QRawFont& design = DesignFont(glyph.Font);
        Font font;
        font.ShaperFont = glyph.Font;
        font.Object = FFile.Reserve();
        font.UnitsPerEm = design.unitsPerEm() > 0 ? design.unitsPerEm() : 1000;
        FFonts.push_back(std::move(font));
        open = FOpenFont.insert_or_assign(glyph.Font, static_cast<int>(FFonts.size()) - 1).first;
    }
    Font& font = FFonts[static_cast<std::size_t>(open->second)];
    const QList<QPointF> advances =
        DesignFont(glyph.Font)
            .advancesForGlyphIndexes(QList<quint32>{glyph.Glyph}, QRawFont::UseDesignMetrics);
    // Rounded as the widths are written, so that placing the next glyph
    // counts from where a reader puts it.
    const double scale = std::pow(10.0, OutlineDecimals);
    const double advance = advances.isEmpty() ? 0 : std::round(advances[0].x() * scale) / scale;
    font.Glyphs.push_back({glyph.Glyph, glyph.Characters, advance});
    const Code code{open->second, static_cast<unsigned char>(font.Glyphs.size() - 1),
                    advance / font.UnitsPerEm};
    FCodes.emplace(key, code);
    return code;
}

std::string PdfGlyphFonts::ResourceName(int pdfFont) const {
    return "/T" + std::to_string(pdfFont);
}

const QRawFont& PdfGlyphFonts::DesignFont(int shaperFont) {
    auto found = FDesignFonts.find(shaperFont);
    if (found == FDesignFonts.end()) {
        QRawFont design = FShaper.Font(shaperFont);
        if (design.unitsPerEm() > 0) design.setPixelSize(design.unitsPerEm());
        found = FDesignFonts.emplace(shaperFont, design).first;
    }
    return found->second;
}

std::string PdfGlyphFonts::WriteFonts() {
    std::string entries;
    for (std::size_t i = 0; i < FFonts.size(); ++i) {
        WriteFont(FFonts[i]);
        entries += ResourceName(static_cast<int>(i));
        entries.push_back(' ');
        AppendInteger(entries, FFonts[i].Object);
        entries += " 0 R ";
    }
    return entries;
}

void PdfGlyphFonts::WriteFont(const Font& font) {
    const QRawFont& design = DesignFont(font.ShaperFont);
    std::string procedures;
    std::string names;
    std::string widths;
    std::vector<std::pair<unsigned char, std::u32string>> characters;
    for (std::size_t code = 0; code < font.Glyphs.size(); ++code) {
        const Glyph& glyph = font.Glyphs[code];
        const int procedure = FFile.Reserve();
        FFile.WriteStream(procedure, "",
                          GlyphProcedure(design.pathForGlyph(glyph.Index), glyph.Advance));
        const std::string name = "/g" + std::to_string(code);
        procedures += name + " ";
        AppendInteger(procedures, procedure);
        procedures += " 0 R ";
        names += name;
        AppendNumber(widths, glyph.Advance, OutlineDecimals);
        widths.push_back(' ');
        if (!glyph.Characters.empty())
            characters.emplace_back(static_cast<unsigned char>(code), glyph.Characters);
    }
    const int characterMap = FFile.Reserve();
    FFile.WriteStream(characterMap, "", CharacterMap(characters));

    std::string body = "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 0 0] /FontMatrix [";
    const double scale = 1.0 / font.UnitsPerEm;
    AppendNumber(body, scale, 12);
    body += " 0 0 ";
    AppendNumber(body, scale, 12);
    body += " 0 0] /CharProcs << ";
    body += procedures;
    body += ">> /Encoding << /Type /Encoding /Differences [0 ";
    body += names;
    body += "] >> /FirstChar 0 /LastChar ";
    AppendInteger(body, static_cast<long long>(font.Glyphs.size()) - 1);
    body += " /Widths [";
    body += widths;
    body += "] /Resources << >> /ToUnicode ";
    AppendInteger(body, characterMap);
    body += " 0 R >>";
    FFile.WriteObject(font.Object, body);
}
