/*
 * Estimates generously where a text mark can leave ink, from glyph boxes measured once per
 * character while their font is kept. Box gets the font's glyph table from GlyphsOf and takes the
 * furthest reach of the characters on each side. The tables fill as characters turn up, and the
 * fonts stand in order of use.
 */
#include "output/page/TextInk.h"

#include <QFontMetricsF>
#include <algorithm>

#include "output/page/PlainLatin1.h"

QRectF TextInk::Box(const TextMark& mark) {
    const QRectF box(mark.X, mark.Y, mark.Width, mark.Height);
    if (!IsPlainLatin1(mark.Text) || mark.Text.isEmpty())
        return box.adjusted(-mark.Height, -mark.Height, mark.Height, mark.Height);

    qreal left = 0;
    qreal overhang = 0;
    qreal top = 0;
    qreal bottom = 0;
    FontGlyphs& glyphs = GlyphsOf(mark.Font);
    for (QChar c : mark.Text) {
        // The cast loses nothing: the Latin-1 test above has limited the code to 0xFF.
        const GlyphBox& glyph = Glyph(glyphs, static_cast<unsigned char>(c.unicode()));
        left = std::min(left, glyph.Ink.left());
        // Each glyph is taken as if it stood last, so the widest overhang counts wherever it
        // occurs in the text.
        overhang = std::max(overhang, glyph.Ink.right() - glyph.Advance);
        top = std::min(top, glyph.Ink.top());
        bottom = std::max(bottom, glyph.Ink.bottom());
    }
    // The width is measured in whole dots, and smoothed edges spill into
    // the next dot; kerning or a ligature may shift a glyph a little.
    const qreal slack = 2 + mark.Height / 8.0;
    const qreal baseline = static_cast<qreal>(mark.Y) + mark.Ascent;
    const QRectF ink(QPointF(mark.X + left - slack, baseline + top - slack),
                     QPointF(mark.X + mark.Width + overhang + slack, baseline + bottom + slack));
    // The union keeps the mark's own box covered even where the glyphs fall short of it.
    return box | ink;
}

TextInk::FontGlyphs& TextInk::GlyphsOf(const QFont& font) {
    if (FFonts.empty() || !FFonts.back()->Font.isCopyOf(font)) {
        // Copies of one font are found without comparing what they ask for.
        auto known = std::find_if(FFonts.begin(), FFonts.end(),
                                  [&](const auto& glyphs) { return glyphs->Font.isCopyOf(font); });
        if (known == FFonts.end())
            known = std::find_if(FFonts.begin(), FFonts.end(),
                                 [&](const auto& glyphs) { return glyphs->Font == font; });
        if (known != FFonts.end()) {
            // Moved to the back, where the return below looks for it and where it is the last to
            // be dropped.
            std::rotate(known, known + 1, FFonts.end());
        } else {
            constexpr std::size_t KeptFonts = 4;
            if (FFonts.size() == KeptFonts) FFonts.erase(FFonts.begin());
            FFonts.push_back(std::make_unique<FontGlyphs>(FontGlyphs{font, {}}));
        }
    }
    return *FFonts.back();
}

const TextInk::GlyphBox& TextInk::Glyph(FontGlyphs& glyphs, unsigned char code) {
    std::optional<GlyphBox>& glyph = glyphs.Glyphs[code];
    if (!glyph) {
        const QFontMetricsF metrics(glyphs.Font);
        const QChar c(static_cast<char16_t>(code));
        glyph = GlyphBox{metrics.boundingRect(c), metrics.horizontalAdvance(c)};
    }
    return *glyph;
}
