#include "barcode/ZintAhead.h"

#include <sched.h>

#include <algorithm>
#include <utility>

namespace {

// Texts a thread reads and encodes at once. Waking a thread that waits
// costs far more than encoding a symbol on a virtual machine whose cores
// sleep when idle, so threads meet once a batch rather than once a symbol;
// a batch of 32 QR Codes is still encoded within a few milliseconds.
constexpr std::size_t BatchSize = 32;

// The cores this process may run on (taskset limits them), not all the
// machine has.
unsigned UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return static_cast<unsigned>(CPU_COUNT(&cores));
    return std::thread::hardware_concurrency();
}

// Batches in line for each thread: one being encoded and three done, to
// bridge a composer that was kept from its core for a while.
constexpr std::size_t QueuedPerThread = 4;

// Encoding a QR Code costs more than composing and writing it together:
// at least two threads encode, each its own batch, to keep the composer
// fed, and one for every core beyond the composer's, up to eight. On a
// machine whose cores are busy with other work each thread gets a part of
// a core only, and four left the composer waiting for symbols.
int EncodingThreads() {
    const unsigned cores = UsableCores();
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : cores, 2u, 8u));
}

}  // namespace

TZintAhead::TZintAhead(TBarcodeType typ, TZintOptions options,
                       std::function<std::optional<std::string>()> nextText)
    : FTyp(typ), FOptions(options), FNextText(std::move(nextText)) {
    const int threads = EncodingThreads();
    FQueuedLimit = QueuedPerThread * static_cast<std::size_t>(threads);
    for (int i = 0; i < threads; ++i) FWorkers.emplace_back([this] { Work(); });
}

TZintAhead::~TZintAhead() {
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
        FRoom.notify_all();
    }
    for (std::thread& worker : FWorkers) worker.join();
}

std::deque<std::shared_ptr<TZintAhead::TBatch>>::iterator TZintAhead::QueuedWith(
    const std::string& text) {
    return std::find_if(FQueued.begin(), FQueued.end(), [&](const std::shared_ptr<TBatch>& batch) {
        return std::any_of(batch->Items.begin(), batch->Items.end(),
                           [&](const TAhead& ahead) { return ahead.Text == text; });
    });
}

TModuleGrid TZintAhead::Encode(TBarcodeType typ, const std::string& text,
                               const TZintOptions& options) {
    if (typ != FTyp || options.QRLevel != FOptions.QRLevel ||
        options.DMRectangular != FOptions.DMRectangular)
        return EncodeWithZint(typ, text, options);
    while (true) {
        // Most symbols come from the batch at hand, without the lock.
        if (FCurrent) {
            const auto begin = FCurrent->Items.begin() + static_cast<std::ptrdiff_t>(FNext);
            const auto found = std::find_if(begin, FCurrent->Items.end(), [&](const TAhead& ahead) {
                return ahead.Text == text;
            });
            if (found != FCurrent->Items.end()) {
                // Those before it were not asked for: composition has
                // passed them.
                FNext = static_cast<std::size_t>(found - FCurrent->Items.begin()) + 1;
                if (found->Error) std::rethrow_exception(found->Error);
                return std::move(found->Grid);
            }
        }
        std::unique_lock lock(FMutex);
        // The threads may not have reached any text yet.
        if (FQueued.empty() && !FNoMore) {
            FComposerWaiting = true;
            FReady.wait(lock, [&] { return !FQueued.empty() || FNoMore; });
            FComposerWaiting = false;
        }
        const auto queued = QueuedWith(text);
        if (queued == FQueued.end()) break;
        std::shared_ptr<TBatch> batch = *queued;
        if (!batch->Done) {
            FComposerWaiting = true;
            FReady.wait(lock, [&] { return batch->Done; });
            FComposerWaiting = false;
        }
        // The batches before it were passed; their threads may still be
        // encoding them, and let them go when done.
        FQueued.erase(FQueued.begin(), QueuedWith(text) + 1);
        if (FEncoderWaiting > 0) FRoom.notify_all();
        lock.unlock();
        FCurrent = std::move(batch);
        FNext = 0;
    }
    return EncodeWithZint(typ, text, options);
}

void TZintAhead::Work() {
    std::unique_lock lock(FMutex);
    while (true) {
        if (!FStopping && !FNoMore && FQueued.size() >= FQueuedLimit) {
            ++FEncoderWaiting;
            FRoom.wait(lock, [&] { return FStopping || FNoMore || FQueued.size() < FQueuedLimit; });
            --FEncoderWaiting;
        }
        if (FStopping || FNoMore) return;
        // The list is read by one thread at a time, in order.
        const auto batch = std::make_shared<TBatch>();
        while (batch->Items.size() < BatchSize) {
            std::optional<std::string> text;
            try {
                text = FNextText();
            } catch (...) {
                // A list the threads cannot read further is read by
                // composition itself, which meets the error where it would
                // have anyway.
            }
            if (!text) {
                FNoMore = true;
                FRoom.notify_all();
                break;
            }
            // A block repeats its text for every copy; the symbol before is
            // still the barcode's own then.
            if (text == FLastText) continue;
            FLastText = *text;
            batch->Items.push_back({std::move(*text), {}, {}});
        }
        if (batch->Items.empty()) {
            FReady.notify_all();
            return;
        }
        FQueued.push_back(batch);
        if (FComposerWaiting) FReady.notify_all();
        lock.unlock();
        for (TAhead& ahead : batch->Items) {
            // Nobody takes the rest once the composition is over.
            if (FStopping) break;
            try {
                ahead.Grid = EncodeWithZint(FTyp, ahead.Text, FOptions);
            } catch (...) {
                ahead.Error = std::current_exception();
            }
        }
        lock.lock();
        batch->Done = true;
        if (FComposerWaiting) FReady.notify_all();
    }
}
