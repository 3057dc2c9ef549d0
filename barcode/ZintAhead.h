#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "barcode/ZintEncoder.h"

// Encodes with libzint, on a thread of its own, the texts a composition is
// about to draw, so that encoding the next symbols and composing the page
// share two cores. A symbol asked for is the one encoded ahead for the same
// symbology, options and text, or is encoded on the spot when none was: the
// grid is the same either way, and so is an encoder's error, thrown where
// it is asked for. Texts encoded ahead but never asked for are dropped.
class TZintAhead {
public:
    // `nextText` gives the texts in the order they will be asked for,
    // called on the encoding thread alone; nullopt when there are no more.
    TZintAhead(TBarcodeType typ, TZintOptions options,
               std::function<std::optional<std::string>()> nextText);
    // Stops the thread once it has encoded the symbol at hand.
    ~TZintAhead();
    TZintAhead(const TZintAhead&) = delete;
    TZintAhead& operator=(const TZintAhead&) = delete;

    // The symbol of the text, as EncodeWithZint gives it.
    TModuleGrid Encode(TBarcodeType typ, const std::string& text, const TZintOptions& options);

private:
    struct TAhead {
        std::string Text;
        bool Done = false;
        TModuleGrid Grid;
        std::exception_ptr Error;
    };

    void Work();

    const TBarcodeType FTyp;
    const TZintOptions FOptions;
    std::function<std::optional<std::string>()> FNextText;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<TAhead> FAhead;  // in the order they will be asked for
    bool FNoMore = false;       // the thread has given every text
    bool FStopping = false;
    std::thread FWorker;
};
