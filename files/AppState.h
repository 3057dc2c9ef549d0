#pragma once

#include <cstdint>
#include <string>

#include "generator/GeneratorFields.h"
#include "layout/Calibration.h"
#include "layout/Txm.h"
#include "text/Export.h"

class IniFile;

// The generator's inputs, remembered from one run to the next.
struct TGeneratorInput {
    std::string StartTxm;
    std::int32_t StartPos = 0;
    std::int32_t StopPos = 0;
    std::int32_t ChanShengSL = 100;
    std::int32_t ChangeType = 1;  // 1 increase, 2 decrease, 3 unchanged, 0 none selected
};

// Which panels and switches of the main window are on.
struct TSetupSwitches {
    bool ShowToolBar = true;
    bool ShowGrid = true;
    bool ShowTxm = true;
    bool PerLineQuantity = false;  // list lines "CODE<TAB>N" print N copies
    // With a label sheet chosen, the grid's outlines reach the paper only
    // when this is on (key "PrintOutlines"); they are a screen aid otherwise.
    bool PrintOutlines = false;
};

// What APP.INI holds beyond the layout record (whose DataFile it also holds).
struct TAppState {
    TGeneratorInput GeneratorInput;
    TSetupSwitches Setup;
    // The block of the first page that printing starts at; back to 1 after
    // every print, kept in case the window is closed before.
    std::int32_t StartPosition = 1;
};

// Reads the layout, DataFile, the generator inputs, the switches and the
// start position; a
// missing file or key gives the defaults. A stored switch counts as on when
// it is not 0.
void ReadAppState(const std::string& fileName, TTxm& txm, TAppState& state);
// The same from a file already read, for a caller that reads the printer's
// keys from it too; the decorations are taken out of it (the file can then
// not be saved).
TARROWBY_EXPORT void ReadAppState(IniFile& ini, TTxm& txm, TAppState& state);

// Writes the layout, then DataFile, the generator inputs and the switches
// (as 0 or 1), keeping every other key of the file, in one replacement of
// the whole file. Throws EFileError "Unable to write to <file>" when it
// cannot be saved; the file then stays as it was.
TARROWBY_EXPORT void WriteAppState(const std::string& fileName, const TTxm& txm,
                                   const TAppState& state);

// The resolution chosen for a printer, by the printer's name, in a section
// of its own ("PrinterResolution"); empty when none was chosen.
std::string ReadPrinterResolution(const std::string& fileName, const std::string& printer);
TARROWBY_EXPORT std::string ReadPrinterResolution(const IniFile& ini, const std::string& printer);
// Remembers it, keeping every other key of the file.
TARROWBY_EXPORT void WritePrinterResolution(const std::string& fileName, const std::string& printer,
                                            const std::string& resolution);

// The rule item that a stored ChangeType selects: -1 (none) below 1, the last
// item above 3.
TARROWBY_EXPORT int RuleIndexOfChangeType(std::int32_t changeType);

// The generator's fields taken back into the inputs when the window closes.
// The start code is kept as typed; a position or quantity field whose
// trimmed text is empty keeps the previous value, any other text must be an
// integer (EConvertError otherwise, and nothing is taken).
TARROWBY_EXPORT TGeneratorInput GeneratorInputFromFields(const TGeneratorInput& previous,
                                                         const GeneratorFieldTexts& fields);

// The calibration of one printer, kept in APP.INI in the section
// "Printer:<printer name>" (keys ShiftAcross, ShiftDown in millimetres and
// Scale in per cent). A missing, unreadable or out-of-range value leaves the
// printer uncalibrated.
TARROWBY_EXPORT TCalibration ReadCalibration(const std::string& fileName,
                                             const std::string& printerName);
TCalibration ReadCalibration(const IniFile& ini, const std::string& printerName);
TARROWBY_EXPORT void WriteCalibration(const std::string& fileName, const std::string& printerName,
                                      const TCalibration& calibration);
