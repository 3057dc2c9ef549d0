#pragma once

#include <string_view>

#include "barcode/Barcode.h"
#include "barcode/ModuleGrid.h"

// The symbologies that libzint encodes for us, bcCodeQR and upward.
bool IsZintSymbology(TBarcodeType typ);
bool IsTwoDimensional(TBarcodeType typ);

struct TZintOptions {
    TQRLevel QRLevel = qrLevelM;
    bool DMRectangular = false;
};

// Encodes the text with libzint. QR Code, Data Matrix, PDF417 and Aztec take
// the text as UTF-8, with the ECI that says so when it is not plain ASCII;
// the GS1 symbologies take element strings in parentheses, and what libzint
// only warns of is an error for them; an AI newer than libzint's table is
// taken on our own table's word. Throws EBarcodeError (what():
// "TBarcode:<symbology> <libzint's message>", Message(): ZintRefusal) for a
// text the symbology cannot carry.
TModuleGrid EncodeWithZint(TBarcodeType typ, std::string_view text, const TZintOptions& options);

// The program's words for one of libzint's error numbers (ZINT_ERROR_...).
TMessage ZintRefusal(TBarcodeType typ, int zintError);
