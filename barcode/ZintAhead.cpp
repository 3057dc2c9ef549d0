#include "barcode/ZintAhead.h"

#include <algorithm>
#include <utility>

namespace {

// Symbols encoded ahead at most: enough to bridge a page of blocks whose
// texts repeat, few enough to hold little memory.
constexpr std::size_t AheadLimit = 64;

// Encoding a QR Code costs more than composing and writing it together:
// at least two threads encode, each the next text, to keep the composer
// fed, and up to four where there are the cores.
int EncodingThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
}

}  // namespace

TZintAhead::TZintAhead(TBarcodeType typ, TZintOptions options,
                       std::function<std::optional<std::string>()> nextText)
    : FTyp(typ), FOptions(options), FNextText(std::move(nextText)) {
    for (int i = 0, n = EncodingThreads(); i < n; ++i) FWorkers.emplace_back([this] { Work(); });
}

TZintAhead::~TZintAhead() {
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
        FRoom.notify_all();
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
            FReady.wait(lock, [&] { return untaken() != FAhead.end() || FNoMore; });
            --FComposerWaiting;
        }
        const auto found = std::find_if(untaken(), FAhead.end(),
                                        [&](const TAhead& ahead) { return ahead.Text == text; });
        if (found != FAhead.end()) {
            TAhead& ahead = *found;
            if (!ahead.Done) {
                ++FComposerWaiting;
                FReady.wait(lock, [&] { return ahead.Done; });
                --FComposerWaiting;
            }
            // Those before it were not asked for: composition has passed
            // them, and they go as soon as they are encoded.
            FTakenUpTo = ahead.Sequence;
            TModuleGrid grid = std::move(ahead.Grid);
            const std::exception_ptr error = ahead.Error;
            const std::size_t before = FAhead.size();
            while (!FAhead.empty() && FAhead.front().Done && FAhead.front().Sequence <= FTakenUpTo)
                FAhead.pop_front();
            for (std::size_t freed = before - FAhead.size(); freed > 0 && FEncoderWaiting > 0;
                 --freed)
                FRoom.notify_one();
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
            FRoom.wait(lock, [&] { return FStopping || FNoMore || FAhead.size() < AheadLimit; });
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
            FReady.notify_all();
            FRoom.notify_all();
            return;
        }
        // A block repeats its text for every copy; the symbol before is
        // still the barcode's own then.
        if (text == FLastText) continue;
        FLastText = *text;
        TAhead& ahead = FAhead.emplace_back();
        ahead.Text = std::move(*text);
        ahead.Sequence = ++FSequence;
        if (FComposerWaiting > 0) FReady.notify_one();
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
        if (FComposerWaiting > 0) FReady.notify_one();
        // Encoded after the composer passed it: nobody takes it.
        while (!FAhead.empty() && FAhead.front().Done && FAhead.front().Sequence <= FTakenUpTo)
            FAhead.pop_front();
    }
}
