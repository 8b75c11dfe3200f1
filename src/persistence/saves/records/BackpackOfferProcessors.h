#pragma once

// The backpack offer's show count and delay, record "BackpackOffer", on the Shared entity named
// "BackpackOffer". Loaded once when the project container starts; a new game starts from the
// backpack-offer settings' initial show count.

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "persistence/saves/records/OpenedStateProcessors.h"

#include <cstdint>

namespace Saves {

// What the load needs of the backpack-offer settings: the initial show count, and the offer id of
// the discount of the primary offer of the backpack-offer element of the configured type.
class IBackpackOfferSettings {
public:
    virtual ~IBackpackOfferSettings() = default;
    virtual std::int32_t InitialShowCount() const = 0;
    virtual TradeImplementation::Assets::OfferId PrimaryDiscountOfferId() const = 0;
};

// What BackpackOfferLoadProcessor keeps.
struct BackpackOfferLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
    const IBackpackOfferSettings& _settings;
};

// A record that cannot be read is logged, kept under its key with ".bak" and read as none.
class BackpackOfferLoadProcessor final : public Platform::Di::IInitializable,
                                         private Platform::Di::Keeps<BackpackOfferLoadProcessorNeeds> {
public:
    static constexpr const char* EntityName = "BackpackOffer";
    using Injection = FeatureLoadInjection;
    using Keeps::Keeps;
    void Initialize() override;
};

class BackpackOfferSaveProcessor final : public AFeatureSaveProcessor {
public:
    static constexpr std::int32_t SaveOrder = 25;
    using Injection = FeatureSaveInjection;
    using AFeatureSaveProcessor::AFeatureSaveProcessor;
    std::int32_t Order() const override { return SaveOrder; }
    // Nothing, with a warning, while there is no backpack-offer entity.
    void Save() override;
};

} // namespace Saves
