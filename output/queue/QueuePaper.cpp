#include "output/queue/QueuePaper.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

namespace {

std::optional<TPpdPaper> PaperOf(const ppd_size_t* size) {
    if (!size || size->width <= 0 || size->length <= 0) return std::nullopt;
    return TPpdPaper{size->name,   size->width, size->length, size->left,
                     size->bottom, size->right, size->top};
}

}  // namespace

std::optional<TPpdPaper> MarkedPpdPaper(ppd_file_t* ppd) {
    // Without a name ppdPageSize gives the marked size.
    return PaperOf(ppdPageSize(ppd, nullptr));
}

#pragma GCC diagnostic pop
