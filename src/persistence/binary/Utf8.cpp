#include "persistence/binary/Utf8.h"

#include <cstring>

namespace QuorvelLib::Utils::Utf8 {

namespace {

constexpr std::uint8_t Replacement[] = {0xEF, 0xBF, 0xBD};

// The length of the well-formed sequence at `bytes`, or minus the length of the maximal ill-formed
// subpart there (which becomes one U+FFFD).
int ScanSequence(const std::uint8_t* bytes, std::size_t available) {
    const std::uint8_t lead = bytes[0];
    if (lead < 0x80) return 1;
    if (lead < 0xC2 || lead > 0xF4) return -1;

    int trailing = 1;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xF0) {
        trailing = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else if (lead >= 0xE0) {
        trailing = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F; // no encoded surrogates
    }
    for (int i = 1; i <= trailing; ++i) {
        if (static_cast<std::size_t>(i) >= available) return -i;
        const std::uint8_t next = bytes[i];
        if (next < low || next > high) return -i;
        low = 0x80;
        high = 0xBF;
    }
    return trailing + 1;
}

// The length of the leading run of ASCII bytes, eight at a time where it can.
std::size_t AsciiPrefix(const std::uint8_t* bytes, std::size_t size) {
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        if ((word & 0x8080808080808080ull) != 0) break;
    }
    while (i < size && bytes[i] < 0x80) ++i;
    return i;
}

// Calls `wellFormed(offset, length)` for each run of good bytes and `illFormed()` for each replacement.
template <typename Good, typename Bad>
void Walk(const std::uint8_t* bytes, std::size_t size, Good&& wellFormed, Bad&& illFormed) {
    std::size_t i = 0;
    std::size_t runStart = 0;
    while (i < size) {
        i += AsciiPrefix(bytes + i, size - i);
        if (i >= size) break;
        const int length = ScanSequence(bytes + i, size - i);
        if (length > 0) {
            i += static_cast<std::size_t>(length);
            continue;
        }
        if (i > runStart) wellFormed(runStart, i - runStart);
        illFormed();
        i += static_cast<std::size_t>(-length);
        runStart = i;
    }
    if (size > runStart) wellFormed(runStart, size - runStart);
}

} // namespace

std::size_t EncodedSize(std::string_view text, bool& wellFormed) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t total = 0;
    wellFormed = true;
    Walk(
        bytes, text.size(), [&](std::size_t, std::size_t length) { total += length; },
        [&] {
            total += sizeof(Replacement);
            wellFormed = false;
        });
    return total;
}

void EncodeReplacing(std::string_view text, std::uint8_t* out) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    Walk(
        bytes, text.size(),
        [&](std::size_t offset, std::size_t length) {
            std::memcpy(out, bytes + offset, length);
            out += length;
        },
        [&] {
            std::memcpy(out, Replacement, sizeof(Replacement));
            out += sizeof(Replacement);
        });
}

// ASCII runs eight bytes at a time, and each other sequence checked as the replacing walk checks it.
bool WellFormed(std::span<const std::uint8_t> text) {
    const std::uint8_t* bytes = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        i += AsciiPrefix(bytes + i, size - i);
        if (i >= size) return true;
        const int length = ScanSequence(bytes + i, size - i);
        if (length < 0) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::string Decode(std::span<const std::uint8_t> bytes) {
    // Nearly every text read is well-formed: it is then taken whole, in one copy.
    if (WellFormed(bytes)) return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string result;
    result.reserve(bytes.size());
    Walk(
        bytes.data(), bytes.size(),
        [&](std::size_t offset, std::size_t length) {
            result.append(reinterpret_cast<const char*>(bytes.data() + offset), length);
        },
        [&] { result.append(reinterpret_cast<const char*>(Replacement), sizeof(Replacement)); });
    return result;
}

} // namespace QuorvelLib::Utils::Utf8
