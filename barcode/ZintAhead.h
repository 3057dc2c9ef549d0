#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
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
        std::uint64_t Sequence = 0;  // from 1, in the order of the texts
        bool Done = false;
        TModuleGrid Grid;
        std::exception_ptr Error;
    };

    void Work();

    const TBarcodeType FTyp;
    const TZintOptions FOptions;
    std::function<std::optional<std::string>()> FNextText;
    std::mutex FMutex;
    std::condition_variable FReady;  // the composer waits for a symbol
    std::condition_variable FRoom;   // the encoders wait for room
    // In the order they will be asked for; the oldest go once encoded and
    // taken or passed.
    std::deque<TAhead> FAhead;
    std::uint64_t FSequence = 0;
    std::uint64_t FTakenUpTo = 0;  // the last taken; those before are passed
    std::optional<std::string> FLastText;
    int FComposerWaiting = 0;
    int FEncoderWaiting = 0;
    bool FNoMore = false;  // every text has been given
    bool FStopping = false;
    std::vector<std::thread> FWorkers;
};
