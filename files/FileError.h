#pragma once

#include <stdexcept>
#include <string>

// A file that could not be read or written; what() is the message shown to
// the user, naming the file in full.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline EFileError CannotOpenFile(const std::string& fileName) {
    return EFileError("Cannot open file " + fileName);
}

inline EFileError CannotCreateFile(const std::string& fileName) {
    return EFileError("Cannot create file " + fileName);
}

inline EFileError UnableToWrite(const std::string& fileName) {
    return EFileError("Unable to write to " + fileName);
}
