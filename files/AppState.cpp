#include "files/AppState.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "files/IniFile.h"
#include "files/LayoutFile.h"
#include "text/IntegerText.h"
#include "text/PlainText.h"

namespace {

constexpr const char* kInputSection = "Input";
constexpr const char* kSetupSection = "Setup";
constexpr const char* kPrinterResolutionSection = "PrinterResolution";

std::int32_t FieldOrPrevious(const std::string& text, std::int32_t previous) {
    const std::string trimmed = TrimBlanks(text);
    if (trimmed.empty()) return previous;
    return IntegerOrThrow(trimmed);
}

std::string CalibrationSection(const std::string& printerName) {
    return "Printer:" + printerName;
}

std::optional<double> Decimal(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string DecimalText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace

void ReadAppState(const std::string& fileName, TTxm& txm, TAppState& state) {
    IniFile ini(fileName);
    ReadAppState(ini, txm, state);
}

void ReadAppState(IniFile& ini, TTxm& txm, TAppState& state) {
    ReadLayoutKeys(ini, txm);
    const TGeneratorInput inputDefaults;
    txm.DataFile = ini.ReadString("Txm", "DataFile", "");

    TGeneratorInput& input = state.GeneratorInput;
    input.StartTxm = ini.ReadString(kInputSection, "StartTxm", inputDefaults.StartTxm);
    input.StartPos = ini.ReadInteger(kInputSection, "StartPos", inputDefaults.StartPos);
    input.StopPos = ini.ReadInteger(kInputSection, "StopPos", inputDefaults.StopPos);
    input.ChanShengSL = ini.ReadInteger(kInputSection, "ChanShengSL", inputDefaults.ChanShengSL);
    input.ChangeType = ini.ReadInteger(kInputSection, "ChangeType", inputDefaults.ChangeType);

    state.Setup.ShowToolBar = ini.ReadInteger(kSetupSection, "ShowToolBar", 1) != 0;
    state.Setup.ShowGrid = ini.ReadInteger(kSetupSection, "ShowGrid", 1) != 0;
    state.Setup.ShowTxm = ini.ReadInteger(kSetupSection, "ShowTxm", 1) != 0;
    state.Setup.PerLineQuantity = ini.ReadInteger(kSetupSection, "PerLineQuantity", 0) != 0;
    state.Setup.PrintOutlines = ini.ReadInteger(kSetupSection, "PrintOutlines", 0) != 0;
    state.StartPosition = std::max(1, ini.ReadInteger(kSetupSection, "StartPosition", 1));
}

void WriteAppState(const std::string& fileName, const TTxm& txm, const TAppState& state) {
    IniFile ini(fileName);
    SetLayoutKeys(ini, txm);
    ini.SetString("Txm", "DataFile", txm.DataFile);

    const TGeneratorInput& input = state.GeneratorInput;
    ini.SetString(kInputSection, "StartTxm", input.StartTxm);
    ini.SetInteger(kInputSection, "StartPos", input.StartPos);
    ini.SetInteger(kInputSection, "StopPos", input.StopPos);
    ini.SetInteger(kInputSection, "ChangeType", input.ChangeType);
    ini.SetInteger(kInputSection, "ChanShengSL", input.ChanShengSL);

    ini.SetInteger(kSetupSection, "ShowToolBar", state.Setup.ShowToolBar ? 1 : 0);
    ini.SetInteger(kSetupSection, "ShowGrid", state.Setup.ShowGrid ? 1 : 0);
    ini.SetInteger(kSetupSection, "ShowTxm", state.Setup.ShowTxm ? 1 : 0);
    ini.SetInteger(kSetupSection, "PerLineQuantity", state.Setup.PerLineQuantity ? 1 : 0);
    ini.SetInteger(kSetupSection, "StartPosition", state.StartPosition);
    // The window has no control for it: it is written only once someone
    // turned it on, so that the file keeps what the user put there.
    if (state.Setup.PrintOutlines || ini.HasKey(kSetupSection, "PrintOutlines"))
        ini.SetInteger(kSetupSection, "PrintOutlines", state.Setup.PrintOutlines ? 1 : 0);
    ini.Save();
}

std::string ReadPrinterResolution(const std::string& fileName, const std::string& printer) {
    return ReadPrinterResolution(IniFile(fileName), printer);
}

std::string ReadPrinterResolution(const IniFile& ini, const std::string& printer) {
    return ini.ReadString(kPrinterResolutionSection, printer, "");
}

void WritePrinterResolution(const std::string& fileName, const std::string& printer,
                            const std::string& resolution) {
    IniFile(fileName).WriteString(kPrinterResolutionSection, printer, resolution);
}

int RuleIndexOfChangeType(std::int32_t changeType) {
    if (changeType < 1) return -1;
    if (changeType > 3) return 2;
    return changeType - 1;
}

TGeneratorInput GeneratorInputFromFields(const TGeneratorInput& previous,
                                         const GeneratorFieldTexts& fields) {
    TGeneratorInput input = previous;
    input.StartTxm = fields.startCode;
    input.StartPos = FieldOrPrevious(fields.startPos, previous.StartPos);
    input.StopPos = FieldOrPrevious(fields.stopPos, previous.StopPos);
    input.ChanShengSL = FieldOrPrevious(fields.quantity, previous.ChanShengSL);
    input.ChangeType = RuleOfSelection(fields.selectedRule);
    return input;
}

TCalibration ReadCalibration(const std::string& fileName, const std::string& printerName) {
    return ReadCalibration(IniFile(fileName), printerName);
}

TCalibration ReadCalibration(const IniFile& ini, const std::string& printerName) {
    const std::string section = CalibrationSection(printerName);
    TCalibration calibration;
    const auto read = [&](const char* key, double& value) {
        if (const auto number = Decimal(ini.ReadString(section, key, ""))) value = *number;
    };
    read("ShiftAcross", calibration.AcrossMm);
    read("ShiftDown", calibration.DownMm);
    read("Scale", calibration.ScalePercent);
    return IsValidCalibration(calibration) ? calibration : TCalibration{};
}

void WriteCalibration(const std::string& fileName, const std::string& printerName,
                      const TCalibration& calibration) {
    IniFile ini(fileName);
    const std::string section = CalibrationSection(printerName);
    ini.WriteString(section, "ShiftAcross", DecimalText(calibration.AcrossMm));
    ini.WriteString(section, "ShiftDown", DecimalText(calibration.DownMm));
    ini.WriteString(section, "Scale", DecimalText(calibration.ScalePercent));
}
