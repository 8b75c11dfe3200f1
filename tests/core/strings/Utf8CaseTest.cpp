// Upper case over UTF-8, character by character.

#include "core/strings/Utf8Case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Zelk::Extensions::StringExtensions::ToUpperInvariant;

// Raises UTF-8 text to upper case and compares it with a fixed expected string, across several
// scripts and then for byte sequences that are not valid UTF-8. Mapping goes one character to one
// character: the sharp s stays because its usual upper form is two letters, and the final sigma
// becomes the ordinary capital sigma.
struct UpperRow {
    const char* name;
    std::string text;
    std::string upper;
};

TEST(Utf8Case, UpperCaseIsTakenByCharacter) {
    const UpperRow rows[] = {
        {"ascii", "Energy full!", "ENERGY FULL!"},
        {"empty", "", ""},
        {"latin-1", "Énergie pleine, à bientôt", "ÉNERGIE PLEINE, À BIENTÔT"},
        {"sharp s stays", "voll geladen: Straße", "VOLL GELADEN: STRAßE"},
        {"latin extended", "pełna łódź, ğüşıöç", "PEŁNA ŁÓDŹ, ĞÜŞIÖÇ"},
        {"cyrillic", "Энергия полна, ёж", "ЭНЕРГИЯ ПОЛНА, ЁЖ"},
        {"ukrainian", "їжак і ґанок", "ЇЖАК І ҐАНОК"},
        {"greek", "πλήρης ενέργεια ς", "ΠΛΉΡΗΣ ΕΝΈΡΓΕΙΑ Σ"},
        {"vietnamese", "năng lượng đầy", "NĂNG LƯỢNG ĐẦY"},
        {"no case", "能量已满 123", "能量已满 123"},
        {"full width", "ｆｕｌｌ", "ＦＵＬＬ"},
    };
    for (const UpperRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ToUpperInvariant(row.text), row.upper);
    }
}

TEST(Utf8Case, BrokenBytesAreKeptAsTheyAre) {
    // A cut two-byte character, a lone continuation byte, an overlong slash and a surrogate.
    const std::string broken = std::string("a\xD0") + "b\x80" + "c\xC0\xAF" + "d\xED\xA0\x80" + "\xF0\x9F";
    // The literals are joined from pieces because a \x escape swallows each hex digit after it,
    // and b, c and d are hex digits. Only the four letters change; a bad sequence neither stops
    // the conversion nor swallows the letter after it.
    const std::string expected = std::string("A\xD0") + "B\x80" + "C\xC0\xAF" + "D\xED\xA0\x80" + "\xF0\x9F";
    EXPECT_EQ(ToUpperInvariant(broken), expected);
    // A four-byte character passes whole.
    EXPECT_EQ(ToUpperInvariant("ok \xF0\x9F\x94\x8B"), "OK \xF0\x9F\x94\x8B");
}

} // namespace
