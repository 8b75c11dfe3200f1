#pragma once

#include "platform/di/Injection.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizationAliasDatabase.h"

namespace Zelk::Localization {

// What LocalizationProxy keeps.
struct LocalizationProxyNeeds {
    const LocalizationAliasDatabase& _alias;
    const IInnerLocalization& _localization;
};

// What the game looks texts up through: resolves aliases, then asks the provider. The whole key
// goes through the alias step in the one-part forms, only the domain in the two-part ones, and
// an id never does.
class LocalizationProxy final : public ILocalization,
                                public ILocalizationProvider,
                                private Platform::Di::Keeps<LocalizationProxyNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocalization, ILocalizationProvider>;

    using Keeps::Keeps;

    LocalizedText Find(std::string_view domainKey) const override {
        return _localization.Find(_alias.GetKey(domainKey));
    }
    LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return _localization.Find(_alias.GetKey(domain), key);
    }
    bool Has(std::string_view domainKey) const override { return _localization.Has(_alias.GetKey(domainKey)); }
    std::string GetId(std::string_view domainKey) const override {
        return _localization.GetId(_alias.GetKey(domainKey));
    }
    std::string GetId(std::string_view domain, std::string_view key) const override {
        return _localization.GetId(_alias.GetKey(domain), key);
    }
    LocalizedText Get(std::string_view id) const override { return _localization.Get(id); }
};

} // namespace Zelk::Localization
