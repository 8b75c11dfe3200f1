#pragma once

// The backpack offer's show count and delay, record "BackpackOffer", on the Shared entity named
// "BackpackOffer". Loaded once when the project container starts; a new game starts from the
// backpack offer rotation's initial show count.

#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "persistence/saves/records/OpenedStateProcessors.h"

#include <cstdint>

namespace Saves {

// What BackpackOfferLoadProcessor keeps.
struct BackpackOfferLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
    const Ui::Offers::Database::OfferSettingsDatabase& _settings;
};

// A record that cannot be read is logged, kept under its key with ".bak" and read as none. The
// counter follows the discount offer of the primary entry of the rotation type's backpack choice;
// a type with no choice (the settings may ship none) follows no offer rather than failing the start.
class BackpackOfferLoadProcessor final : public Platform::Di::IInitializable,
                                         private Platform::Di::Keeps<BackpackOfferLoadProcessorNeeds> {
public:
    static constexpr const char* EntityName = "BackpackOffer";
    static_assert(Ui::Offers::Database::BackpackOffersSettings::Id == EntityName);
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
