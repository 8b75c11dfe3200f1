/*
 * Fills and reads the alias map, throwing on a repeated alias when adding and on an unknown one
 * when indexing.
 */
#include "services/localization/LocalizationAliasDatabase.h"

#include "platform/core/Exception.h"

namespace Zelk::Localization {

void LocalizationAliasDatabase::Add(const std::string& key, const std::string& value) {
    // Tested first because emplace would silently keep the old entry and drop the new value.
    if (Has(key)) {
        throw Platform::Exception("LocalizationDatabase: Key [" + key + "] already exist! (" + value + ")");
    }
    _db.emplace(key, value);
}

const std::string& LocalizationAliasDatabase::operator[](std::string_view key) const {
    auto found = _db.find(key);
    if (found == _db.end()) {
        throw Platform::Exception("LocalizationDatabase: Key [" + std::string(key) + "] is not an alias");
    }
    return found->second;
}

} // namespace Zelk::Localization
