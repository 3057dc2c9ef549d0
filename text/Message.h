#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/Export.h"

// Marks a text for the translation tools (they read it as Qt's
// QT_TRANSLATE_NOOP); in the code it stands for the text itself.
#define TRANSLATABLE(context, text) text

// What went wrong, without the words: the edge of the program turns a kind
// and its arguments into the user's language.
enum class MessageKind {
    // Typed text and files.
    NotAnInteger,      // the text
    NotAFloat,         // the text
    CannotOpenFile,    // the file name
    CannotCreateFile,  // the file name
    UnableToWrite,     // the file name
    NotARegularFile,   // the file name
    FileTooLarge,      // the file name, the largest size in bytes
    OutputIsInput,     // the output's name, the input's name
    UnsafeOutput,      // the output's name
    // Warnings about a list, each naming its lines.
    ListBadBytes,
    ListBlankLines,
    // Composition.
    TooManyCodes,
    StartOutsidePage,  // the start position, the blocks of one page
    ZeroRowPitch,
    ZeroColumnPitch,
    NoRowFits,
    NoColumnFits,
    NoCodeInBlock,
    BlocksOutOfRange,
    // The module made whole dots of another printer, off by more than the
    // tolerance: its dots, resolution and millimetres before, then after.
    ModuleResized,
    BadLineQuantity,  // the line number, the quantity text, the largest quantity
    // Table lists and their column roles.
    TableUnterminatedQuote,  // (no arguments)
    TableMissingColumn,      // the column as the layout names it
    TableUnknownColumn,      // the reference as the template holds it
    TableBadTemplate,        // the template
    TableBadQuantity,        // the largest quantity
    ListEmptyCode,           // (no arguments)
    // One finding about a list row: the line, the column, the value, the reason.
    ListFindingAt,
    ListFindingInLine,  // the line, the value, the reason
    ListFindingValue,   // the value, the reason
    // The field's caption (translated in the context "LayoutField"), its file
    // key, its value, the least and the largest value it may have.
    LayoutFieldOutOfRange,
    // Label sheet data, each naming its line first.
    SheetFieldCount,
    SheetBadName,
    SheetUnknownPaper,  // the line, the paper
    SheetBadCount,
    SheetBadLength,  // the line, the length
    SheetBadLabel,
    SheetLabelOffPaper,
    SheetNameTwice,  // the line, the name
    // Label template files.
    TemplateFileMalformed,  // the file, the line, the XML parser's reason
    TemplateInvalid,        // the file, the template's brand and part
    TemplateNoEquivalent,   // the template's brand and part, the part it names
    SheetEntry,             // brand and part, the label size, the labels per sheet
    SheetOffPaper,          // a layout saved as a sheet has labels off its paper
    // The generator's input checks.
    NoStartCode,
    BadStartPosition,
    BadStopPosition,
    BadQuantity,
    // Codes a symbology refuses, each naming the symbology first.
    CodeUnknownSymbology,  // the symbology's number
    CodeNotNumeric,
    CodeBadCharacter,     // the symbology, the character
    CodeWrongLength,      // the symbology, the fewest and the most digits it takes
    CodeWrongDigitCount,  // the symbology, the one digit count it takes
    CodeWrongCheckDigit,  // the symbology, the check digit expected, the one given
    CodeBadAddOn,         // the symbology, the add-on as given
    CodeAddOnNotTaken,
    CodeBadNumberSystem,  // the symbology, the number system given
    CodeTooLong,
    CodeInvalidCheck,
    CodeInvalidData,
    CodeInvalidOption,
    CodeNotCompliant,
    CodeNeedsEci,
    CodeTooLarge,        // (no arguments)
    CodeEncodingFailed,  // (no arguments)
    // GS1 element strings, each naming the symbology first.
    Gs1NoElementString,
    Gs1BadAi,            // the symbology, the text in the parentheses
    Gs1UnknownAi,        // the symbology, the AI
    Gs1WrongLength,      // the symbology, the AI, the one length it takes
    Gs1LengthRange,      // the symbology, the AI, the shortest and the longest
    Gs1NotNumeric,       // the symbology, the AI
    Gs1BadCharacter,     // the symbology, the AI, the character
    Gs1Space,            // the symbology, the AI
    Gs1WrongCheckDigit,  // the symbology, the AI, the check digit expected, the one given
    Gs1BadDate,          // the symbology, the AI, the date as given
    Gs1BadTime,          // the symbology, the AI, the date and time as given
    Gs1BadFullDate,      // the symbology, the AI, the date (YYYYMMDD) as given
};

// Where the translations of the message formats are kept.
inline constexpr const char* MessageContext = "Message";

struct TMessage {
    MessageKind Kind = MessageKind::NotAnInteger;
    std::vector<std::string> Args;
    friend bool operator==(const TMessage&, const TMessage&) = default;
};

// The format of a kind in the program's own language, "%1" to "%9" standing
// for the arguments. The conversion and file errors keep their English
// wording, which is the same in every language.
const char* MessageFormat(MessageKind kind);

// The format with every "%n" replaced by argument n in one pass, so that an
// argument holding "%2" stays as it is; "%n" without an argument stays too.
std::string FillArguments(std::string_view format, const std::vector<std::string>& args);

// The message in the program's own language.
TARROWBY_EXPORT std::string MessageText(const TMessage& message);

// An error that carries its message as a value; what() is the message in the
// program's own language, or a text of its own for whoever debugs.
class EMessageError : public std::runtime_error {
public:
    explicit EMessageError(TMessage message)
        : std::runtime_error(MessageText(message)), message_(std::move(message)) {}
    EMessageError(const std::string& what, TMessage message)
        : std::runtime_error(what), message_(std::move(message)) {}
    const TMessage& Message() const noexcept { return message_; }

private:
    TMessage message_;
};
