#pragma once

#include <QString>
#include <stdexcept>
#include <utility>

#include "text/Message.h"

// A print job or PDF file that could not be made; the message is the user's.
class EPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit EPrintError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A file the output could not create or write: the message as for any print
// error, what went wrong as a value, and the system's error number (errno)
// when the system named one, 0 when not.
class EOutputFileError : public EPrintError {
public:
    EOutputFileError(const QString& text, TMessage message, int systemError)
        : EPrintError(text), FMessage(std::move(message)), FSystemError(systemError) {}
    const TMessage& Message() const noexcept { return FMessage; }
    int SystemError() const noexcept { return FSystemError; }

private:
    TMessage FMessage;
    int FSystemError;
};
