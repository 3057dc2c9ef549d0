#include "barcode/ZintAhead.h"

#include <algorithm>
#include <utility>

namespace {

// Symbols encoded ahead at most: enough to bridge a page of blocks whose
// texts repeat, few enough to hold little memory.
constexpr std::size_t AheadLimit = 64;

}  // namespace

TZintAhead::TZintAhead(TBarcodeType typ, TZintOptions options,
                       std::function<std::optional<std::string>()> nextText)
    : FTyp(typ), FOptions(options), FNextText(std::move(nextText)) {
    FWorker = std::thread([this] { Work(); });
}

TZintAhead::~TZintAhead() {
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
        FChanged.notify_all();
    }
    FWorker.join();
}

TModuleGrid TZintAhead::Encode(TBarcodeType typ, const std::string& text,
                               const TZintOptions& options) {
    if (typ == FTyp && options.QRLevel == FOptions.QRLevel &&
        options.DMRectangular == FOptions.DMRectangular) {
        std::unique_lock lock(FMutex);
        // The thread may not have reached any text yet.
        FChanged.wait(lock, [&] { return !FAhead.empty() || FNoMore; });
        const auto found = std::find_if(FAhead.begin(), FAhead.end(),
                                        [&](const TAhead& ahead) { return ahead.Text == text; });
        if (found != FAhead.end()) {
            // Those before it were not asked for: composition has passed them.
            FAhead.erase(FAhead.begin(), found);
            FChanged.notify_all();
            FChanged.wait(lock, [&] { return FAhead.front().Done; });
            TAhead ahead = std::move(FAhead.front());
            FAhead.pop_front();
            FChanged.notify_all();
            lock.unlock();
            if (ahead.Error) std::rethrow_exception(ahead.Error);
            return std::move(ahead.Grid);
        }
    }
    return EncodeWithZint(typ, text, options);
}

void TZintAhead::Work() {
    std::unique_lock lock(FMutex);
    while (true) {
        FChanged.wait(lock, [&] { return FStopping || FAhead.size() < AheadLimit; });
        if (FStopping) return;
        lock.unlock();
        std::optional<std::string> text;
        std::exception_ptr listError;
        try {
            text = FNextText();
        } catch (...) {
            listError = std::current_exception();
        }
        lock.lock();
        // A list the thread cannot read further is read by composition
        // itself, which meets the error where it would have anyway.
        if (!text || listError) {
            FNoMore = true;
            FChanged.notify_all();
            return;
        }
        // A block repeats its text for every copy; the symbol before is
        // still the barcode's own then.
        if (!FAhead.empty() && FAhead.back().Text == *text) continue;
        TAhead& ahead = FAhead.emplace_back();
        ahead.Text = std::move(*text);
        FChanged.notify_all();
        lock.unlock();
        TModuleGrid grid;
        std::exception_ptr error;
        try {
            grid = EncodeWithZint(FTyp, ahead.Text, FOptions);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        ahead.Grid = std::move(grid);
        ahead.Error = std::move(error);
        ahead.Done = true;
        FChanged.notify_all();
    }
}
