#include "app/cli/LineBlocks.h"

#include <ostream>

void LineBlocks::Flush() {
    if (FBlock.empty()) return;
    FStream.write(FBlock.data(), static_cast<std::streamsize>(FBlock.size()));
    FStream.flush();
    // A block that one very long line made large is not kept.
    if (FBlock.capacity() > 4 * BlockSize) {
        FBlock = std::string();
    } else {
        FBlock.clear();
    }
}
