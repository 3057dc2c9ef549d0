#include "barcode/TextPiece.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> NextPieceNumber{1};

}  // namespace

TTextPiece::TTextPiece(std::string_view text)
    : FText(text), FNumber(NextPieceNumber.fetch_add(1, std::memory_order_relaxed)) {}

std::string TTextLine::Joined() const {
    std::string joined;
    joined.reserve(Left.Text().size() + Middle.Text().size() + Right.Text().size());
    joined.append(Left.Text()).append(Middle.Text()).append(Right.Text());
    return joined;
}
