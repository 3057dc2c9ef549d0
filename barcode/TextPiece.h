#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A piece of text that a page may write many times, such as a decoration
// beside every code. A canvas may keep what it learnt of a piece (its
// measure, where its characters stand) for as long as the piece exists and
// find it again by the piece's number, which no other piece ever gets: even
// a very long decoration is then read once per composition, not once per
// block, and never copied. The text it refers to must stay as it is while
// the piece exists.
class TTextPiece {
public:
    explicit TTextPiece(std::string_view text);
    TTextPiece(const TTextPiece&) = delete;
    TTextPiece& operator=(const TTextPiece&) = delete;

    std::string_view Text() const { return FText; }
    std::uint64_t Number() const { return FNumber; }

private:
    std::string_view FText;
    std::uint64_t FNumber;
};

// One line of text made of a code between its two decorations, measured and
// written as if the three were one string.
struct TTextLine {
    const TTextPiece& Left;
    const TTextPiece& Middle;
    const TTextPiece& Right;

    std::string Joined() const;
};
