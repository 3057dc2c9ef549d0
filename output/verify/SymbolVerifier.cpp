#include "output/verify/SymbolVerifier.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "barcode/Elements.h"
#include "barcode/ZintEncoder.h"
#include "output/page/Document.h"
#include "output/page/PageReplay.h"
#include "output/verify/SymbolRaster.h"

namespace {

struct Reader {
    ZXing::BarcodeFormat Format;
    bool Code39Extended = false;
    // False where the symbol carries the text in another form than it was
    // typed: there a read that succeeds is the proof.
    bool SameText = true;
    // A GS1 element string, which ZXing gives without its parentheses and
    // with a separator after each field of variable length.
    bool Gs1 = false;
    // EAN and UPC: an add-on is read as well, after a space.
    bool AddOn = false;
};

// The ZXing reader of each symbology; none for those ZXing does not read.
std::optional<Reader> ReaderFor(TBarcodeType type) {
    using F = ZXing::BarcodeFormat;
    switch (type) {
        case bcCode_2_5_interleaved:
            return Reader{F::ITF};
        case bcCode39:
            return Reader{F::Code39};
        case bcCode39Extended:
            return Reader{F::Code39, true};
        case bcCode128A:
        case bcCode128B:
        case bcCode128C:
            return Reader{F::Code128};
        case bcCode93:
        case bcCode93Extended:
            return Reader{F::Code93};
        case bcCodeCodabar:
            return Reader{F::Codabar};
        case bcCodeEAN8:
            return Reader{.Format = F::EAN8, .AddOn = true};
        case bcCodeEAN13:
            return Reader{.Format = F::EAN13, .AddOn = true};
        case bcCodeQR:
            return Reader{F::QRCode};
        case bcCodeDataMatrix:
            return Reader{F::DataMatrix};
        case bcCodeGS1DataMatrix:
            return Reader{.Format = F::DataMatrix, .Gs1 = true};
        case bcCodePDF417:
            return Reader{F::PDF417};
        case bcCodeAztec:
            return Reader{F::Aztec};
        case bcCodeUPCA:
            return Reader{.Format = F::UPCA, .AddOn = true};
        case bcCodeUPCE:
            return Reader{.Format = F::UPCE, .AddOn = true};
        case bcCodeGS1_128:
            return Reader{.Format = F::Code128, .Gs1 = true};
        case bcCodeITF14:
            return Reader{F::ITF};
        case bcCode128Auto:
            return Reader{F::Code128};
        case bcCode_2_5_industrial:
        case bcCode_2_5_matrix:
        case bcCodeMSI:
        case bcCodePostNet:
            break;
    }
    return std::nullopt;
}

// The row a scan line reads a linear symbol along: a fifth of the way down
// crosses short bars (two fifths tall) as well.
int ScanLineRow(const TSymbolRun& run) {
    return run.Top + std::max(run.Height, 0) / 5;
}

// Rows of a linear symbol's bars that are read: as many as a reader tries
// along the bars, spread evenly, and the scan line's.
constexpr int ReadRows = 16;

// The symbol with its quiet zones: a two-dimensional symbol has them above
// and below as well and is read whole; a linear one reads the same along
// every row of its bars, so a reader's worth of them is kept.
RasterWindow WindowOf(const TSymbolReport& s, const TSymbolRun* run) {
    const std::int64_t left = s.Bars.Left - s.QuietLeft;
    const std::int64_t right = s.Bars.Right + s.QuietRight;
    const std::int64_t above = IsTwoDimensional(s.Type) ? s.QuietLeft : 0;
    const std::int64_t below = IsTwoDimensional(s.Type) ? s.QuietRight : 0;
    RasterWindow window{
        QRect(QPoint(static_cast<int>(left), static_cast<int>(s.Bars.Top - above)),
              QPoint(static_cast<int>(right - 1), static_cast<int>(s.Bars.Bottom + below - 1))),
        {}};
    if (run == nullptr || window.Area.height() <= ReadRows) return window;
    const int top = window.Area.top();
    const int height = window.Area.height();
    for (int k = 0; k < ReadRows; ++k)
        window.Rows.push_back(top + (2 * k + 1) * height / (2 * ReadRows));
    window.Rows.push_back(ScanLineRow(*run));
    std::sort(window.Rows.begin(), window.Rows.end());
    window.Rows.erase(std::unique(window.Rows.begin(), window.Rows.end()), window.Rows.end());
    return window;
}

// The character set the program encodes each symbology's text in: libzint
// takes the two-dimensional symbols' text as UTF-8 (with its ECI where it is
// not ASCII); the linear symbols carry ASCII or Latin-1 bytes.
std::string CharacterSetOf(TBarcodeType type) {
    return IsTwoDimensional(type) ? "UTF-8" : "ISO-8859-1";
}

struct ReadText {
    std::string Text;   // UTF-8, in the character set the reader was told
    std::string Shown;  // what the report shows of it
};

// The text as read; where the reader could not make a text of the bytes it
// read, the bytes themselves, so that the report still says what was read.
std::string Shown(const ZXing::Result& result) {
    if (!result.text().empty()) return result.text();
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string shown;
    for (const std::uint8_t byte : result.bytes()) {
        if (byte >= 0x20 && byte < 0x7F) {
            shown += static_cast<char>(byte);
        } else {
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 0xF];
        }
    }
    return shown;
}

std::optional<ReadText> Decode(const SymbolRaster& raster, std::size_t index, const Reader& reader,
                               TBarcodeType type) {
    const QRect& w = raster.Window(index);
    if (w.isEmpty()) return std::nullopt;
    ZXing::DecodeHints hints;
    hints.setFormats(reader.Format);
    hints.setTryHarder(false);
    hints.setTryRotate(false);
    hints.setTryCode39ExtendedMode(reader.Code39Extended);
    if (reader.AddOn) hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    // Told, not guessed: a guess takes Latin-1 Code 128 for another script.
    hints.setCharacterSet(CharacterSetOf(type));
    // The raster holds the printer's dots, ink or paper and nothing
    // between: any threshold gives the same bits, and a fixed one costs
    // nothing (the local average spent a third of the reading).
    hints.setBinarizer(ZXing::Binarizer::FixedThreshold);
    const ZXing::ImageView view(raster.Dots(index).data(), w.width(), raster.RowCount(index),
                                ZXing::ImageFormat::Lum);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    return ReadText{result.text(), Shown(result)};
}

bool HasInk(const SymbolRaster& raster, std::size_t index) {
    const std::vector<std::uint8_t>& dots = raster.Dots(index);
    return std::find(dots.begin(), dots.end(), std::uint8_t{0}) != dots.end();
}

// The text a symbol's caption shows, in the form ZXing gives it.
std::string AsRead(const Reader& reader, std::string text) {
    if (reader.Gs1)
        text.erase(
            std::remove_if(text.begin(), text.end(), [](char c) { return c == '(' || c == ')'; }),
            text.end());
    if (reader.AddOn) std::replace(text.begin(), text.end(), '+', ' ');
    return text;
}

// ZXing ends a GS1 field of variable length with a separator that no
// caption shows.
std::string WithoutSeparators(const Reader& reader, std::string text) {
    if (reader.Gs1) text.erase(std::remove(text.begin(), text.end(), '\x1d'), text.end());
    return text;
}

struct Run {
    bool Ink;
    int Length;
    friend bool operator==(const Run&, const Run&) = default;
};

// The pattern's elements as runs of ink and paper in dots, neighbours of
// one kind taken together as a scan line sees them.
std::vector<Run> ExpectedRuns(const TSymbolRun& run) {
    std::vector<Run> runs;
    for (char code : run.Pattern) {
        const TElementCode element = DecodeElement(code);
        const bool ink = element.Kind != ekSpace;
        const int width = run.Widths[element.WidthIndex];
        if (width <= 0) continue;
        if (!runs.empty() && runs.back().Ink == ink) {
            runs.back().Length += width;
        } else {
            runs.push_back({ink, width});
        }
    }
    return runs;
}

// The runs read along one row from the first element's dot on.
std::vector<Run> ReadRuns(const SymbolRaster& raster, std::size_t index, int y, int from, int to) {
    std::vector<Run> runs;
    for (int x = from; x < to; ++x) {
        const bool ink = raster.Ink(index, x, y);
        if (!runs.empty() && runs.back().Ink == ink) {
            ++runs.back().Length;
        } else {
            runs.push_back({ink, 1});
        }
    }
    return runs;
}

std::string Describe(const std::vector<Run>& expected, const std::vector<Run>& read) {
    for (std::size_t i = 0; i < std::min(expected.size(), read.size()); ++i) {
        if (expected[i] == read[i]) continue;
        return "element " + std::to_string(i + 1) + ": " + std::to_string(expected[i].Length) +
               " dots expected, " + std::to_string(read[i].Length) + " read";
    }
    return std::to_string(expected.size()) + " elements expected, " + std::to_string(read.size()) +
           " read";
}

void Fail(TSymbolReport& s, TFindingReason reason, std::string detail = {}) {
    s.Findings.push_back({reason, TSeverity::Failure, std::move(detail)});
}

// One dot of paper on either side belongs to the read as well: a bar grown
// into the quiet zone shows there.
void CheckScanLine(const SymbolRaster& raster, std::size_t index, const TSymbolRun& run,
                   TSymbolReport& s) {
    std::vector<Run> expected{{false, 1}};
    for (const Run& r : ExpectedRuns(run)) {
        if (expected.back().Ink == r.Ink) {
            expected.back().Length += r.Length;
        } else {
            expected.push_back(r);
        }
    }
    if (expected.back().Ink) {
        expected.push_back({false, 1});
    } else {
        ++expected.back().Length;
    }
    const int y = ScanLineRow(run);
    const auto width = static_cast<int>(s.Bars.Right - s.Bars.Left);
    const std::vector<Run> read = ReadRuns(raster, index, y, run.Left - 1, run.Left + width + 1);
    if (read != expected) Fail(s, TFindingReason::WidthsDiffer, Describe(expected, read));
}

}  // namespace

void VerifyPage(const RecordedPage& page, TReportedPage& report) {
    // The symbols in the order they were drawn; a two-dimensional one has no
    // element pattern to read along a scan line.
    std::vector<const TSymbolRun*> runs;
    for (const PageMark& mark : page.Marks) {
        if (const auto* symbol = std::get_if<SymbolMark>(&mark)) runs.push_back(&symbol->Run);
        if (std::holds_alternative<ModulesMark>(mark)) runs.push_back(nullptr);
    }

    std::vector<TSymbolReport*> drawn;
    std::vector<RasterWindow> windows;
    for (TSymbolReport& s : report.Symbols) {
        if (!s.Drawn) continue;
        windows.push_back(WindowOf(s, drawn.size() < runs.size() ? runs[drawn.size()] : nullptr));
        drawn.push_back(&s);
    }
    SymbolRaster raster(std::move(windows));
    ReplayPage(page, raster);

    for (std::size_t i = 0; i < drawn.size(); ++i) {
        TSymbolReport& s = *drawn[i];
        // A symbol whose place on the page holds no ink is not there to read.
        if (!HasInk(raster, i)) {
            Fail(s, TFindingReason::NoInk);
            continue;
        }
        if (i >= runs.size()) {
            Fail(s, TFindingReason::NotDecoded);
            continue;
        }
        const TSymbolRun* run = runs[i];
        if (const auto reader = ReaderFor(s.Type)) {
            const std::optional<ReadText> read = Decode(raster, i, *reader, s.Type);
            if (!read) {
                Fail(s, TFindingReason::NotDecoded);
            } else if (reader->SameText && WithoutSeparators(*reader, read->Text) !=
                                               AsRead(*reader, run ? run->Text : s.Text)) {
                Fail(s, TFindingReason::DecodedOtherText, read->Shown);
            }
        }
        if (run) CheckScanLine(raster, i, *run, s);
    }
}

void VerifyDocument(const TDocument& pages, TCompositionReport& report, ProgressSink& progress) {
    std::int64_t symbols = 0;
    for (const TReportedPage& page : report.Pages) symbols += std::ssize(page.Symbols);
    progress.ProgressStart({}, static_cast<std::int32_t>(symbols));
    const int count = std::min(pages.FinishedPages(), static_cast<int>(report.Pages.size()));
    for (int i = 0; i < count; ++i) {
        TReportedPage& page = report.Pages[static_cast<std::size_t>(i)];
        VerifyPage(pages.Page(i), page);
        for (std::size_t k = 0; k < page.Symbols.size(); ++k) progress.ProgressStep();
    }
    progress.ProgressFinish();
}
