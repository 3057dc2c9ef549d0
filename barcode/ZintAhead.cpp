#include "barcode/ZintAhead.h"

#include <algorithm>
#include <utility>

namespace {

// Symbols encoded ahead at most: enough to bridge a page of blocks whose
// texts repeat, few enough to hold little memory.
constexpr std::size_t AheadLimit = 64;

// Encoding a QR Code costs more than composing and writing it: two threads
// encode, one after the other's text, and keep the composer fed.
constexpr int EncodingThreads = 2;

}  // namespace

TZintAhead::TZintAhead(TBarcodeType typ, TZintOptions options,
                       std::function<std::optional<std::string>()> nextText)
    : FTyp(typ), FOptions(options), FNextText(std::move(nextText)) {
    for (int i = 0; i < EncodingThreads; ++i) FWorkers.emplace_back([this] { Work(); });
}

TZintAhead::~TZintAhead() {
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
        FChanged.notify_all();
    }
    for (std::thread& worker : FWorkers) worker.join();
}

TModuleGrid TZintAhead::Encode(TBarcodeType typ, const std::string& text,
                               const TZintOptions& options) {
    if (typ == FTyp && options.QRLevel == FOptions.QRLevel &&
        options.DMRectangular == FOptions.DMRectangular) {
        std::unique_lock lock(FMutex);
        const auto untaken = [&] {
            return std::find_if(FAhead.begin(), FAhead.end(),
                                [&](const TAhead& ahead) { return ahead.Sequence > FTakenUpTo; });
        };
        // The threads may not have reached any text yet.
        if (untaken() == FAhead.end() && !FNoMore) {
            ++FComposerWaiting;
            FChanged.wait(lock, [&] { return untaken() != FAhead.end() || FNoMore; });
            --FComposerWaiting;
        }
        const auto found = std::find_if(untaken(), FAhead.end(),
                                        [&](const TAhead& ahead) { return ahead.Text == text; });
        if (found != FAhead.end()) {
            TAhead& ahead = *found;
            if (!ahead.Done) {
                ++FComposerWaiting;
                FChanged.wait(lock, [&] { return ahead.Done; });
                --FComposerWaiting;
            }
            // Those before it were not asked for: composition has passed
            // them, and they go as soon as they are encoded.
            FTakenUpTo = ahead.Sequence;
            TModuleGrid grid = std::move(ahead.Grid);
            const std::exception_ptr error = ahead.Error;
            while (!FAhead.empty() && FAhead.front().Done && FAhead.front().Sequence <= FTakenUpTo)
                FAhead.pop_front();
            if (FEncoderWaiting > 0) FChanged.notify_all();
            lock.unlock();
            if (error) std::rethrow_exception(error);
            return grid;
        }
    }
    return EncodeWithZint(typ, text, options);
}

void TZintAhead::Work() {
    std::unique_lock lock(FMutex);
    while (true) {
        if (!FStopping && !FNoMore && FAhead.size() >= AheadLimit) {
            ++FEncoderWaiting;
            FChanged.wait(lock, [&] { return FStopping || FNoMore || FAhead.size() < AheadLimit; });
            --FEncoderWaiting;
        }
        if (FStopping || FNoMore) return;
        // The list is read by one thread at a time, in order.
        std::optional<std::string> text;
        try {
            text = FNextText();
        } catch (...) {
            // A list the threads cannot read further is read by composition
            // itself, which meets the error where it would have anyway.
        }
        if (!text) {
            FNoMore = true;
            FChanged.notify_all();
            return;
        }
        // A block repeats its text for every copy; the symbol before is
        // still the barcode's own then.
        if (text == FLastText) continue;
        FLastText = *text;
        TAhead& ahead = FAhead.emplace_back();
        ahead.Text = std::move(*text);
        ahead.Sequence = ++FSequence;
        if (FComposerWaiting > 0) FChanged.notify_all();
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
        if (FComposerWaiting > 0) FChanged.notify_all();
        // Encoded after the composer passed it: nobody takes it.
        while (!FAhead.empty() && FAhead.front().Done && FAhead.front().Sequence <= FTakenUpTo)
            FAhead.pop_front();
    }
}
