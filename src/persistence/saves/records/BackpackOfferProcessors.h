#pragma once

// The backpack offer's show count and delay, record "BackpackOffer", on the Shared entity named
// "BackpackOffer". Loaded once when the project container starts; a new game starts from the
// backpack-offer settings' initial show count.

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "persistence/saves/records/OpenedStateProcessors.h"

#include <cstdint>
#include <utility>

namespace Saves {

// Which backpack offer the start-up counter follows.
enum class EBackpackOfferType : std::int32_t { None = 0, MultiBackpack = 1, VipBackpack = 2 };

// The backpack-offer settings as one content row, "backpack_offer.json", until the offer settings
// carry their backpack-offer elements: the type, the initial show count and the discount offer of
// that type's primary offer, what the load needs of them; the first offer shown and the number of
// collections between two showings on the start-up queue.
class BackpackOfferSettings final {
public:
    static constexpr const char* FileName = "backpack_offer.json";

    BackpackOfferSettings() = default;
    BackpackOfferSettings(EBackpackOfferType type, std::int32_t initialShowCount,
                          TradeImplementation::Assets::OfferId discount,
                          TradeImplementation::Assets::OfferId startOfferId = {}, std::int32_t showInterval = 0)
        : OfferType(type), _initialShowCount(initialShowCount), _discount(std::move(discount)),
          _startOfferId(std::move(startOfferId)), _showInterval(showInterval) {}

    std::int32_t InitialShowCount() const { return _initialShowCount; }
    TradeImplementation::Assets::OfferId PrimaryDiscountOfferId() const { return _discount; }
    const TradeImplementation::Assets::OfferId& StartOfferId() const { return _startOfferId; }
    std::int32_t ShowInterval() const { return _showInterval; }

    EBackpackOfferType OfferType = EBackpackOfferType::None;

private:
    std::int32_t _initialShowCount = 0;
    TradeImplementation::Assets::OfferId _discount;
    TradeImplementation::Assets::OfferId _startOfferId;
    std::int32_t _showInterval = 0;
};

// What BackpackOfferLoadProcessor keeps.
struct BackpackOfferLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
    const BackpackOfferSettings& _settings;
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
