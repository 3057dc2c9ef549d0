#pragma once

#include <QString>
#include <exception>

#include "text/Export.h"
#include "text/ListFinding.h"
#include "text/Message.h"

// The message in the user's language.
TARROWBY_EXPORT QString TranslatedMessage(const TMessage& message);

// One finding about a list row as a line of text: its line, column and
// value before its reason, as far as the finding has them.
TARROWBY_EXPORT QString ListFindingText(const TListFinding& finding);

// What an error says to the user: a message carried as a value in the
// user's language, any other error's own text.
TARROWBY_EXPORT QString ErrorText(const std::exception& error);
