#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvantis::Languages::Common {

// Script text is UTF-8, but positions and lengths in tokens and messages count UTF-16 code units, the
// units the scripts' authoring tools count. An ill-formed byte counts as one unit.
namespace Text {

// The length of the well-formed sequence that starts at `at` (1 for ASCII and for an ill-formed byte)
// and the UTF-16 units it stands for.
struct Sequence {
    std::size_t bytes;
    int32_t units;
};
Sequence Decode(std::string_view text, std::size_t at);

// UTF-16 units of the whole text.
int64_t Utf16Length(std::string_view text);

// True when every byte is ASCII: rule literals must be, so bytewise matching equals matching characters.
bool IsAscii(std::string_view text);

// Refuses a rule literal that is not ASCII, naming what it is for.
void RequireAscii(std::string_view literal, std::string_view what);

// Keeps the first `units` UTF-16 units of the text (never cutting a character) and pads with blanks.
std::string FitTo(std::string_view text, int32_t units);

} // namespace Text
} // namespace Orvantis::Languages::Common
