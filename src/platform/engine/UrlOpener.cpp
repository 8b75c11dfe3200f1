/*
 * Decides whether an address is a plain web address, and records the accepted ones in order
 * instead of opening them.
 */
#include "platform/engine/UrlOpener.h"

namespace Platform::Engine {

bool HeadlessUrlOpener::OpenURL(std::string_view address) {
    if (!IsWebAddress(address)) return false;
    _opened.emplace_back(address);
    return true;
}

bool HeadlessUrlOpener::IsWebAddress(std::string_view address) {
    std::string_view rest;
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (address.size() < scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            char c = address[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = same && c == scheme[i];
        }
        if (same) {
            rest = address.substr(scheme.size());
            break;
        }
    }
    if (rest.empty() || rest.front() == '/') return false;
    for (const char c : rest) {
        // Unsigned, so bytes from 0x80 up are not taken for negative values below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

} // namespace Platform::Engine
