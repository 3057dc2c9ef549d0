#pragma once

#include <QFont>
#include <QRectF>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "output/page/RecordedPage.h"

// Where the glyphs of a text mark can put ink, so that replay knows which
// later white fills may cover something. For text in printable Latin-1 the
// box comes from each character's glyph box: left to right, no combining
// marks, so every glyph stands on the baseline between the start and the
// end of the advance. Any other text is given a whole line height all round.
class TextInk {
public:
    QRectF Box(const TextMark& mark);

private:
    struct GlyphBox {
        QRectF Ink;  // relative to the glyph's origin on the baseline
        qreal Advance = 0;
    };

    // The glyphs of the page's few latest fonts (a label's caption lines
    // may each have their own), the latest used last.
    struct FontGlyphs {
        QFont Font;
        std::array<std::optional<GlyphBox>, 256> Glyphs;
    };
    std::vector<std::unique_ptr<FontGlyphs>> FFonts;

    // Looked up once a text: comparing fonts is far dearer than a glyph.
    FontGlyphs& GlyphsOf(const QFont& font);
    const GlyphBox& Glyph(FontGlyphs& glyphs, unsigned char code);
};
