#pragma once

#include <QWidget>

#include "app/window/SheetCatalogue.h"
#include "layout/PageMetrics.h"
#include "layout/Txm.h"

class QCheckBox;
class QComboBox;
class QCompleter;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStringListModel;

// The layout tool panel: the fields of the layout record in the two group
// boxes "打印区块" and "条码样式". The fields and the record meet only in
// SettingsToFields and FieldsToSettings; typing changes nothing else.
class TLayoutPanel : public QWidget {
    Q_OBJECT
public:
    explicit TLayoutPanel(QWidget* parent = nullptr);

    void SetFontNames(const QStringList& families);
    void SettingsToFields(const TTxm& txm);
    // Leaves DataFile and TextJJ, which have no field, as they are.
    void FieldsToSettings(TTxm& txm) const;

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QLineEdit* Edit_TxmW;
    QLineEdit* Edit_TxmW1;
    QLineEdit* Edit_TxmW2;
    QLineEdit* Edit_Cols;
    QLineEdit* Edit_TxmH;
    QLineEdit* Edit_TxmH1;
    QLineEdit* Edit_TxmH2;
    QLineEdit* Edit_Rows;
    QComboBox* ComboBox_TxmType;
    QLineEdit* Edit_TxmModul;
    QLineEdit* Edit_TxmHeight;
    QLineEdit* Edit_TxmSl;
    // Options of QR Code and Data Matrix, open only while that type is chosen.
    QComboBox* ComboBox_QRLevel;
    QComboBox* ComboBox_DMShape;
    QComboBox* ComboBox_FontName;
    QLineEdit* Edit_FontSize;
    QCheckBox* CheckBox_FontBold;
    QLineEdit* Edit_LeftChar;
    QLineEdit* Edit_RightChar;

    // The label sheet, the start position and the per-line quantity switch.
    QComboBox* ComboBox_Sheet;  // 自定义 first, then the known sheets
    // The sheets matching what is typed into the sheet box.
    QCompleter* Finder_Sheet;
    // Beside the module: the module drawn, when the barcode does not take the
    // one typed.
    QLabel* Label_ModuleDrawn;
    QLabel* Label_SheetLost;  // which row or column of the sheet cannot be printed
    QLineEdit* Edit_Start;
    QCheckBox* CheckBox_Quantity;

    // The printer's dot grid; a chosen sheet fills its fields again.
    void SetPageMetrics(const TPageMetrics& metrics);
    std::int32_t StartPosition() const;
    void SetStartPosition(std::int32_t position);
    // The module the barcode draws with now, shown when the field's is one
    // it does not take.
    void SetDrawnModule(int module);
    // Whether the module and bar height are the user's own: typed, or read
    // from a layout other than the program's defaults. A proposal put in
    // (SetProposedSymbol) is not.
    bool SymbolSetByUser() const { return FSymbolOwn; }
    void SetProposedSymbol(std::int32_t module, std::int32_t height);
    // The sheet in force, or nullptr for 自定义.
    const TLabelSheet* ChosenSheet() const;
    // Reads the label templates again and keeps the sheet in force.
    void ReloadSheets();
    // Makes the sheet the layout names the one in force; an unknown one is
    // 自定义.
    void SelectSheet(const TTxm& txm);

signals:
    // Enter in one of the tinted length fields: the field wants the unit
    // conversion at the horizontal or the vertical resolution.
    void UnitConversionRequested(QLineEdit* field, Qt::Orientation direction);
    // The user chose a sheet printed on this paper ("A4" or "Letter").
    void SheetPaperChosen(const QString& paper);
    // The user chose a sheet: ChosenSheet() is it.
    void SheetChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableSymbolOptions();
    enum class Tint { None, Width, Height };
    QLineEdit* AddEdit(QHBoxLayout* row, const char* name, const char* label, const char* hint,
                       int width, Tint tint);
    QComboBox* AddCombo(QHBoxLayout* row, const char* name, const char* label, const char* hint);
    // Each numeric field takes only what the layout can compose.
    void LimitFields();
    void ShowDrawnModule();
    int FDrawnModule = 2;
    QHBoxLayout* CreateSheetRow();
    // Fills the sheet's fields when a sheet is chosen; says what is lost.
    void FillSheetFields();
    void FillSheetItems();
    void CreateSheetFinder();
    void ShowSheetInForce();
    // Makes the box's item the sheet in force, as the user's choice.
    void ChooseSheet(int index);

    SheetCatalogue FSheets;
    QStringListModel* FFinderModel = nullptr;
    std::vector<int> FShownSheets;  // what the finder lists, by catalogue index

    TPageMetrics FMetrics;
    bool FSymbolOwn = false;

    void ShowFontName(const QString& stored);

    // A stored font name that no item spells, and the item shown for it.
    QString FStoredFontName;
    int FStoredFontShownAt = -1;
};
