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
    for (QChar c : mark.Text) {
        const GlyphBox& glyph = Glyph(mark.Font, static_cast<unsigned char>(c.unicode()));
        left = std::min(left, glyph.Ink.left());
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
    return box | ink;
}

const TextInk::GlyphBox& TextInk::Glyph(const QFont& font, unsigned char code) {
    if (FFonts.empty() || !(FFonts.back()->Font == font)) {
        const auto known = std::find_if(FFonts.begin(), FFonts.end(),
                                        [&](const auto& glyphs) { return glyphs->Font == font; });
        if (known != FFonts.end()) {
            std::rotate(known, known + 1, FFonts.end());
        } else {
            constexpr std::size_t KeptFonts = 4;
            if (FFonts.size() == KeptFonts) FFonts.erase(FFonts.begin());
            FFonts.push_back(std::make_unique<FontGlyphs>(FontGlyphs{font, {}}));
        }
    }
    std::optional<GlyphBox>& glyph = FFonts.back()->Glyphs[code];
    if (!glyph) {
        const QFontMetricsF metrics(font);
        const QChar c(static_cast<char16_t>(code));
        glyph = GlyphBox{metrics.boundingRect(c), metrics.horizontalAdvance(c)};
    }
    return *glyph;
}
