#include "files/AppState.h"

#include "files/IniFile.h"
#include "files/LayoutFile.h"
#include "text/IntegerText.h"
#include "text/PlainText.h"

namespace {

constexpr const char* kInputSection = "Input";
constexpr const char* kSetupSection = "Setup";

std::int32_t FieldOrPrevious(const std::string& text, std::int32_t previous) {
    const std::string trimmed = TrimBlanks(text);
    if (trimmed.empty()) return previous;
    return IntegerOrThrow(trimmed);
}

}  // namespace

void ReadAppState(const std::string& fileName, TTxm& txm, TAppState& state) {
    const IniFile ini(fileName);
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
    ini.Save();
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
