#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// The text of a file as UTF-8. Bytes that are not valid UTF-8 come from a
// Chinese Windows program and are read as GB18030; a byte that is not
// GB18030 either becomes U+FFFD.
std::string DecodeFileText(std::string bytes);

// A list file's text as UTF-8, and the lines (from 1) where bytes that are
// not UTF-8 were read as U+FFFD.
struct TDecodedList {
    std::string Text;
    std::vector<std::int64_t> BadLines;
};

// The text of a list file as UTF-8. After a UTF-16 byte order mark (little
// or big endian) the file is UTF-16; without a mark it is UTF-16 too when its
// zero bytes say so: text of mostly Latin letters and digits holds a zero
// byte in every other place, nearly always on the same side of each pair. A UTF-8
// mark is dropped. The rest is UTF-8 when bytes that are not UTF-8 stand on
// fewer than 1 % of its lines: each such byte becomes U+FFFD and its line is
// told. Otherwise it came from a Chinese Windows program and is read as
// GB18030. A unit that does not convert becomes U+FFFD.
TDecodedList DecodeListBytes(std::string bytes);

// DecodeListBytes' text alone.
std::string DecodeListText(std::string bytes);
