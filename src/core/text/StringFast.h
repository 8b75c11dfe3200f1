#pragma once

#include "platform/core/Exception.h"
#include "services/logging/LogText.h"

#include <any>
#include <climits>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zelk::Extensions {

// A reusable character buffer for interface texts that change every frame: integers and floats
// are formatted by hand into it, so after warm-up appending allocates nothing. Every append
// returns the buffer, so calls chain. Text is UTF-8.
class StringFast {
public:
    explicit StringFast(int initialCapacity = 32);

    StringFast& Append(std::string_view text);
    // A null text is an error.
    StringFast& Append(const char* text);
    StringFast& Append(char value);
    // Decimal digits, "-" for a negative value; no grouping.
    StringFast& Append(std::int32_t value);
    // Seven significant digits below one million, rounded whole numbers above, trailing zeros
    // dropped, "." as the point; NaN is "0" and infinities are "Infinity" / "-Infinity".
    StringFast& Append(float value);
    // Any other value by its text form; a null pointer is an error.
    template <typename T>
    requires(!std::convertible_to<const T&, std::string_view> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, std::int32_t> && !std::is_same_v<T, float>) StringFast& Append(const T& value) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) throw Platform::Exception("value");
        }
        _scratch.clear();
        Logging::AppendText(_scratch, value);
        return Append(std::string_view(_scratch));
    }

    // Position 0; the capacity stays.
    StringFast& Clear();
    int Length() const { return _position; }
    int Capacity() const { return _capacity; }

    // Made once per change and kept until the next one.
    const std::string& ToString();
    std::string ToStringAndClear();
    // The content, without making a text. The view is valid only until the next append, Set or
    // Replace on this buffer: consumers (labels) copy it at once.
    std::string_view ToCharArray() const {
        return std::string_view(_buffer.data(), static_cast<std::size_t>(_position));
    }
    std::string_view ToCharArrayAndClear();

    // The content becomes the text, which is kept as the generated text (ToString copies nothing).
    StringFast& Set(std::string text);
    template <typename T>
    requires(!std::convertible_to<const T&, std::string>) StringFast& Set(const T& value) {
        std::string text;
        Logging::AppendText(text, value);
        return Set(std::move(text));
    }
    // Each value's text form, in order.
    template <typename TFirst, typename TSecond, typename... TRest>
    StringFast& Set(const TFirst& first, const TSecond& second, const TRest&... rest) {
        Clear();
        AppendTextForm(first);
        AppendTextForm(second);
        (AppendTextForm(rest), ...);
        return *this;
    }

    // False when the argument equals the last one seen by this form; otherwise remembers it.
    bool IsModified(std::int32_t value);
    template <typename T>
    requires(!std::is_same_v<T, std::int32_t>) bool IsModified(const T& value) {
        if (const T* last = std::any_cast<T>(&_valueControl); last && *last == value) return false;
        _valueControl = value;
        return true;
    }

    // Every occurrence, left to right, without overlaps. An empty buffer or an empty old text is
    // left alone.
    StringFast& Replace(std::string_view oldText, std::string_view newText);

private:
    void MakeRoom(std::size_t needed);
    void Write(const char* text, std::size_t length);
    template <typename T>
    void AppendTextForm(const T& value) {
        _scratch.clear();
        Logging::AppendText(_scratch, value);
        Append(std::string_view(_scratch));
    }

    std::string _generatedString;
    bool _isStringGenerated = false;
    std::vector<char> _buffer;
    int _position = 0;
    int _capacity = 0;
    std::vector<char> _replacement;
    std::any _valueControl;
    std::int32_t _valueControlInt = INT_MIN;
    std::string _scratch;
};

} // namespace Zelk::Extensions
