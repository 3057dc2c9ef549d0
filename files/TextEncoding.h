#pragma once

#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// The text of a file as UTF-8. Bytes that are not valid UTF-8 come from a
// Chinese Windows program and are read as GB18030; a byte that is not
// GB18030 either becomes U+FFFD.
std::string DecodeFileText(std::string bytes);

// The text of a list file as UTF-8: after a UTF-16 byte order mark (little
// or big endian) the file is UTF-16, a UTF-8 mark is dropped, and the rest is
// read as DecodeFileText reads it. A unit that does not convert becomes
// U+FFFD.
std::string DecodeListText(std::string bytes);
