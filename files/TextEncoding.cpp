#include "files/TextEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence starting at `at`, or 0 when it is invalid.
std::size_t SequenceLength(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return 1;
    struct LeadForm {
        std::size_t length;
        std::uint32_t payloadMask;
        std::uint32_t smallest;  // anything below is an overlong form
    };
    LeadForm form{};
    if (lead >= 0xC2 && lead <= 0xDF) {
        form = {2, 0x1F, 0x80};
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        form = {3, 0x0F, 0x800};
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        form = {4, 0x07, 0x10000};
    } else {
        return 0;
    }
    const std::size_t length = form.length;
    std::uint32_t codePoint = lead & form.payloadMask;
    if (bytes.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + i]);
        if (!IsContinuation(byte)) return 0;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < form.smallest || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

// Converts from one encoding to UTF-8 through iconv. A code unit that does
// not convert becomes U+FFFD, and the text goes on after it.
class IconvDecoder {
public:
    IconvDecoder(const char* encoding, std::size_t unitSize)
        : handle_(iconv_open("UTF-8", encoding)), unitSize_(unitSize) {}
    ~IconvDecoder() {
        if (Available()) iconv_close(handle_);
    }
    IconvDecoder(const IconvDecoder&) = delete;
    IconvDecoder& operator=(const IconvDecoder&) = delete;

    bool Available() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    std::string Decode(std::string_view input) {
        std::string bytes(input);
        std::string text;
        // No character, and no replacement, takes more than three UTF-8
        // bytes per input byte (a UTF-16 pair makes four of four).
        text.resize(bytes.size() * 3 + 4);
        char* in = bytes.data();
        std::size_t inLeft = bytes.size();
        char* out = text.data();
        std::size_t outLeft = text.size();
        while (inLeft > 0) {
            if (iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) {
                break;
            }
            if (errno != EILSEQ && errno != EINVAL) break;
            for (char c : kReplacementCharacter) *out++ = c;
            outLeft -= kReplacementCharacter.size();
            const std::size_t skipped = std::min(unitSize_, inLeft);
            in += skipped;
            inLeft -= skipped;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        text.resize(text.size() - outLeft);
        return text;
    }

private:
    iconv_t handle_;
    std::size_t unitSize_;
};

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

std::string DecodeUtf16(std::string_view bytes, const char* encoding) {
    IconvDecoder decoder(encoding, 2);
    if (!decoder.Available()) return std::string(bytes);
    return decoder.Decode(bytes);
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = SequenceLength(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string DecodeFileText(std::string bytes) {
    if (IsValidUtf8(bytes)) return bytes;
    IconvDecoder decoder("GB18030", 1);
    if (!decoder.Available()) return bytes;
    return decoder.Decode(bytes);
}

namespace {

enum class Utf16Order { None, LittleEndian, BigEndian };

// Text of Latin letters and digits in UTF-16 holds a zero in one byte of
// every unit: at least a quarter of the units have one on the same side, and
// hardly any on the other. UTF-8 and GB18030 text holds no zero bytes.
Utf16Order Utf16ByItsZeros(std::string_view bytes) {
    if (bytes.size() < 2 || bytes.size() % 2 != 0) return Utf16Order::None;
    std::size_t zeroFirst = 0, zeroSecond = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        zeroFirst += bytes[at] == '\0';
        zeroSecond += bytes[at + 1] == '\0';
    }
    const std::size_t units = bytes.size() / 2;
    // The other side's zeros are characters such as U+4E00, whose low or
    // high byte is zero: few next to the Latin ones.
    const auto pattern = [&](std::size_t zeros, std::size_t others) {
        return zeros * 4 >= units && others * 3 <= zeros;
    };
    if (pattern(zeroSecond, zeroFirst)) return Utf16Order::LittleEndian;
    if (pattern(zeroFirst, zeroSecond)) return Utf16Order::BigEndian;
    return Utf16Order::None;
}

// The text with every byte that is not part of a UTF-8 sequence read as
// U+FFFD, and the lines where that happened, if they are fewer than 1 % of
// the text's lines.
std::optional<TDecodedList> AlmostUtf8(std::string_view bytes) {
    TDecodedList result;
    std::int64_t line = 1;
    std::int64_t lines = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const char c = bytes[at];
        if (c == '\n' || c == '\r') {
            const bool pair = c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n';
            const std::size_t length = pair ? 2 : 1;
            result.Text.append(bytes.substr(at, length));
            at += length;
            ++line;
            ++lines;
            continue;
        }
        const std::size_t length = SequenceLength(bytes, at);
        if (length == 0) {
            result.Text += kReplacementCharacter;
            if (result.BadLines.empty() || result.BadLines.back() != line)
                result.BadLines.push_back(line);
            ++at;
            continue;
        }
        result.Text.append(bytes.substr(at, length));
        at += length;
    }
    if (bytes.empty() || (bytes.back() != '\n' && bytes.back() != '\r')) ++lines;
    if (static_cast<std::int64_t>(result.BadLines.size()) * 100 >= lines) return std::nullopt;
    return result;
}

}  // namespace

TDecodedList DecodeListBytes(std::string bytes) {
    const std::string_view view = bytes;
    if (view.starts_with(kUtf16LeMark)) return {DecodeUtf16(view.substr(2), "UTF-16LE"), {}};
    if (view.starts_with(kUtf16BeMark)) return {DecodeUtf16(view.substr(2), "UTF-16BE"), {}};
    // A UTF-8 mark says UTF-8, whatever zero bytes follow it.
    if (view.starts_with(kUtf8Mark)) {
        bytes.erase(0, kUtf8Mark.size());
    } else {
        switch (Utf16ByItsZeros(view)) {
            case Utf16Order::LittleEndian:
                return {DecodeUtf16(view, "UTF-16LE"), {}};
            case Utf16Order::BigEndian:
                return {DecodeUtf16(view, "UTF-16BE"), {}};
            case Utf16Order::None:
                break;
        }
    }
    if (IsValidUtf8(bytes)) return {std::move(bytes), {}};
    if (auto almost = AlmostUtf8(bytes)) return std::move(*almost);
    return {DecodeFileText(std::move(bytes)), {}};
}

std::string DecodeListText(std::string bytes) {
    return DecodeListBytes(std::move(bytes)).Text;
}
