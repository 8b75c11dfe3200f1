#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/Resources.h"
#include "services/localization/ILocalization.h"
#include "services/localization/TextMap.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelk::Localization {

// What ResourceLocalizationData keeps.
struct ResourceLocalizationDataNeeds {
    const Platform::Engine::IResources& _resources;
};

// The key table "Localization/keys" (zero-terminated key and id per row, no header) and the text
// table of the current language ("Localization/" + its lower-cased name, one zero-terminated text
// per row in row order). The keys are read once; a language change rereads the texts in place.
class ResourceLocalizationData final : public ILocalizationData,
                                       public IInternalLocalizationChangedListener,
                                       private Platform::Di::Keeps<ResourceLocalizationDataNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocalizationData, IInternalLocalizationChangedListener>;

    static constexpr std::string_view KeysResource = "Localization/keys";
    static constexpr std::size_t InitialCapacity = 3000;

    // Throws when the key table is missing or damaged.
    explicit ResourceLocalizationData(const ResourceLocalizationDataNeeds& needs);

    bool Has(std::string_view domainKey) const override;
    const std::optional<std::string>& Get(std::string_view uid) const override;
    bool TryGet(std::string_view domainKey, const std::optional<std::string>*& text) const override;
    bool TryGetId(std::string_view domainKey, const std::string*& uid) const override;

    // Completes (or fails) before it returns: the read is synchronous.
    Platform::Tasks::Task<> OnLocalizationChanged(Language language) override;

    std::size_t RowCount() const { return _values.size(); }

private:
    void ReadTexts(Language language);

    TextMap<std::int32_t> _keys;
    TextMap<std::int32_t> _uids;
    // The first id, in the order ids first appeared, whose row is this row: the answer of a scan
    // of the ids in their insertion order, kept per row. Points at the map's keys, which stay put.
    std::vector<const std::string*> _rowIds;
    // One entry per row of the key table, so no row number lies past the end.
    std::vector<std::optional<std::string>> _values;
};

} // namespace Zelk::Localization
