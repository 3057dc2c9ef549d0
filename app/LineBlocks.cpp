#include "app/LineBlocks.h"

#include <ostream>

void LineBlocks::Flush() {
    if (FBlock.empty()) return;
    FStream.write(FBlock.data(), static_cast<std::streamsize>(FBlock.size()));
    FStream.flush();
    FBlock.clear();
}
