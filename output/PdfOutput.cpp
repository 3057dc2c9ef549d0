/*
 * Writes the recorded pages as a PDF, object by object, into a FileReplacement. Each page is
 * replayed into a content string that becomes one stream, under one transformation from printer
 * dots to points. The objects the pages share are numbered first and written last, when the page
 * list and the fonts are complete. Finish has to come before Commit, whose outcome decides whether
 * the caller gets an error.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/WholeFile.h"
#include "output/PageReplay.h"
#include "output/PdfFileBuilder.h"
#include "output/PdfGlyphFonts.h"
#include "output/PdfPageSurface.h"
#include "output/PdfSyntax.h"
#include "output/Printing.h"
#include "output/TextShaper.h"

namespace {

constexpr double PointsPerInch = 72;
// Enough digits that a dot edge lands on the same device pixel as the dot
// count says, on any page a printer has.
constexpr int ScaleDecimals = 10;

// Objects 5 and 7 give "5 0 R 7 0 R "; PDF allows the trailing space before the bracket that
// closes Kids.
std::string ReferenceList(const std::vector<int>& objects) {
    std::string out;
    for (const int object : objects) {
        AppendInteger(out, object);
        out += " 0 R ";
    }
    return out;
}

}  // namespace

void WritePdf(const PageRecorder& pages, const QString& fileName) {
    if (pages.PageCount() == 0) return;
    const TPageMetrics& metrics = pages.PageMetrics();
    // The resolutions are divisors below, so a zero has to be turned away here, before the file is
    // opened.
    if (metrics.PageWidth < 1 || metrics.PageHeight < 1 || metrics.ResolutionX < 1 ||
        metrics.ResolutionY < 1)
        throw EPrintError("页面的尺寸或分辨率无效，无法写出 PDF 文件");

    const std::string name = fileName.toStdString();
    FileReplacement output(name);
    if (!output.IsOpen()) throw EPrintError("Cannot create file " + name);
    // The builder writes through a reference to output, which therefore has to be declared first
    // and outlive it.
    PdfFileBuilder file([&](std::string_view bytes) { output.Write(bytes); });
    // Pages name their parent and resources by number, so the numbers are reserved before those
    // objects can be written.
    const int catalog = file.Reserve();
    const int pageTree = file.Reserve();
    const int resources = file.Reserve();
    const int info = file.Reserve();

    // A dot is 1/ResolutionX inch across and 1/ResolutionY inch down; the
    // page's top left corner is the first dot.
    const double dotWidth = PointsPerInch / metrics.ResolutionX;
    const double dotHeight = PointsPerInch / metrics.ResolutionY;
    const double pageWidth = metrics.PageWidth * dotWidth;
    const double pageHeight = metrics.PageHeight * dotHeight;
    // PDF measures upwards from the bottom left, so the matrix negates y and shifts it by the page
    // height. At 600 dots per inch a dot is 0.12 points: on a page 7000 dots high, 840 points, y =
    // 0 lands at 840 and y = 7000 at 0.
    std::string toDots = "q\n";
    AppendNumber(toDots, dotWidth, ScaleDecimals);
    toDots += " 0 0 ";
    AppendNumber(toDots, -dotHeight, ScaleDecimals);
    toDots += " 0 ";
    AppendNumber(toDots, pageHeight, ScaleDecimals);
    toDots += " cm\n";
    std::string pageEntries = "/Type /Page /Parent ";
    AppendInteger(pageEntries, pageTree);
    pageEntries += " 0 R /MediaBox [0 0 ";
    AppendNumber(pageEntries, pageWidth, ScaleDecimals);
    pageEntries.push_back(' ');
    AppendNumber(pageEntries, pageHeight, ScaleDecimals);
    pageEntries += "] /Resources ";
    AppendInteger(pageEntries, resources);
    pageEntries += " 0 R /Contents ";

    TextShaper shaper;
    PdfGlyphFonts fonts(shaper, file);
    std::vector<int> pageObjects;
    std::string content;
    for (int index = 0; index < pages.PageCount(); ++index) {
        content = toDots;
        {
            PdfPageSurface surface(content, shaper, fonts);
            ReplayPage(pages.Page(index), surface);
        }
        content += "Q\n";
        const int stream = file.Reserve();
        file.WriteStream(stream, "", std::move(content));
        const int page = file.Reserve();
        std::string body = "<< " + pageEntries;
        AppendInteger(body, stream);
        body += " 0 R >>";
        file.WriteObject(page, body);
        pageObjects.push_back(page);
    }

    // The surfaces of all pages share one fonts object, so its dictionary waits until the last
    // page is replayed.
    file.WriteObject(resources, "<< /Font << " + fonts.WriteFonts() + ">> >>");
    std::string tree = "<< /Type /Pages /Kids [" + ReferenceList(pageObjects) + "] /Count ";
    AppendInteger(tree, static_cast<long long>(pageObjects.size()));
    file.WriteObject(pageTree, tree + " >>");
    std::string root = "<< /Type /Catalog /Pages ";
    AppendInteger(root, pageTree);
    file.WriteObject(catalog, root + " 0 R >>");
    std::string about = "<< /Title ";
    AppendTextString(about, pages.Title().toStdU16String());
    about += " /Creator ";
    AppendTextString(about, u"Tarrowby");
    about += " /Producer ";
    AppendTextString(about, u"Tarrowby");
    file.WriteObject(info, about + " >>");

    file.Finish(catalog, info);
    switch (output.Commit()) {
        case WriteOutcome::Written:
            return;
        case WriteOutcome::CannotCreate:
            throw EPrintError("Cannot create file " + name);
        case WriteOutcome::CannotWrite:
            throw EPrintError("Unable to write to " + name);
    }
}
