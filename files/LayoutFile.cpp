#include "files/LayoutFile.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "files/FileError.h"
#include "files/IniFile.h"
#include "text/PlainText.h"

namespace {

constexpr const char* kLayoutSection = "Txm";
constexpr const char* kFontSection = "TextFont";

// The 8-bit flag keeps every stored value's meaning: zero is regular, any
// other value bold, also one that 8 bits cannot hold.
std::uint8_t BoldFlag(std::int32_t stored) {
    if (stored >= 0 && stored <= 255) return static_cast<std::uint8_t>(stored);
    return 1;
}

// QR Code's error correction level is stored as its letter, Data Matrix's
// shape as a word; anything else reads as the default.
constexpr std::array<const char*, 4> kQRLevelLetters = {"L", "M", "Q", "H"};
constexpr const char* kRectangular = "Rectangular";
constexpr const char* kSquare = "Square";

TQRLevel QRLevelFromText(std::string_view text, TQRLevel defaultValue) {
    for (std::size_t level = 0; level < kQRLevelLetters.size(); ++level)
        if (SameTextIgnoringCase(text, kQRLevelLetters[level])) return static_cast<TQRLevel>(level);
    return defaultValue;
}

const char* QRLevelLetter(TQRLevel level) {
    return level < kQRLevelLetters.size() ? kQRLevelLetters[level] : kQRLevelLetters[qrLevelM];
}

// Keys that older files do not have are written only when they hold
// something else than their default, or are in the file already: a file
// saved unchanged stays as it was, byte for byte.
void SetUnlessDefault(IniFile& ini, const char* key, const std::string& value,
                      const std::string& defaultValue) {
    if (value != defaultValue || ini.HasKey(kLayoutSection, key))
        ini.SetString(kLayoutSection, key, value);
}

// The table and caption keys are written only when used, or when the file
// holds them already.
constexpr std::array<const char*, 3> kAlignNames = {"Centre", "Left", "Right"};

TCaptionAlign AlignFromText(std::string_view text) {
    for (std::size_t i = 0; i < kAlignNames.size(); ++i)
        if (SameTextIgnoringCase(text, kAlignNames[i])) return static_cast<TCaptionAlign>(i);
    return TCaptionAlign::Centre;
}

std::string CaptionKey(std::size_t index, const char* part) {
    return "Caption" + std::to_string(index + 1) + part;
}

void ReadTableKeys(IniFile& ini, TTxm& txm) {
    const TTxm defaults;
    txm.Table = ini.ReadString(kLayoutSection, "Table", defaults.Table);
    txm.TableHeader = ini.ReadInteger(kLayoutSection, "TableHeader", defaults.TableHeader) != 0;
    txm.CodeColumn = ini.ReadString(kLayoutSection, "CodeColumn", defaults.CodeColumn);
    txm.QuantityColumn = ini.ReadString(kLayoutSection, "QuantityColumn", defaults.QuantityColumn);
    for (std::size_t i = 0; i < CaptionLineCount; ++i) {
        TCaptionLine& caption = txm.Captions[i];
        const TCaptionLine& standard = defaults.Captions[i];
        caption.Template = ini.ReadString(kLayoutSection, CaptionKey(i, ""), standard.Template);
        caption.Above = SameTextIgnoringCase(
            ini.ReadString(kLayoutSection, CaptionKey(i, "Place"), ""), "Above");
        caption.FontSize =
            ini.ReadInteger(kLayoutSection, CaptionKey(i, "Size"), standard.FontSize);
        caption.Bold = ini.ReadInteger(kLayoutSection, CaptionKey(i, "Bold"), standard.Bold) != 0;
        caption.Align = AlignFromText(ini.ReadString(kLayoutSection, CaptionKey(i, "Align"), ""));
    }
}

void SetTableKeys(IniFile& ini, const TTxm& txm) {
    const TTxm defaults;
    SetUnlessDefault(ini, "Table", txm.Table, defaults.Table);
    SetUnlessDefault(ini, "TableHeader", std::to_string(int{txm.TableHeader}),
                     std::to_string(int{defaults.TableHeader}));
    SetUnlessDefault(ini, "CodeColumn", txm.CodeColumn, defaults.CodeColumn);
    SetUnlessDefault(ini, "QuantityColumn", txm.QuantityColumn, defaults.QuantityColumn);
    for (std::size_t i = 0; i < CaptionLineCount; ++i) {
        const TCaptionLine& caption = txm.Captions[i];
        const TCaptionLine& standard = defaults.Captions[i];
        SetUnlessDefault(ini, CaptionKey(i, "").c_str(), caption.Template, standard.Template);
        SetUnlessDefault(ini, CaptionKey(i, "Place").c_str(), caption.Above ? "Above" : "Below",
                         standard.Above ? "Above" : "Below");
        SetUnlessDefault(ini, CaptionKey(i, "Size").c_str(), std::to_string(caption.FontSize),
                         std::to_string(standard.FontSize));
        SetUnlessDefault(ini, CaptionKey(i, "Bold").c_str(), std::to_string(int{caption.Bold}),
                         std::to_string(int{standard.Bold}));
        SetUnlessDefault(ini, CaptionKey(i, "Align").c_str(),
                         kAlignNames[static_cast<std::size_t>(caption.Align)],
                         kAlignNames[static_cast<std::size_t>(standard.Align)]);
    }
}

}  // namespace

void ReadLayout(const std::string& fileName, TTxm& txm) {
    IniFile ini(fileName);
    if (ini.Unreadable()) throw CannotOpenFile(fileName);
    ReadLayoutKeys(ini, txm);
}

void ReadLayoutKeys(IniFile& ini, TTxm& txm) {
    const TTxm defaults;
    auto readInteger = [&](const char* key, std::int32_t defaultValue) {
        return ini.ReadInteger(kLayoutSection, key, defaultValue);
    };
    txm.Height = readInteger("Height", defaults.Height);
    txm.Module = readInteger("Module", defaults.Module);
    txm.W = readInteger("W", defaults.W);
    txm.W1 = readInteger("W1", defaults.W1);
    txm.W2 = readInteger("W2", defaults.W2);
    txm.H = readInteger("H", defaults.H);
    txm.H1 = readInteger("H1", defaults.H1);
    txm.H2 = readInteger("H2", defaults.H2);
    txm.Type = IndexToSymbology(readInteger("Type", defaults.Type));
    txm.TextJJ = readInteger("TextJJ", defaults.TextJJ);
    txm.Rows = readInteger("Rows", defaults.Rows);
    txm.Cols = readInteger("Cols", defaults.Cols);
    txm.Num = readInteger("Num", defaults.Num);
    txm.LeftChar = ini.TakeString(kLayoutSection, "LeftChar", defaults.LeftChar);
    txm.RightChar = ini.TakeString(kLayoutSection, "RightChar", defaults.RightChar);

    // Older files hold one decoration for both sides.
    std::string showChar = ini.TakeString(kLayoutSection, "ShowChar", "");
    if (!showChar.empty()) {
        if (txm.LeftChar.empty()) txm.LeftChar = showChar;
        if (txm.RightChar.empty()) txm.RightChar = std::move(showChar);
    }

    txm.QRLevel = QRLevelFromText(ini.ReadString(kLayoutSection, "QRLevel", ""), defaults.QRLevel);
    txm.DMRectangular =
        SameTextIgnoringCase(ini.ReadString(kLayoutSection, "DMShape", ""), kRectangular);
    txm.Sheet = ini.ReadString(kLayoutSection, "Sheet", defaults.Sheet);
    txm.SheetBrand = ini.ReadString(kLayoutSection, "SheetBrand", defaults.SheetBrand);
    txm.SheetPart = ini.ReadString(kLayoutSection, "SheetPart", defaults.SheetPart);
    // A resolution no printer has means the dots were never tied to one.
    const std::int32_t resolution = readInteger("Resolution", defaults.Resolution);
    txm.Resolution = resolution > 0 ? resolution : 0;

    txm.FontName = ini.ReadString(kFontSection, "Name", defaults.FontName);
    txm.FontSize = ini.ReadInteger(kFontSection, "Size", defaults.FontSize);
    txm.Bold = BoldFlag(ini.ReadInteger(kFontSection, "Bold", defaults.Bold));
    ReadTableKeys(ini, txm);
}

void WriteLayout(const std::string& fileName, const TTxm& txm) {
    IniFile ini(fileName);
    SetLayoutKeys(ini, txm);
    ini.Save();
}

void SetLayoutKeys(IniFile& ini, const TTxm& txm) {
    ini.SetInteger(kLayoutSection, "Height", txm.Height);
    ini.SetInteger(kLayoutSection, "Module", txm.Module);
    ini.SetInteger(kLayoutSection, "W", txm.W);
    ini.SetInteger(kLayoutSection, "W1", txm.W1);
    ini.SetInteger(kLayoutSection, "W2", txm.W2);
    ini.SetInteger(kLayoutSection, "H", txm.H);
    ini.SetInteger(kLayoutSection, "H1", txm.H1);
    ini.SetInteger(kLayoutSection, "H2", txm.H2);
    ini.SetInteger(kLayoutSection, "Type", txm.Type);
    ini.SetInteger(kLayoutSection, "TextJJ", txm.TextJJ);
    ini.SetInteger(kLayoutSection, "Rows", txm.Rows);
    ini.SetInteger(kLayoutSection, "Cols", txm.Cols);
    ini.SetString(kLayoutSection, "LeftChar", txm.LeftChar);
    ini.SetString(kLayoutSection, "RightChar", txm.RightChar);
    ini.SetString(kLayoutSection, "ShowChar", "");
    ini.SetInteger(kLayoutSection, "Num", txm.Num);
    const TTxm defaults;
    SetUnlessDefault(ini, "QRLevel", QRLevelLetter(txm.QRLevel), QRLevelLetter(defaults.QRLevel));
    SetUnlessDefault(ini, "DMShape", txm.DMRectangular ? kRectangular : kSquare,
                     defaults.DMRectangular ? kRectangular : kSquare);
    // Written only for a sheet, or to forget one: a file without sheets keeps
    // the keys it always had.
    if (!txm.Sheet.empty() || ini.HasKey(kLayoutSection, "Sheet"))
        ini.SetString(kLayoutSection, "Sheet", txm.Sheet);
    SetUnlessDefault(ini, "SheetBrand", txm.SheetBrand, defaults.SheetBrand);
    SetUnlessDefault(ini, "SheetPart", txm.SheetPart, defaults.SheetPart);
    if (txm.Resolution > 0 || ini.HasKey(kLayoutSection, "Resolution"))
        ini.SetInteger(kLayoutSection, "Resolution", txm.Resolution);
    SetTableKeys(ini, txm);
    ini.SetString(kFontSection, "Name", txm.FontName);
    ini.SetInteger(kFontSection, "Size", txm.FontSize);
    ini.SetInteger(kFontSection, "Bold", txm.Bold);
}
