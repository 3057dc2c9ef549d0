// The plain layout of UTF-8 text read straight from its bytes: a very long
// line is measured and cut without a QString of the whole of it.
#include <algorithm>

#include "output/page/TextShaper.h"

namespace {

// The character at `at` and the bytes it takes; 0 bytes for what the plain
// layout does not read: malformed UTF-8, and characters beyond 16 bits or
// halves of a surrogate pair, which no plain text holds.
struct Decoded {
    char16_t Code = 0;
    std::size_t Length = 0;
};

Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    const std::size_t left = text.size() - at;
    const auto continuation = [&](std::size_t i) { return (byte(at + i) & 0xC0) == 0x80; };
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (left < 2 || !continuation(1)) return {};
        return {static_cast<char16_t>(((lead & 0x1F) << 6) | (byte(at + 1) & 0x3F)), 2};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(1) || !continuation(2)) return {};
        const auto code = static_cast<char16_t>(
            ((lead & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F));
        if (code < 0x800 || QChar::isSurrogate(code)) return {};
        return {code, 3};
    }
    return {};
}

}  // namespace

TextShaper::PieceMeasure TextShaper::MeasurePiece(const QFont& font, std::string_view text) {
    PieceMeasure measure;
    FontCache& cache = CacheFor(font);
    std::size_t count = 0;
    char16_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeAt(text, at);
        if (decoded.Length == 0) return {};
        const CharShape& shape = Char(cache, decoded.Code);
        if (!shape.Simple) return {};
        if (count > 0 && !PlainPair(cache, previous, decoded.Code)) return {};
        // The start is a milestone without being kept.
        if (count > 0 && count % MilestoneGap == 0)
            measure.Milestones.push_back({at, measure.Advance});
        if (count == 0) measure.First = decoded.Code;
        measure.Advance += shape.Advance;
        previous = decoded.Code;
        at += decoded.Length;
        ++count;
    }
    measure.Last = previous;
    measure.Plain = true;
    return measure;
}

bool TextShaper::PlainJoin(const QFont& font, const PieceMeasure& left, const PieceMeasure& right) {
    return left.Plain && right.Plain && PlainPair(CacheFor(font), left.Last, right.First);
}

void TextShaper::AppendVisible(const QFont& font, std::string_view text,
                               const PieceMeasure& measure, qreal start, qreal from, qreal to,
                               std::string& shown, std::optional<qreal>& firstX) {
    FontCache& cache = CacheFor(font);
    // The same reach as PlainSpan's.
    const qreal overhang = Overhang(cache);
    if (text.empty() || start + measure.Advance + overhang < from || start - overhang > to) return;
    // A piece well inside the range shows whole.
    if (start + overhang - 1 > from && start + measure.Advance - overhang + 1 < to) {
        if (!firstX) firstX = start;
        shown.append(text);
        return;
    }
    // Every character before a milestone ends where the milestone starts:
    // from the last milestone left of the range on, none before is wanted.
    const auto after = std::partition_point(
        measure.Milestones.begin(), measure.Milestones.end(),
        [&](const Milestone& milestone) { return start + milestone.X + overhang < from; });
    const Milestone begin = after == measure.Milestones.begin() ? Milestone{} : *(after - 1);
    qreal x = start + begin.X;
    for (std::size_t at = begin.Byte; at < text.size();) {
        if (x - overhang > to) break;
        const Decoded decoded = DecodeAt(text, at);
        const qreal advance = Char(cache, decoded.Code).Advance;
        if (x + advance + overhang >= from) {
            if (!firstX) firstX = x;
            shown.append(text.substr(at, decoded.Length));
        }
        x += advance;
        at += decoded.Length;
    }
}
