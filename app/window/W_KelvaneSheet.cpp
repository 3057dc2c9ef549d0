#include <QCheckBox>
#include <QPlainTextEdit>
#include <cstdlib>

#include "app/window/Dialogs.h"
#include "app/window/LayoutPanel.h"
#include "app/window/W_Kelvane.h"
#include "files/ListFile.h"
#include "files/SheetTemplateFile.h"
#include "layout/ChosenSheet.h"
#include "layout/ListEntries.h"
#include "layout/SheetTemplate.h"
#include "layout/SymbolProposal.h"
#include "output/page/PageRecorder.h"

// What a chosen sheet brings besides its grid: a symbol that fills its
// labels. And the label sheets of the user's own: the block grid saved as a
// gLabels template, which then stands in the sheet box beside the others.

namespace {

class DiscardedPages : public PageOutput {
public:
    void StartDocument(const TPageMetrics&) override {}
    void setDocumentTitle(const QString&) override {}
    void AddPage(RecordedPage&&) override {}
};

// The line under the bars, as tall as composition will measure it.
std::int32_t CaptionHeight(const TTxm& txm, const TPageMetrics& metrics, const std::string& code) {
    DiscardedPages discarded;
    PageRecorder recorder(discarded);
    recorder.setPageMetrics(metrics);
    recorder.BeginDoc();
    Canvas& canvas = recorder.canvas();
    canvas.Font.Size = txm.FontSize;
    if (!txm.FontName.empty()) canvas.Font.Name = txm.FontName;
    canvas.Font.Bold = txm.Bold != 0;
    const std::int32_t height = canvas.TextHeight(code);
    recorder.EndDoc();
    return height;
}

// The longest code of the list; a line whose quantity cannot be read counts
// as it is.
std::string LongestCode(const std::vector<std::string>& lines, bool perLineQuantity) {
    std::string longest;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string_view code = lines[index];
        try {
            code = ListEntry(lines[index], index, perLineQuantity).Text;
        } catch (const EMessageError&) {
        }
        if (code.size() > longest.size()) longest = code;
    }
    return longest;
}

}  // namespace

// Module and bar height that fill the sheet's labels with the longest code of
// the list. They replace the user's own only when the user agrees; the
// program's defaults and an earlier proposal give way at once.
void TWin_Kelvane::ProposeSheetSymbol() {
    const TLabelSheet* sheet = Panel_Tool->ChosenSheet();
    if (sheet == nullptr) return;
    const std::vector<std::string> lines = ListLines(ListBox_Txm->toPlainText().toStdString());
    if (lines.empty()) return;
    TTxm txm = FTxm;
    Panel_Tool->FieldsToSettings(txm);
    const std::string code = LongestCode(lines, Panel_Tool->CheckBox_Quantity->isChecked());
    // The layout's dots are those of the resolution it records, if any:
    // composition turns them into the printer's at the same size.
    const std::int32_t across = txm.Resolution > 0 ? txm.Resolution : FPageMetrics.ResolutionX;
    const std::int32_t down = txm.Resolution > 0 ? txm.Resolution : FPageMetrics.ResolutionY;
    TPageMetrics measured = FPageMetrics;
    measured.ResolutionX = across;
    measured.ResolutionY = down;
    const TSymbolRoom room{.LabelWidth = sheet->Width,
                           .LabelHeight = sheet->Height,
                           .DotsPerInchX = across,
                           .DotsPerInchY = down,
                           .TextHeight = CaptionHeight(txm, measured, code),
                           .TextGap = txm.TextJJ,
                           .Copies = std::max(1, txm.Num),
                           .QRLevel = txm.QRLevel,
                           .DMRectangular = txm.DMRectangular};
    const TSymbolProposal proposal = ProposeSymbol(room, txm.Type, code);
    if (!proposal.Fits) return;
    if (proposal.Module == txm.Module && proposal.Height == txm.Height) return;
    if (Panel_Tool->SymbolSetByUser() &&
        !Dialogs.UseProposedSymbol(this, proposal.Module, proposal.Height))
        return;
    Panel_Tool->SetProposedSymbol(proposal.Module, proposal.Height);
}

void TWin_Kelvane::RenewProposedSymbol() {
    if (Panel_Tool->ChosenSheet() == nullptr || Panel_Tool->SymbolSetByUser()) return;
    ProposeSheetSymbol();
}

void TWin_Kelvane::Action_SaveSheetExecute() {
    Panel_Tool->FieldsToSettings(FTxm);
    // Not the chosen sheet's names: a template of the user's own under a
    // maker's part number would stand in for the maker's sheet everywhere.
    SheetNames names;
    if (!Dialogs.AskSheetNames(this, names)) return;
    if (names.Brand.isEmpty() || names.Part.isEmpty()) {
        Dialogs.ShowError(this, tr("请输入标签纸的品牌和型号"));
        return;
    }
    const TLabelSheet sheet = SheetOfLayout(
        FTxm, FPageMetrics,
        {names.Brand.toStdString(), names.Part.toStdString(), names.Description.toStdString()});
    const std::string folder =
        UserTemplateFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (folder.empty()) {
        Dialogs.ShowError(this, tr("找不到保存标签纸模板的文件夹：请设置 HOME 或 XDG_CONFIG_HOME"));
        return;
    }
    std::string path;
    if (SaveSheetTemplate(sheet, folder, false, path) == SheetSaveOutcome::Exists) {
        if (!Dialogs.ReplaceSheetFile(this, QString::fromStdString(path))) return;
        if (SaveSheetTemplate(sheet, folder, true, path) != SheetSaveOutcome::Saved) return;
    }
    Panel_Tool->ReloadSheets();
    TTxm named = FTxm;
    NameSheet(named, sheet);
    Panel_Tool->SelectSheet(named);
    Panel_Tool->FieldsToSettings(FTxm);
}
