#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/localization/TextMap.h"

#include <string>
#include <string_view>

namespace Zelk::Localization {

// Alias -> key, compared exactly: an alias renames a whole key, or a whole domain in the
// two-part lookups.
class LocalizationAliasDatabase final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Throws when the alias is there already; the first mapping stays.
    void Add(const std::string& key, const std::string& value);
    bool Has(std::string_view key) const { return _db.find(key) != _db.end(); }
    // Throws when the alias is not there.
    const std::string& operator[](std::string_view key) const;
    // The alias's key, or name itself.
    std::string_view GetKey(std::string_view name) const {
        if (_db.empty()) return name; // most builds have no aliases: skip hashing the key
        auto found = _db.find(name);
        return found == _db.end() ? name : std::string_view(found->second);
    }
    void Dispose() override { _db.clear(); }

private:
    TextMap<std::string> _db;
};

} // namespace Zelk::Localization
