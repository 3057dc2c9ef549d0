#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "barcode/Barcode.h"
#include "output/page/Document.h"
#include "output/page/TextShaper.h"
#include "output/pdf/PdfPageSurface.h"
#include "output/pdf/PdfWriter.h"
#include "tests/output/GhostscriptRender.h"
#include "tests/output/ReplayedImage.h"
#include "tests/support/GrayImage.h"
#include "tests/support/ZxingDecode.h"

namespace {

const TPageMetrics Page{1000, 1500, 254, 254};

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page `page` of the file as poppler draws it at the page resolution.
GrayImage Rendered(const QString& pdf, int page) {
    const QTemporaryDir dir;
    QStringList arguments{
        "-r", "254", "-gray", "-f", QString::number(page), "-l", QString::number(page)};
    Output(QStringLiteral("pdftoppm"), arguments << pdf << dir.filePath(QStringLiteral("p")));
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("p-*.pgm")});
    if (files.size() != 1) return {};
    std::ifstream in(dir.filePath(files[0]).toStdString(), std::ios::binary);
    return ReadPgm(in);
}

GrayImage ReplayedPage(const TDocument& recorder, int page) {
    return ToGray(Replayed(recorder, page, Page.PageWidth, Page.PageHeight));
}

QString Written(const TDocument& recorder, const QTemporaryDir& dir,
                const QString& name = QStringLiteral("pages.pdf")) {
    const QString fileName = dir.filePath(name);
    WritePdf(recorder, fileName);
    return fileName;
}

// A rendering marks every dot the replay inks, and no other, of a page with
// some 20,000 dots of ink; a dot counts as marked when more than half dark.
void ExpectTheSameDots(const GrayImage& actual, const GrayImage& expected) {
    ASSERT_EQ(actual.Width, expected.Width);
    ASSERT_EQ(actual.Height, expected.Height);
    int differing = 0;
    int ink = 0;
    for (int y = 0; y < expected.Height; ++y) {
        for (int x = 0; x < expected.Width; ++x) {
            differing += (actual.At(x, y) < 128) != (expected.At(x, y) < 128);
            ink += expected.At(x, y) < 128;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(ink, 20000);
}

void PaintSymbol(Canvas& canvas, TBarcodeType type, const char* text, double angle, int left,
                 int top) {
    TBarcode barcode;
    barcode.setTyp(type);
    barcode.setModul(2);
    barcode.setHeight(70);
    barcode.setText(text);
    barcode.setAngle(angle);
    barcode.setLeft(left);
    barcode.setTop(top);
    barcode.setShowText(true);
    barcode.PaintBarcode(canvas);
}

std::vector<TextMark> Texts(const TDocument& recorder, int page) {
    std::vector<TextMark> texts;
    for (const PageMark& mark : recorder.Page(page).Marks)
        if (const auto* text = std::get_if<TextMark>(&mark)) texts.push_back(*text);
    return texts;
}

// Where the texts can put ink, with room for smoothing on either side.
bool InText(const std::vector<TextMark>& texts, int x, int y) {
    for (const TextMark& text : texts) {
        const int slack = text.Height / 2;
        if (x >= text.X - slack && x < text.X + text.Width + slack && y >= text.Y - slack &&
            y < text.Y + text.Height + slack)
            return true;
    }
    return false;
}

TEST(PdfOutput, EveryDotOfBarsFramesAndFillsIsWhereTheReplayPutsIt) {
    TDocument recorder;
    recorder.setPageMetrics(Page);
    recorder.BeginDoc();
    Canvas& canvas = recorder.canvas();
    PaintSymbol(canvas, bcCode128B, "Tarrowby-1", 0, 40, 40);
    PaintSymbol(canvas, bcCode39, "CODE39", 90, 700, 40);
    PaintSymbol(canvas, bcCodeEAN13, "4006381333931", 180, 500, 400);
    PaintSymbol(canvas, bcCode_2_5_interleaved, "12345678", 270, 100, 700);
    PaintSymbol(canvas, bcCodePostNet, "12345", 0, 400, 600);
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(30, 30, 360, 160);  // a white frame over the first symbol
    canvas.Pen.Style = psDot;
    canvas.MoveTo(0, 900);
    canvas.LineTo(999, 900);
    canvas.MoveTo(500, 900);
    canvas.LineTo(500, 1499);
    canvas.Pen = TPen{3, clBlack, psSolid};
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(600, 1000, 800, 1200);
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(650, 1050, 700, 1100);
    recorder.NewPage();
    PaintSymbol(canvas, bcCode93, "PAGE 2", 0, 100, 100);
    recorder.EndDoc();

    const QTemporaryDir dir;
    const QString pdf = Written(recorder, dir);
    for (int page = 0; page < 2; ++page) {
        const GrayImage expected = ReplayedPage(recorder, page);
        const GrayImage actual = Rendered(pdf, page + 1);
        ASSERT_EQ(actual.Width, expected.Width);
        ASSERT_EQ(actual.Height, expected.Height);
        const std::vector<TextMark> texts = Texts(recorder, page);
        int differing = 0;
        int ink = 0;
        for (int y = 0; y < expected.Height; ++y) {
            for (int x = 0; x < expected.Width; ++x) {
                if (InText(texts, x, y)) continue;
                // Smoothing lets a dot edge tint its neighbour a little;
                // a dot is marked when it is more than half covered.
                const bool marked = actual.At(x, y) < 128;
                differing += marked != (expected.At(x, y) == 0);
                ink += expected.At(x, y) == 0;
            }
        }
        EXPECT_EQ(differing, 0) << "page " << page + 1;
        EXPECT_GT(ink, 5000) << "page " << page + 1;
    }
}

TEST(PdfOutput, ATurnedSymbolReads) {
    TDocument recorder;
    recorder.setPageMetrics(Page);
    recorder.BeginDoc();
    PaintSymbol(recorder.canvas(), bcCode128A, "TURN8", 8, 200, 400);
    recorder.EndDoc();
    const QTemporaryDir dir;
    const auto symbol = DecodeSymbol(Rendered(Written(recorder, dir), 1));
    ASSERT_TRUE(symbol.has_value());
    EXPECT_EQ(symbol->Text, "TURN8");
}

struct ModulesCase {
    TBarcodeType Type;
    int Modul;
    std::string Text;
    int Left;
    int Top;
    TColor Bar;
};

// Two-dimensional symbols as small and large masks, in black and in a light
// colour, partly covered by a white frame drawn after them: rasterized by
// ghostscript at the printer's resolution and by poppler, every dot is where
// the replay puts it, and neither reader finds fault with the file.
TEST(PdfOutput, TwoDimensionalSymbolsMarkTheDotsOfTheReplay) {
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "Tarrowby-" + std::to_string(i * 7919) + " ";
    const ModulesCase cases[] = {
        {bcCodeQR, 3, "Tarrowby 条码 TB-000417", 40, 40, clBlack},
        {bcCodeDataMatrix, 4, "TB-000417", 300, 40, clBlack},
        {bcCodeAztec, 5, "https://x.cn/7", 600, 40, clBlack},
        {bcCodeQR, 4, "yellow", 840, 40, 0x00FFFF},
        {bcCodePDF417, 2, "货架 A-12", 40, 300, clBlack},
        // Over the size of an inline mask: filled run by run instead.
        {bcCodePDF417, 1, longText, 40, 600, clBlack},
    };
    TDocument recorder;
    recorder.setPageMetrics(Page);
    recorder.BeginDoc();
    Canvas& canvas = recorder.canvas();
    for (const ModulesCase& row : cases) {
        TBarcode barcode;
        barcode.setTyp(row.Type);
        barcode.setModul(row.Modul);
        barcode.setText(row.Text);
        barcode.setLeft(row.Left);
        barcode.setTop(row.Top);
        barcode.setColorBar(row.Bar);
        barcode.setShowText(false);
        barcode.PaintBarcode(canvas);
        const auto columns = static_cast<std::size_t>(barcode.Width() / row.Modul);
        const auto rows = static_cast<std::size_t>(barcode.SymbolHeight() / row.Modul);
        if (&row == &cases[std::size(cases) - 1])
            ASSERT_GT((columns + 7) / 8 * rows, PdfPageSurface::MaxInlineMaskBytes);
        else
            ASSERT_LE((columns + 7) / 8 * rows, PdfPageSurface::MaxInlineMaskBytes);
    }
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(320, 60, 420, 90);
    recorder.EndDoc();

    const QTemporaryDir dir;
    const QString pdf = Written(recorder, dir);
    const GrayImage expected = ReplayedPage(recorder, 0);
    QString messages;
    const GrayImage printed = GhostscriptRendered(pdf, 1, 254, messages);
    EXPECT_EQ(messages.toStdString(), "");
    for (const GrayImage& actual : {printed, Rendered(pdf, 1)}) ExpectTheSameDots(actual, expected);
    QProcess qpdf;
    qpdf.setProcessChannelMode(QProcess::MergedChannels);
    qpdf.start(QStringLiteral("qpdf"), {"--check", pdf});
    ASSERT_TRUE(qpdf.waitForFinished(60000));
    EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAll().toStdString();
}

struct StripCase {
    TBarcodeType Type;
    int Modul;
    double Ratio;
    const char* Text;
    double Angle;
    int Left;
    int Top;
    TColor Bar;
    TColor Space;
};

// How many stencil masks the file's content streams hold.
int MaskCount(const QString& pdf) {
    const QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    QProcess::execute(QStringLiteral("qpdf"), {"--qdf", "--object-streams=disable", pdf, plain});
    QFile file(plain);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(file.readAll().count("BI /IM true"));
}

// Linear symbols whose elements tile one strip go out as one-row stencil
// masks. Elements of widths with a common divisor above
// one dot (Code 128 of 2-dot modules) and without one (Code 39 of 3-dot
// modules at a ratio of 2.5), across the page and down it, in colour on a
// coloured ground, over earlier ink and under a later white frame: at 300
// and 600 dpi ghostscript, poppler and MuPDF put every dot where the replay does,
// ZXing reads the symbols back, and qpdf finds no fault.
TEST(PdfOutput, LinearSymbolsAsMasksMarkTheDotsOfTheReplay) {
    const StripCase cases[] = {
        {bcCode128B, 2, 2, "Tarrowby-128", 0, 40, 40, clBlack, clWhite},
        {bcCode39, 3, 2.5, "C39 RATIO", 0, 40, 200, clBlack, clWhite},
        // Dark blue bars on light yellow.
        {bcCode128B, 3, 2, "Colour", 0, 40, 400, 0x800000, 0x80FFFF},
        // Over the black block drawn first: its spaces paint white.
        {bcCode93, 2, 2, "OVER INK", 0, 40, 600, clBlack, clWhite},
        {bcCode128A, 1, 2, "DOWN", 90, 800, 400, clBlack, clWhite},
        {bcCode128A, 2, 2, "UP", 270, 950, 100, clBlack, clWhite},
        {bcCode128B, 2, 2, "Upside", 180, 700, 900, clBlack, clWhite},
        {bcCodeEAN13, 2, 2, "4006381333931", 0, 300, 800, clBlack, clWhite},
    };
    for (const int dpi : {300, 600}) {
        SCOPED_TRACE(dpi);
        const TPageMetrics page{1100, 1000, dpi, dpi};
        TDocument recorder;
        recorder.setPageMetrics(page);
        recorder.BeginDoc();
        Canvas& canvas = recorder.canvas();
        canvas.Brush.Color = clBlack;
        canvas.Rectangle(70, 590, 200, 700);
        for (const StripCase& row : cases) {
            TBarcode barcode;
            barcode.setTyp(row.Type);
            barcode.setModul(row.Modul);
            barcode.setRatio(row.Ratio);
            barcode.setHeight(90);
            barcode.setText(row.Text);
            barcode.setAngle(row.Angle);
            barcode.setLeft(row.Left);
            barcode.setTop(row.Top);
            barcode.setColorBar(row.Bar);
            barcode.setColor(row.Space);
            barcode.setShowText(false);
            barcode.PaintBarcode(canvas);
        }
        canvas.Brush.Color = clWhite;
        canvas.Rectangle(150, 30, 250, 80);
        recorder.EndDoc();

        const QTemporaryDir dir;
        const QString pdf = Written(recorder, dir);
        EXPECT_EQ(MaskCount(pdf), static_cast<int>(std::size(cases)));
        const GrayImage expected = ToGray(Replayed(recorder, 0, page.PageWidth, page.PageHeight));
        QString messages;
        const GrayImage printed = GhostscriptRendered(pdf, 1, dpi, messages);
        EXPECT_EQ(messages.toStdString(), "");
        const QStringList popplerArguments{"-r",    QString::number(dpi),
                                           "-gray", "-singlefile",
                                           pdf,     dir.filePath(QStringLiteral("poppler"))};
        Output(QStringLiteral("pdftoppm"), popplerArguments);
        std::ifstream popplerFile(dir.filePath(QStringLiteral("poppler.pgm")).toStdString(),
                                  std::ios::binary);
        const GrayImage poppler = ReadPgm(popplerFile);
        const QString muPath = dir.filePath(QStringLiteral("mupdf.pgm"));
        Output(QStringLiteral("mutool"), {"draw", "-q", "-N", "-r", QString::number(dpi), "-c",
                                          "gray", "-o", muPath, pdf, "1"});
        std::ifstream muFile(muPath.toStdString(), std::ios::binary);
        const GrayImage mupdf = ReadPgm(muFile);
        for (const GrayImage* actual : {&printed, &poppler, &mupdf}) {
            ASSERT_EQ(actual->Width, expected.Width);
            ASSERT_EQ(actual->Height, expected.Height);
            int differing = 0;
            int ink = 0;
            for (int y = 0; y < expected.Height; ++y) {
                for (int x = 0; x < expected.Width; ++x) {
                    differing += (actual->At(x, y) < 128) != (expected.At(x, y) < 128);
                    ink += expected.At(x, y) < 128;
                }
            }
            EXPECT_EQ(differing, 0);
            EXPECT_GT(ink, 30000);
        }
        std::vector<std::string> read;
        for (const DecodedSymbol& symbol : FindSymbols(printed)) read.push_back(symbol.Text);
        std::sort(read.begin(), read.end());
        EXPECT_EQ(read, (std::vector<std::string>{"4006381333931", "C39 RATIO", "Colour", "DOWN",
                                                  "OVER INK", "Tarrowby-128", "UP", "Upside"}));
        QProcess qpdf;
        qpdf.setProcessChannelMode(QProcess::MergedChannels);
        qpdf.start(QStringLiteral("qpdf"), {"--check", pdf});
        ASSERT_TRUE(qpdf.waitForFinished(60000));
        EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAll().toStdString();
    }
}

// A strip whose mask would be larger than an inline image may be is filled
// bar by bar instead, on the same dots. Only what is on the page is
// recorded, so the page is as wide as the symbol.
TEST(PdfOutput, AStripTooLongForAMaskIsFilledBarByBar) {
    const TPageMetrics page{17000, 200, 300, 300};
    TDocument recorder;
    recorder.setPageMetrics(page);
    recorder.BeginDoc();
    TBarcode barcode;
    barcode.setTyp(bcCode128B);
    barcode.setModul(1);
    barcode.setHeight(60);
    barcode.setText(std::string(1500, 'x'));
    barcode.setLeft(100);
    barcode.setTop(60);
    barcode.setShowText(false);
    barcode.PaintBarcode(recorder.canvas());
    recorder.EndDoc();
    ASSERT_GT(barcode.Width() / 8, static_cast<int>(PdfPageSurface::MaxInlineMaskBytes));

    const QTemporaryDir dir;
    const QString pdf = Written(recorder, dir);
    EXPECT_EQ(MaskCount(pdf), 0);
    const GrayImage expected = ToGray(Replayed(recorder, 0, page.PageWidth, page.PageHeight));
    QString messages;
    ExpectTheSameDots(GhostscriptRendered(pdf, 1, 300, messages), expected);
}

struct TextCase {
    TFont Font;
    const char* Text;
};

// Centre of the ink and the amount of it inside a box.
struct Ink {
    double Amount = 0;
    double X = 0;
    double Y = 0;
};

Ink InkIn(const GrayImage& image, const TextMark& text) {
    Ink ink;
    const int slack = text.Height / 2;
    for (int y = std::max(0, text.Y - slack);
         y < std::min(image.Height, text.Y + text.Height + slack); ++y) {
        for (int x = std::max(0, text.X - slack);
             x < std::min(image.Width, text.X + text.Width + slack); ++x) {
            const double amount = 255 - image.At(x, y);
            ink.Amount += amount;
            ink.X += amount * x;
            ink.Y += amount * y;
        }
    }
    if (ink.Amount > 0) {
        ink.X /= ink.Amount;
        ink.Y /= ink.Amount;
    }
    return ink;
}

struct Word {
    QString Text;
    double Left = 0;
    double Right = 0;
};

// The words poppler finds, with their left and right ends in points.
std::vector<Word> Words(const QString& pdf) {
    const QString html = Output(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    std::vector<Word> words;
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"(-?[0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                       "yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

TEST(PdfOutput, TextsKeepTheirCharactersPlacesAndShapes) {
    const TextCase cases[] = {
        {{"Arial", 8, false, clBlack}, "TB000042"},
        {{"DejaVu Sans", 10, false, clBlack}, "AVATAR"},
        {{"DejaVu Serif", 12, true, clBlack}, "office"},
        {{"WenQuanYi Micro Hei", 10, false, clBlack}, "条形码ABC"},
        {{"WenQuanYi Micro Hei", 10, true, clBlack}, "加粗"},
        {{"DejaVu Sans", 9, false, clBlack}, "\xC3\x85ngstr\xC3\xB6m"},
    };
    TDocument recorder;
    recorder.setPageMetrics(Page);
    recorder.BeginDoc();
    int y = 60;
    for (const TextCase& c : cases) {
        recorder.canvas().Font = c.Font;
        recorder.canvas().TextOut(80, y, c.Text);
        y += 150;
    }
    recorder.EndDoc();
    const QTemporaryDir dir;
    const QString pdf = Written(recorder, dir);

    const std::vector<TextMark> texts = Texts(recorder, 0);
    const std::vector<Word> words = Words(pdf);
    ASSERT_EQ(words.size(), std::size(cases));
    const GrayImage expected = ReplayedPage(recorder, 0);
    const GrayImage actual = Rendered(pdf, 1);
    const double pointsPerDot = 72.0 / 254;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TextMark& text = texts[i];
        EXPECT_EQ(words[i].Text, QString::fromUtf8(cases[i].Text));
        // Poppler measures from the first glyph's origin to the last one's
        // advance: the place and the width the page was composed with.
        EXPECT_NEAR(words[i].Left / pointsPerDot, text.X, 0.05) << cases[i].Text;
        EXPECT_NEAR(words[i].Right / pointsPerDot, text.X + text.Width, 0.6) << cases[i].Text;
        // The same glyph shapes as the preview draws: as much ink, centred
        // on the same spot.
        const Ink want = InkIn(expected, text);
        const Ink got = InkIn(actual, text);
        EXPECT_NEAR(got.Amount / want.Amount, 1.0, 0.08) << cases[i].Text;
        EXPECT_NEAR(got.X, want.X, 0.35) << cases[i].Text;
        EXPECT_NEAR(got.Y, want.Y, 0.35) << cases[i].Text;
    }
}

// Of a line far wider than the page the file keeps what shows, each glyph
// where the whole line, painted, puts it.
TEST(PdfOutput, OfAVeryLongLineTheGlyphsInSightStandWhereTheWholeLinePutsThem) {
    // Counting from 0 with no spaces: no stretch of it repeats.
    std::string line;
    for (int i = 0; line.size() < 20000; ++i) line += std::to_string(i);
    TDocument recorder;
    recorder.setPageMetrics(Page);
    recorder.BeginDoc();
    Canvas& canvas = recorder.canvas();
    canvas.Font = TFont{"DejaVu Sans", 8, false, clBlack};
    canvas.TextOut(500 - canvas.TextWidth(line) / 2, 100, line);
    recorder.EndDoc();
    const TextMark text = Texts(recorder, 0).at(0);
    ASSERT_LT(text.Text.size(), 100);

    const QTemporaryDir dir;
    const QString pdf = Written(recorder, dir);
    const GrayImage actual = Rendered(pdf, 1);
    const GrayImage expected =
        ToGray(Replayed(WithWholeLine(recorder.Page(0), line), Page.PageWidth, Page.PageHeight));
    // As much ink: the same glyphs show.
    EXPECT_NEAR(InkIn(actual, text).Amount / InkIn(expected, text).Amount, 1.0, 0.05);
    // The first glyph kept starts where the whole line puts it: poppler
    // gives a word's left end at its first glyph's origin.
    TextShaper shaper;
    std::vector<ShapedGlyph> glyphs;
    shaper.Shape(text.Font, QString::fromStdString(line), glyphs);
    const std::vector<Word> words = Words(pdf);
    ASSERT_EQ(words.size(), 1u);
    // Poppler leaves out glyphs that lie wholly off the page, at either end.
    EXPECT_TRUE(text.Text.contains(words[0].Text));
    EXPECT_GE(words[0].Text.size(), text.Text.size() - 4);
    const auto first =
        static_cast<std::size_t>(QString::fromStdString(line).indexOf(words[0].Text));
    EXPECT_NEAR(words[0].Left * 254 / 72.0, text.X + glyphs.at(first).X, 0.05);
}

TEST(PdfOutput, ManyDifferentCharactersAllComeBack) {
    QString text;
    for (char16_t c = 0x4E00; c < 0x4E00 + 600; ++c) text += QChar(c);
    TDocument recorder;
    recorder.setPageMetrics(TPageMetrics{20000, 1500, 254, 254});
    recorder.BeginDoc();
    recorder.canvas().Font = TFont{"WenQuanYi Micro Hei", 8, false, clBlack};
    recorder.canvas().TextOut(10, 100, text.toStdString());
    recorder.EndDoc();
    const QTemporaryDir dir;
    const QString pdf = Written(recorder, dir);
    EXPECT_EQ(Output(QStringLiteral("pdftotext"), {pdf, "-"}).trimmed(), text);
    // 256 glyphs make one font.
    const QString fonts = Output(QStringLiteral("pdffonts"), {pdf});
    EXPECT_EQ(fonts.count(QStringLiteral("Type 3")), 3) << fonts.toStdString();
}

TEST(PdfOutput, AFailedWriteLeavesTheOldFileAsItWas) {
    TDocument recorder;
    recorder.setPageMetrics(Page);
    recorder.BeginDoc();
    for (int i = 0; i < 40; ++i) {
        if (i > 0) recorder.NewPage();
        PaintSymbol(recorder.canvas(), bcCode128B, "FULL-DISK", 0, 100, 100);
    }
    recorder.EndDoc();
    const QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("old.pdf"));
    {
        QFile old(fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    // A file size limit stands for a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string message;
    try {
        WritePdf(recorder, fileName);
    } catch (const EPrintError& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedSignal);

    EXPECT_EQ(message, "Unable to write to " + fileName.toStdString());
    QFile old(fileName);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
