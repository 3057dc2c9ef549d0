#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// Lines gathered and written to a stream in large blocks: a report of a
// hundred thousand lines to an unbuffered stream such as standard error
// costs a few writes instead of one per line. Whoever writes anything else
// to the program's streams flushes first, so that the order of the messages
// holds; what is left is written when the object goes.
class LineBlocks {
public:
    explicit LineBlocks(std::ostream& stream) : FStream(stream) {}
    ~LineBlocks() { Flush(); }
    LineBlocks(const LineBlocks&) = delete;
    LineBlocks& operator=(const LineBlocks&) = delete;

    // The block being filled; append whole lines, then call Added.
    std::string& Block() { return FBlock; }
    // Writes the block once it is large.
    void Added() {
        if (FBlock.size() >= BlockSize) Flush();
    }
    void Flush();

private:
    static constexpr std::size_t BlockSize = 64 * 1024;
    std::ostream& FStream;
    std::string FBlock;
};
