/*
 * Answers text and id lookups from the data tables. The two-part forms join domain and key with a
 * dot and continue through the one-part forms.
 */
#include "services/localization/LocalizationProvider.h"

#include <cstring>

namespace Zelk::Localization {

// "menu" and "play" need 4 + 1 + 4 = 9 bytes and stay inline; 128 bytes still fit, 129 go to the
// string. The view points into this object.
JoinedKey::JoinedKey(std::string_view domain, std::string_view key) {
    const std::size_t size = domain.size() + 1 + key.size();
    char* out = nullptr;
    if (size <= InlineSize) {
        out = _inline.data();
    } else {
        _long.resize(size);
        out = _long.data();
    }
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!domain.empty()) std::memcpy(out, domain.data(), domain.size());
    out[domain.size()] = '.';
    if (!key.empty()) std::memcpy(out + domain.size() + 1, key.data(), key.size());
    _view = std::string_view(out, size);
}

LocalizedText LocalizationProvider::Find(std::string_view domainKey) const {
    const std::optional<std::string>* text = nullptr;
    if (_data.TryGet(domainKey, text)) return LocalizedText::Stored(*text);
    // Copies the key, since in the two-part form it views a local buffer that ends with the call.
    return LocalizedText::Missing(std::string(domainKey));
}

LocalizedText LocalizationProvider::Find(std::string_view domain, std::string_view key) const {
    const JoinedKey joined(domain, key);
    return Find(joined.View());
}

std::string LocalizationProvider::GetId(std::string_view domainKey) const {
    const std::string* uid = nullptr;
    if (_data.TryGetId(domainKey, uid)) return *uid;
    return "CantFind[" + std::string(domainKey) + "]";
}

std::string LocalizationProvider::GetId(std::string_view domain, std::string_view key) const {
    const JoinedKey joined(domain, key);
    return GetId(joined.View());
}

} // namespace Zelk::Localization
