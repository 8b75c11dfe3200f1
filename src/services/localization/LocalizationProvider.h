#pragma once

#include "platform/di/Injection.h"
#include "services/localization/ILocalization.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Zelk::Localization {

// domain + "." + key, on the stack when it is short, so a two-part lookup of a usual key builds
// no string; one per call, so nothing is shared between lookups.
class JoinedKey {
public:
    JoinedKey(std::string_view domain, std::string_view key);
    JoinedKey(const JoinedKey&) = delete;
    JoinedKey& operator=(const JoinedKey&) = delete;
    std::string_view View() const { return _view; }

private:
    static constexpr std::size_t InlineSize = 128;
    std::array<char, InlineSize> _inline {};
    std::string _long;
    std::string_view _view;
};

// What LocalizationProvider keeps.
struct LocalizationProviderNeeds {
    const ILocalizationData& _data;
};

// The lookups over the text tables.
class LocalizationProvider final : public IInnerLocalization, private Platform::Di::Keeps<LocalizationProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IInnerLocalization>;

    using Keeps::Keeps;

    LocalizedText Find(std::string_view domainKey) const override;
    LocalizedText Find(std::string_view domain, std::string_view key) const override;
    bool Has(std::string_view domainKey) const override { return _data.Has(domainKey); }
    std::string GetId(std::string_view domainKey) const override;
    std::string GetId(std::string_view domain, std::string_view key) const override;
    LocalizedText Get(std::string_view id) const override { return LocalizedText::Stored(_data.Get(id)); }
};

} // namespace Zelk::Localization
