/*
 * Builds text in a growing char vector, where a write position marks the end of the content and
 * bytes past it are leftovers. Appends reserve space through MakeRoom, write at the position and
 * move it on; MakeRoom also marks the cached string stale. ToString refills that cache on demand,
 * while views point straight into the vector. Clearing only moves the position back, so the bytes
 * stay readable until something is written over them.
 */
#include "core/text/StringFast.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Zelk::Extensions {

StringFast::StringFast(int initialCapacity)
    : _buffer(static_cast<std::size_t>(std::max(initialCapacity, 0))), _capacity(std::max(initialCapacity, 0)) {}

// Doubles where it can, so repeated small appends seldom reallocate: at capacity 32 and position
// 30, a request for 5 gives max(37, 64) = 64. The stale mark comes before the early return because
// the caller is about to write even when nothing grows.
void StringFast::MakeRoom(std::size_t needed) {
    _isStringGenerated = false;
    const std::size_t position = static_cast<std::size_t>(_position);
    const std::size_t capacity = static_cast<std::size_t>(_capacity);
    if (position + needed <= capacity) return;
    if (position + needed > static_cast<std::size_t>(INT_MAX)) throw Platform::Exception("[StringFast] Text too long");
    const std::size_t grown = std::min(std::max(capacity + needed, capacity * 2), static_cast<std::size_t>(INT_MAX));
    _buffer.resize(grown);
    _capacity = static_cast<int>(grown);
}

void StringFast::Write(const char* text, std::size_t length) {
    // The text may be a view of this very buffer (a builder's result appended to it again):
    // keep its place across the reallocation.
    const char* begin = _buffer.data();
    const bool inside = length > 0 && text >= begin && text < begin + _buffer.size();
    const std::size_t offset = inside ? static_cast<std::size_t>(text - begin) : 0;
    MakeRoom(length);
    if (inside) text = _buffer.data() + offset;
    // Source and target can overlap when the text lies in this buffer, hence memmove. An empty
    // view may hold a null pointer, so it is not passed on.
    if (length > 0) std::memmove(_buffer.data() + _position, text, length);
    _position += static_cast<int>(length);
}

StringFast& StringFast::Append(std::string_view text) {
    Write(text.data(), text.size());
    return *this;
}

StringFast& StringFast::Append(const char* text) {
    if (text == nullptr) throw Platform::Exception("value");
    return Append(std::string_view(text));
}

StringFast& StringFast::Append(char value) {
    MakeRoom(1);
    _buffer[static_cast<std::size_t>(_position++)] = value;
    return *this;
}

StringFast& StringFast::Append(std::int32_t value) {
    // The longest result, -2147483648, takes 11 characters, so this one reservation covers all the
    // raw writes through out.
    MakeRoom(16);
    char* out = _buffer.data() + _position;
    // The magnitude in 32 unsigned bits, so that the smallest int has one too.
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    char digits[10];
    int count = 0;
    do {
        // Digits come out lowest first, 120 as 0, 2, 1, and are then copied backwards. The do loop
        // gives 0 its one digit.
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0u);
    while (count > 0) *out++ = digits[--count];
    _position = static_cast<int>(out - _buffer.data());
    return *this;
}

StringFast& StringFast::Append(float value) {
    if (std::isnan(value) || value == 0.0f) return Append('0');
    if (std::isinf(value)) return Append(value < 0.0f ? std::string_view("-Infinity") : std::string_view("Infinity"));
    const bool negative = value < 0.0f;
    double magnitude = std::fabs(static_cast<double>(value));
    int places = 0;
    // Scales up to seven whole digits and counts the steps: 12.5 becomes 1250000 with places 5.
    // Values from one million up skip the loop and keep places 0.
    while (magnitude < 1000000.0) {
        magnitude *= 10.0;
        ++places;
    }
    const double rounded = std::nearbyint(magnitude); // ties to even
    if (rounded >= 9223372036854775808.0) {
        // Beyond 64 bits (places is 0 here): the whole number, written exactly.
        char whole[64];
        const auto result = std::to_chars(whole, whole + sizeof whole, rounded, std::chars_format::fixed, 0);
        MakeRoom(static_cast<std::size_t>(result.ptr - whole) + 1);
        if (negative) Append('-');
        return Append(std::string_view(whole, static_cast<std::size_t>(result.ptr - whole)));
    }
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(rounded));
    // Measured after rounding, which can carry into an eighth digit: 0.01f scales to about
    // 9999999.78 with places 9, rounds to 10000000 and still prints as 0.01.
    const int length = static_cast<int>(result.ptr - digits);
    // Room for the real digit count: tiny magnitudes need many leading zeros.
    const int integral = std::max(length - places, 1);
    MakeRoom(static_cast<std::size_t>(1 + integral + 1 + std::max(places, length)));
    char* out = _buffer.data() + _position;
    if (negative) *out++ = '-';
    if (length > places) {
        std::memcpy(out, digits, static_cast<std::size_t>(length - places));
        out += length - places;
    } else {
        *out++ = '0';
    }
    // The fraction: leading zeros up to `places` digits, then the digits, trailing zeros dropped.
    int fractionEnd = length;
    while (fractionEnd > std::max(length - places, 0) && digits[fractionEnd - 1] == '0') --fractionEnd;
    // Positive when the digits do not reach back to the point: 0.05 gives 5000000 with places 8,
    // so one zero goes before the 5.
    const int zeros = places - length;
    const bool hasFraction = places > 0 && fractionEnd > std::max(length - places, 0);
    if (hasFraction) {
        *out++ = '.';
        for (int i = 0; i < zeros; ++i) *out++ = '0';
        const int from = std::max(length - places, 0);
        std::memcpy(out, digits + from, static_cast<std::size_t>(fractionEnd - from));
        out += fractionEnd - from;
    }
    _position = static_cast<int>(out - _buffer.data());
    return *this;
}

StringFast& StringFast::Clear() {
    _position = 0;
    _isStringGenerated = false;
    return *this;
}

const std::string& StringFast::ToString() {
    if (!_isStringGenerated) {
        _generatedString.assign(_buffer.data(), static_cast<std::size_t>(_position));
        _isStringGenerated = true;
    }
    return _generatedString;
}

std::string StringFast::ToStringAndClear() {
    std::string text = ToString();
    Clear();
    return text;
}

std::string_view StringFast::ToCharArrayAndClear() {
    // Taken before Clear, while the position still gives the view its length.
    const std::string_view content = ToCharArray();
    Clear();
    return content;
}

StringFast& StringFast::Set(std::string text) {
    Clear();
    // Appending copies the text before it is moved from below. It also resets the flag, so the
    // flag can be set to true only afterwards.
    Append(std::string_view(text));
    _generatedString = std::move(text);
    _isStringGenerated = true;
    return *this;
}

bool StringFast::IsModified(std::int32_t value) {
    if (value == _valueControlInt) return false;
    _valueControlInt = value;
    return true;
}

StringFast& StringFast::Replace(std::string_view oldText, std::string_view newText) {
    if (_position == 0 || oldText.empty()) return *this;
    // The result is gathered in a second buffer, so the content and both arguments stay readable
    // until the scan ends. Replacing "aa" with "b" in "aaa" gives "ba", as the scan resumes after
    // each match.
    const std::string_view content = ToCharArray();
    _replacement.clear();
    std::size_t at = 0;
    bool replaced = false;
    while (at < content.size()) {
        if (content.substr(at, oldText.size()) == oldText) {
            _replacement.insert(_replacement.end(), newText.begin(), newText.end());
            at += oldText.size();
            replaced = true;
        } else {
            _replacement.push_back(content[at++]);
        }
    }
    if (!replaced) return *this;
    const std::size_t length = _replacement.size();
    if (length > static_cast<std::size_t>(_position)) MakeRoom(length - static_cast<std::size_t>(_position));
    // Needed here because MakeRoom runs only when the text gets longer.
    _isStringGenerated = false;
    if (length > 0) std::memcpy(_buffer.data(), _replacement.data(), length);
    _position = static_cast<int>(length);
    return *this;
}

} // namespace Zelk::Extensions
