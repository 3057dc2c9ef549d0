#pragma once

#include <QString>
#include <stdexcept>

// A print job or PDF file that could not be made; the message is the user's.
class EPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit EPrintError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
