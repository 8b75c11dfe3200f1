#pragma once

// Pieces the hand-written members of the Ecs.Storekeeper components are made of: the implicit
// conversion to one field and the text form "Label[field text]".

#include "platform/ecs/Component.h"
#include "services/logging/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Ecs::Storekeeper::MemberParts {

// A text form's label as a template argument.
template <std::size_t N>
struct Label {
    char text[N]{};
    constexpr Label(const char (&value)[N]) { std::copy_n(value, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// A field as a text form shows it: numbers in the default format, ids and enumerations by their
// own text.
inline std::string FieldText(std::int32_t value) { return std::to_string(value); }
inline std::string FieldText(float value) { return Logging::NumberText(value); }
template <class T>
requires requires(const T& value) { value.ToString(); }
std::string FieldText(const T& value) { return value.ToString(); }
template <class T>
requires std::is_enum_v<T> std::string FieldText(T value) { return ToString(value); }

template <class Fields, auto Member>
using FieldType = std::remove_cvref_t<decltype(std::declval<const Fields&>().*Member)>;

// Converts implicitly to the value of one field.
template <class Fields, auto Member>
struct ConvertsTo : Fields {
    operator const FieldType<Fields, Member>&() const { return this->*Member; }
};

// The text form "Label[field text]".
template <Label Name, class Fields, auto Member>
struct LabelledBy : Fields {
    std::string ToString(std::string_view) const override {
        std::string text(Name.View());
        text += '[';
        text += FieldText(this->*Member);
        text += ']';
        return text;
    }
};

// Both: converts to the field and shows it in brackets after the label.
template <Label Name, class Fields, auto Member>
using LabelledConversion = ConvertsTo<LabelledBy<Name, Fields, Member>, Member>;

} // namespace Ecs::Storekeeper::MemberParts
