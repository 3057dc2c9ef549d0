#pragma once

#include <cstdint>
#include <string>

#include "text/Message.h"

// A file that could not be read or written; what() is the message shown to
// the user, naming the file in full.
class EFileError : public EMessageError {
public:
    using EMessageError::EMessageError;
};

inline EFileError CannotOpenFile(const std::string& fileName) {
    return EFileError(TMessage{MessageKind::CannotOpenFile, {fileName}});
}

inline EFileError CannotCreateFile(const std::string& fileName) {
    return EFileError(TMessage{MessageKind::CannotCreateFile, {fileName}});
}

inline EFileError UnableToWrite(const std::string& fileName) {
    return EFileError(TMessage{MessageKind::UnableToWrite, {fileName}});
}

inline EFileError NotARegularFile(const std::string& fileName) {
    return EFileError(TMessage{MessageKind::NotARegularFile, {fileName}});
}

inline EFileError FileTooLarge(const std::string& fileName, std::int64_t largest) {
    return EFileError(TMessage{MessageKind::FileTooLarge, {fileName, std::to_string(largest)}});
}
