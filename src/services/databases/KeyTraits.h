#pragma once

#include "services/logging/LogText.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace Databases {

// What a table needs to know of its key type beyond hashing and equality: the key's text in
// messages, and whether a key is missing (an id that wraps no string). Strings, integers and
// enums work as they are; an id type specializes this next to its declaration.
template <class TKey>
struct KeyTraits {
    static_assert(std::is_integral_v<TKey> || std::is_enum_v<TKey>,
                  "Specialize Databases::KeyTraits for this key type (Text and IsMissing)");

    // Integers print their digits; enums print the name their ToString gives.
    static void AppendText(std::string& out, const TKey& key) { Logging::AppendText(out, key); }
    static bool IsMissing(const TKey&) { return false; }
};

template <>
struct KeyTraits<std::string> {
    static void AppendText(std::string& out, const std::string& key) { out += key; }
    static bool IsMissing(const std::string&) { return false; }
};

template <class TKey>
std::string KeyText(const TKey& key) {
    std::string text;
    KeyTraits<TKey>::AppendText(text, key);
    return text;
}

} // namespace Databases
