#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zelk::Extensions::StringExtensions {

// The upper case of a UTF-8 text, character by character with the simple one-to-one mappings of
// the scripts the game's languages use (Latin with its extensions, Greek, Cyrillic, Armenian,
// Georgian, full-width Latin); characters without one (ß, CJK, digits) stay as they are. Bytes that
// are not well-formed UTF-8 are copied unchanged, so no text is cut or corrupted.
std::string ToUpperInvariant(std::string_view text);
// The same into result, reusing its buffer.
void ToUpperInvariant(std::string_view text, std::string& result);

// The upper case of one code point, itself when it has none.
char32_t ToUpper(char32_t character);

} // namespace Zelk::Extensions::StringExtensions
