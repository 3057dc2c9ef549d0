#include "files/LayoutFile.h"

#include <cstdint>

#include "files/FileError.h"
#include "files/IniFile.h"

namespace {

constexpr const char* kLayoutSection = "Txm";
constexpr const char* kFontSection = "TextFont";

// The 8-bit flag keeps every stored value's meaning: zero is regular, any
// other value bold, also one that 8 bits cannot hold.
std::uint8_t BoldFlag(std::int32_t stored) {
    if (stored >= 0 && stored <= 255) return static_cast<std::uint8_t>(stored);
    return 1;
}

}  // namespace

void ReadLayout(const std::string& fileName, TTxm& txm) {
    const IniFile ini(fileName);
    if (ini.Unreadable()) throw CannotOpenFile(fileName);
    ReadLayoutKeys(ini, txm);
}

void ReadLayoutKeys(const IniFile& ini, TTxm& txm) {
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
    txm.LeftChar = ini.ReadString(kLayoutSection, "LeftChar", defaults.LeftChar);
    txm.RightChar = ini.ReadString(kLayoutSection, "RightChar", defaults.RightChar);

    // Older files hold one decoration for both sides.
    const std::string showChar = ini.ReadString(kLayoutSection, "ShowChar", "");
    if (!showChar.empty()) {
        if (txm.LeftChar.empty()) txm.LeftChar = showChar;
        if (txm.RightChar.empty()) txm.RightChar = showChar;
    }

    txm.FontName = ini.ReadString(kFontSection, "Name", defaults.FontName);
    txm.FontSize = ini.ReadInteger(kFontSection, "Size", defaults.FontSize);
    txm.Bold = BoldFlag(ini.ReadInteger(kFontSection, "Bold", defaults.Bold));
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
    ini.SetString(kFontSection, "Name", txm.FontName);
    ini.SetInteger(kFontSection, "Size", txm.FontSize);
    ini.SetInteger(kFontSection, "Bold", txm.Bold);
}
