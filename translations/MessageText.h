#pragma once

#include <QString>
#include <exception>

#include "text/Export.h"
#include "text/Message.h"

// The message in the user's language.
TARROWBY_EXPORT QString TranslatedMessage(const TMessage& message);

// What an error says to the user: a message carried as a value in the
// user's language, any other error's own text.
TARROWBY_EXPORT QString ErrorText(const std::exception& error);
