#include "output/pdf/PdfOutput.h"

#include <QCoreApplication>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/WholeFile.h"
#include "output/page/PageReplay.h"
#include "output/page/TextShaper.h"
#include "output/pdf/PdfFileBuilder.h"
#include "output/pdf/PdfGlyphFonts.h"
#include "output/pdf/PdfPageSurface.h"
#include "output/pdf/PdfSyntax.h"
#include "translations/MessageText.h"

namespace {

constexpr double PointsPerInch = 72;
// Enough digits that a dot edge lands on the same device pixel as the dot
// count says, on any page a printer has.
constexpr int ScaleDecimals = 10;

std::string ReferenceList(const std::vector<int>& objects) {
    std::string out;
    for (const int object : objects) {
        AppendInteger(out, object);
        out += " 0 R ";
    }
    return out;
}

// The content stream's first lines: from points, y growing upwards from the
// bottom left of the sheet, to printer dots, y growing downwards from the
// page's top left corner on the sheet.
std::string DotsToPoints(const TPageMetrics& metrics, const TPaperPlacement& paper) {
    const double dotWidth = PointsPerInch / metrics.ResolutionX;
    const double dotHeight = PointsPerInch / metrics.ResolutionY;
    std::string out = "q\n";
    AppendNumber(out, dotWidth, ScaleDecimals);
    out += " 0 0 ";
    AppendNumber(out, -dotHeight, ScaleDecimals);
    out.push_back(' ');
    AppendNumber(out, paper.OffsetX * dotWidth, ScaleDecimals);
    out.push_back(' ');
    AppendNumber(out, paper.PaperHeight - paper.OffsetY * dotHeight, ScaleDecimals);
    out += " cm\n";
    return out;
}

// What every page object says but its contents: a page the size of the sheet.
std::string PageEntries(const TPaperPlacement& paper, int pageTree, int resources) {
    std::string out = "/Type /Page /Parent ";
    AppendInteger(out, pageTree);
    out += " 0 R /MediaBox [0 0 ";
    AppendNumber(out, paper.PaperWidth, ScaleDecimals);
    out.push_back(' ');
    AppendNumber(out, paper.PaperHeight, ScaleDecimals);
    out += "] /Resources ";
    AppendInteger(out, resources);
    out += " 0 R /Contents ";
    return out;
}

void WriteDocumentObjects(PdfFileBuilder& file, const std::vector<int>& pageObjects, int catalog,
                          int pageTree, int info, const QString& title) {
    std::string tree = "<< /Type /Pages /Kids [" + ReferenceList(pageObjects) + "] /Count ";
    AppendInteger(tree, static_cast<long long>(pageObjects.size()));
    file.WriteObject(pageTree, tree + " >>");
    std::string root = "<< /Type /Catalog /Pages ";
    AppendInteger(root, pageTree);
    // Scaled to fit, the dots would no longer be the printer's.
    file.WriteObject(catalog, root + " 0 R /ViewerPreferences << /PrintScaling /None >> >>");
    std::string about = "<< /Title ";
    AppendTextString(about, title.toStdU16String());
    about += " /Creator ";
    AppendTextString(about, u"Tarrowby");
    about += " /Producer ";
    AppendTextString(about, u"Tarrowby");
    file.WriteObject(info, about + " >>");
}

}  // namespace

std::unique_ptr<FileReplacement> OpenPdfFile(const QString& fileName) {
    const std::string name = fileName.toStdString();
    auto output = std::make_unique<FileReplacement>(name);
    if (!output->IsOpen())
        throw EPrintError(TranslatedMessage(TMessage{MessageKind::CannotCreateFile, {name}}));
    return output;
}

void WritePdf(const PageRecorder& pages, const QString& fileName, const TDotShift& shift) {
    WritePdf(pages, PageAsPaper(pages.PageMetrics()), fileName, shift);
}

void WritePdf(const PageRecorder& pages, const TPaperPlacement& paper, const QString& fileName,
              const TDotShift& shift) {
    if (pages.PageCount() == 0) return;
    WritePdf(pages, paper, *OpenPdfFile(fileName), fileName, shift);
}

void WritePdf(const PageRecorder& pages, const TPaperPlacement& paper, FileReplacement& output,
              const QString& fileName, const TDotShift& shift) {
    if (pages.PageCount() == 0) return;
    const TPageMetrics& metrics = pages.PageMetrics();
    if (metrics.PageWidth < 1 || metrics.PageHeight < 1 || metrics.ResolutionX < 1 ||
        metrics.ResolutionY < 1)
        throw EPrintError(
            QCoreApplication::translate("Printing", "页面的尺寸或分辨率无效，无法写出 PDF 文件"));

    const std::string name = fileName.toStdString();
    // A full disk is told at once, not after every page has been written
    // into nothing.
    PdfFileBuilder file([&](std::string_view bytes) {
        output.Write(bytes);
        if (output.Failed())
            throw EPrintError(TranslatedMessage(TMessage{MessageKind::UnableToWrite, {name}}));
    });
    const int catalog = file.Reserve();
    const int pageTree = file.Reserve();
    const int resources = file.Reserve();
    const int info = file.Reserve();

    std::string toDots = DotsToPoints(metrics, paper);
    if (!shift.IsIdentity()) {
        AppendNumber(toDots, shift.Scale, ScaleDecimals);
        toDots += " 0 0 ";
        AppendNumber(toDots, shift.Scale, ScaleDecimals);
        toDots.push_back(' ');
        AppendInteger(toDots, shift.Across);
        toDots.push_back(' ');
        AppendInteger(toDots, shift.Down);
        toDots += " cm\n";
    }
    const std::string pageEntries = PageEntries(paper, pageTree, resources);

    TextShaper shaper;
    PdfGlyphFonts fonts(shaper, file);
    std::vector<int> pageObjects;
    std::string content;
    for (int index = 0; index < pages.PageCount(); ++index) {
        content = toDots;
        {
            PdfPageSurface surface(content, shaper, fonts, metrics.PageWidth);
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

    file.WriteObject(resources, "<< /Font << " + fonts.WriteFonts() + ">> >>");
    WriteDocumentObjects(file, pageObjects, catalog, pageTree, info, pages.Title());
    file.Finish(catalog, info);
    switch (output.Commit()) {
        case WriteOutcome::Written:
            return;
        case WriteOutcome::CannotCreate:
            throw EPrintError(TranslatedMessage(TMessage{MessageKind::CannotCreateFile, {name}}));
        case WriteOutcome::CannotWrite:
            throw EPrintError(TranslatedMessage(TMessage{MessageKind::UnableToWrite, {name}}));
    }
}
