#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "barcode/ZintEncoder.h"

// Encodes with libzint, on threads of its own, the texts a composition is
// about to draw, so that encoding the next symbols and composing the page
// share the cores. A symbol asked for is the one encoded ahead for the same
// symbology, options and text, or is encoded on the spot when none was: the
// grid is the same either way, and so is an encoder's error, thrown where
// it is asked for. Texts encoded ahead but never asked for are dropped.
class TZintAhead {
public:
    // `nextText` gives the texts in the order they will be asked for,
    // called by one encoding thread at a time; nullopt when there are no
    // more.
    TZintAhead(TBarcodeType typ, TZintOptions options,
               std::function<std::optional<std::string>()> nextText);
    // Stops the threads once they have encoded the symbols at hand.
    ~TZintAhead();
    TZintAhead(const TZintAhead&) = delete;
    TZintAhead& operator=(const TZintAhead&) = delete;

    // The symbol of the text, as EncodeWithZint gives it.
    TModuleGrid Encode(TBarcodeType typ, const std::string& text, const TZintOptions& options);

private:
    struct TAhead {
        std::string Text;
        TModuleGrid Grid;
        std::exception_ptr Error;
    };
    // Texts read from the list together and encoded by one thread, so that
    // the threads meet at the lock once a batch rather than once a symbol.
    struct TBatch {
        std::vector<TAhead> Items;
        bool Done = false;
    };

    void Work();
    // Under the lock: the first batch in line that holds the text.
    std::deque<std::shared_ptr<TBatch>>::iterator QueuedWith(const std::string& text);

    const TBarcodeType FTyp;
    const TZintOptions FOptions;
    std::function<std::optional<std::string>()> FNextText;
    std::size_t FQueuedLimit = 0;  // batches in line at most
    std::mutex FMutex;
    std::condition_variable FReady;  // the composer waits for a batch
    std::condition_variable FRoom;   // the encoders wait for room
    // In the order of the list; a batch goes once the composer takes it or
    // passes it. Shared with the thread that encodes it, which may finish
    // one that was passed.
    std::deque<std::shared_ptr<TBatch>> FQueued;
    // The composer's own: the batch it takes symbols from, and the first
    // of them not yet taken.
    std::shared_ptr<TBatch> FCurrent;
    std::size_t FNext = 0;
    std::optional<std::string> FLastText;
    bool FComposerWaiting = false;
    int FEncoderWaiting = 0;
    bool FNoMore = false;  // every text has been given
    // Set under the lock; read without it between the symbols of a batch,
    // so that a thread stops within a symbol rather than a batch.
    std::atomic<bool> FStopping = false;
    std::vector<std::thread> FWorkers;
};
