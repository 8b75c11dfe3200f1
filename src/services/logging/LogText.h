/*
 * Appends the log text of a value to a string the caller owns, choosing the form at compile time.
 * Plain overloads take null, C strings and standard strings; other values go to one template whose
 * if constexpr chain takes the first branch that fits and calls AppendText again for what an
 * optional or pointer holds. The order of the branches is therefore part of the behaviour. A type
 * that no branch fits stops the build.
 */
#pragma once

#include "services/logging/NumberText.h"

#include <concepts>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Logging {

// How a value of the game turns into log text. Types of the game take part by a member
// ToString() or a free ToString(value) found next to them; enums without one print their number.

template <class T>
concept HasMemberToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string_view>;
};

template <class T>
concept HasFreeToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
};

template <class T>
concept Streamable = requires(std::ostream& stream, const T& value) {
    stream << value;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

inline constexpr std::string_view NullText = "Null";

template <class T>
void AppendText(std::string& out, const T& value);

inline void AppendText(std::string& out, std::nullptr_t) { out += NullText; }
// The null test comes first because a string_view can't be built from a null pointer.
inline void AppendText(std::string& out, const char* value) { out += value ? std::string_view(value) : NullText; }
// Without this overload a char* would match the template more closely and, as a pointer to char,
// print just its first character.
inline void AppendText(std::string& out, char* value) { AppendText(out, static_cast<const char*>(value)); }
inline void AppendText(std::string& out, std::string_view value) { out += value; }
// Needed beside the string_view overload: for a std::string the template would otherwise be the
// closer match and go through a stream.
inline void AppendText(std::string& out, const std::string& value) { out += value; }

template <class T>
void AppendText(std::string& out, const T& value) {
    using U = std::remove_cvref_t<T>;
    // Tested before the integral branch, which would also accept bool and print 1 or 0.
    if constexpr (std::is_same_v<U, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_same_v<U, char>) {
        out += value;
    } else if constexpr (std::is_floating_point_v<U>) {
        AppendNumber(out, value);
    } else if constexpr (std::is_integral_v<U>) {
        // std::uint8_t lands here and not in the char branch, so 65 prints as "65" and not as "A".
        out += std::to_string(value);
    } else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
        // Passed on as a C string, so the text ends at its first zero byte.
        AppendText(out, static_cast<const char*>(value));
    } else if constexpr (HasMemberToString<U>) {
        // ToString() may return a temporary string; it lives until the end of this statement, long
        // enough for the view to be copied.
        out += std::string_view(value.ToString());
    } else if constexpr (HasFreeToString<U>) {
        out += std::string_view(ToString(value));
    } else if constexpr (std::is_enum_v<U>) {
        out += std::to_string(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_base_of_v<std::exception, U>) {
        out += value.what();
    } else if constexpr (IsOptional<U>::value) {
        // The held value goes through the whole choice again, so an optional<bool> prints "True",
        // "False" or "Null".
        if (value)
            AppendText(out, *value);
        else
            out += NullText;
    } else if constexpr (std::is_pointer_v<U>) {
        // A pointer stands for the object it points at; no object is "Null".
        if (value)
            AppendText(out, *value);
        else
            out += NullText;
    } else if constexpr (requires {
                             value.get();
                             static_cast<bool>(value);
                         }) {
        // Smart pointers, as pointers.
        if (value)
            AppendText(out, *value);
        else
            out += NullText;
    } else if constexpr (Streamable<U>) {
        std::ostringstream stream;
        stream << value;
        out += stream.str();
    } else {
        // The condition depends on U, so it is checked only when a type really ends up here.
        static_assert(Streamable<U>, "This type has no log text: give it a ToString()");
    }
}

} // namespace Logging
