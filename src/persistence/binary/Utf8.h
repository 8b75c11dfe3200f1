#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace QuorvelLib::Utils::Utf8 {

// Ill-formed UTF-8 is replaced by U+FFFD, one replacement per maximal ill-formed subpart, both when
// text is written and when bytes are read, so what is written always reads back unchanged.

// The byte count of `text` once every ill-formed subpart is replaced; `wellFormed` tells whether none was.
std::size_t EncodedSize(std::string_view text, bool& wellFormed);

// Writes the replaced form of `text` to `out`, which holds EncodedSize(text) bytes.
void EncodeReplacing(std::string_view text, std::uint8_t* out);

std::string Decode(std::span<const std::uint8_t> bytes);

// Whether the bytes hold no ill-formed subpart, so Decode would take them unchanged.
bool WellFormed(std::span<const std::uint8_t> bytes);

} // namespace QuorvelLib::Utils::Utf8
