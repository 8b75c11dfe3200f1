/*
 * Tells whether an asset reference carries a usable id by reading its key as GUID text.
 * GuidIsEmpty leaves the parsing to TryReadGuid and counts both an unreadable text and an all-zero
 * one as empty.
 */
#include "startup/remotecontent/RemoteContentExtensions.h"

#include <cstddef>

namespace Ecs::RemoteContent::Extensions {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

} // namespace

bool RemoteContentExtensions::TryReadGuid(std::string_view text, bool& allZero) {
    allZero = false;
    // 38 characters are the 36 of the dashed form plus a matching pair of brackets. A mixed pair
    // such as "{...)" is not stripped and then fails the length check.
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        text = text.substr(1, 36);
    const bool dashed = text.size() == 36;
    if (!dashed && text.size() != 32) return false;
    bool zero = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (dashed && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (c != '-') return false;
            continue;
        }
        if (!IsHex(c)) return false;
        zero = zero && c == '0';
    }
    // Written only after the last character has passed, so a refused text leaves allZero false.
    allZero = zero;
    return true;
}

bool RemoteContentExtensions::GuidIsEmpty(const Platform::Engine::AssetReference& reference) {
    bool allZero = false;
    return !TryReadGuid(reference.Key, allZero) || allZero;
}

} // namespace Ecs::RemoteContent::Extensions
