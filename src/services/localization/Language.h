#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zelk::Localization {

// The value's name is what screens show and what names its text table: keep the order.
enum class Language : std::int32_t {
    Belarusian = 0,
    Bulgarian = 1,
    Catalan = 2,
    Czech = 3,
    ChineseSimplified = 4,
    ChineseTraditional = 5,
    Danish = 6,
    Dutch = 7,
    English = 8,
    Estonian = 9,
    Finnish = 10,
    French = 11,
    German = 12,
    Greek = 13,
    Italian = 14,
    Japanese = 15,
    Korean = 16,
    Latvian = 17,
    Norwegian = 18,
    Polish = 19,
    Portuguese = 20,
    Russian = 21,
    SerboCroatian = 22,
    Slovak = 23,
    Slovenian = 24,
    Spanish = 25,
    Swedish = 26,
    Thai = 27,
    Turkish = 28,
    Ukrainian = 29,
    Vietnamese = 30,
    Indonesian = 31,
};

inline constexpr std::int32_t LanguageCount = 32;

// The value's name; a number outside the enumeration is written as that number.
std::string LanguageName(Language language);
// "Localization/" and the lower-cased name.
std::string TextTableResource(Language language);

} // namespace Zelk::Localization
