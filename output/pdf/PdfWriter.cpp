#include "output/pdf/PdfWriter.h"

#include <QCoreApplication>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FileReplacement.h"
#include "output/pdf/PdfFileBuilder.h"
#include "output/pdf/PdfPageThread.h"
#include "output/pdf/PdfSyntax.h"
#include "translations/MessageText.h"

namespace {

EOutputFileError FileError(MessageKind kind, const std::string& name, int systemError) {
    TMessage message{kind, {name}};
    const QString text = TranslatedMessage(message);
    return EOutputFileError(text, std::move(message), systemError);
}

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

struct PdfWriter::TFile {
    // A full disk is told at once, not after every page has been written
    // into nothing.
    explicit TFile(const std::string& name)
        : Name(name), Output(name), Builder([this](std::string_view bytes) {
              Output.Write(bytes);
              if (Output.Failed())
                  throw FileError(MessageKind::UnableToWrite, Name, Output.Error());
          }) {}

    std::string Name;
    FileReplacement Output;
    PdfFileBuilder Builder;
    int Catalog = Builder.Reserve();
    int PageTree = Builder.Reserve();
    int Resources = Builder.Reserve();
    int Info = Builder.Reserve();
    // Made at the first page, and stopped before the builder.
    std::optional<PdfPageThread> Pages;
};

PdfWriter::PdfWriter(const QString& fileName)
    : FFile(std::make_unique<TFile>(fileName.toStdString())) {
    if (!FFile->Output.IsOpen())
        throw FileError(MessageKind::CannotCreateFile, FFile->Name, FFile->Output.Error());
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::PlaceOnSheet(const TPaperPlacement& paper, const TDotShift& shift) {
    FPaper = paper;
    FShift = shift;
}

void PdfWriter::StartDocument(const TPageMetrics& metrics) {
    FMetrics = metrics;
}

void PdfWriter::WritePage(const RecordedPage& page) {
    AddPage(RecordedPage(page));
}

void PdfWriter::AddPage(RecordedPage&& page) {
    if (!FFile) throw std::logic_error("the PDF file is finished");
    TFile& file = *FFile;
    if (!file.Pages) {
        if (FMetrics.PageWidth < 1 || FMetrics.PageHeight < 1 || FMetrics.ResolutionX < 1 ||
            FMetrics.ResolutionY < 1)
            throw EPrintError(QCoreApplication::translate(
                "Printing", "页面的尺寸或分辨率无效，无法写出 PDF 文件"));
        const TPaperPlacement paper = FPaper.value_or(PageAsPaper(FMetrics));
        PdfPageThread::TPageForm form;
        form.ToDots = DotsToPoints(FMetrics, paper);
        if (!FShift.IsIdentity()) {
            AppendNumber(form.ToDots, FShift.Scale, ScaleDecimals);
            form.ToDots += " 0 0 ";
            AppendNumber(form.ToDots, FShift.Scale, ScaleDecimals);
            form.ToDots.push_back(' ');
            AppendInteger(form.ToDots, FShift.Across);
            form.ToDots.push_back(' ');
            AppendInteger(form.ToDots, FShift.Down);
            form.ToDots += " cm\n";
        }
        form.PageEntries = PageEntries(paper, file.PageTree, file.Resources);
        form.PageWidth = FMetrics.PageWidth;
        form.Resources = file.Resources;
        file.Pages.emplace(file.Builder, std::move(form));
    }
    file.Pages->Add(std::move(page));
}

void PdfWriter::Finish() {
    if (!FFile || !FFile->Pages) return;
    const std::unique_ptr<TFile> done = std::move(FFile);
    TFile& file = *done;
    const std::vector<int> pageObjects = file.Pages->Finish();
    WriteDocumentObjects(file.Builder, pageObjects, file.Catalog, file.PageTree, file.Info, FTitle);
    file.Builder.Finish(file.Catalog, file.Info);
    switch (file.Output.Commit()) {
        case WriteOutcome::Written:
            return;
        case WriteOutcome::CannotCreate:
            throw FileError(MessageKind::CannotCreateFile, file.Name, file.Output.Error());
        case WriteOutcome::CannotWrite:
            throw FileError(MessageKind::UnableToWrite, file.Name, file.Output.Error());
    }
}

void WritePdf(const TDocument& document, const QString& fileName, const TDotShift& shift) {
    WritePdf(document, PageAsPaper(document.PageMetrics()), fileName, shift);
}

void WritePdf(const TDocument& document, const TPaperPlacement& paper, const QString& fileName,
              const TDotShift& shift) {
    if (document.FinishedPages() == 0) return;
    PdfWriter writer(fileName);
    writer.PlaceOnSheet(paper, shift);
    writer.StartDocument(document.PageMetrics());
    writer.setDocumentTitle(document.Title());
    for (int index = 0; index < document.FinishedPages(); ++index)
        writer.WritePage(document.Page(index));
    writer.Finish();
}
