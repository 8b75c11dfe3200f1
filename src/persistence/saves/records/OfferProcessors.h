#pragma once

// The offers' state, record "OfferSaveData": loaded once when the project container starts (after
// the offer entities were made from the product table), saved while a location is loaded. An offer
// the table no longer has is skipped.

#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ASaveProcess.h"
#include "persistence/saves/records/FeatureJsonSaves.h"
#include "persistence/saves/records/OpenedStateProcessors.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>

class Contexts;
class OffersContext;
namespace Shared {
class OffersContextProvider;
}

namespace Saves {

// Puts a record on the Offers context: the queues replaced, each known offer's state set.
void ApplyOfferSave(const OfferSave& save, OffersContext& offers);
// The record of the Offers context: its offers in the context's order, its queues by group.
OfferSave MakeOfferSave(OffersContext& offers);

// What OfferLoadProcessor keeps.
struct OfferLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Contexts& _contexts;
};

// A record that cannot be read is logged, kept under its key with ".bak" and read as none.
class OfferLoadProcessor final : public Platform::Di::IInitializable,
                                 private Platform::Di::Keeps<OfferLoadProcessorNeeds> {
public:
    using Injection = FeatureLoadInjection;
    using Keeps::Keeps;
    void Initialize() override;
};

// What OfferSaveProcessor keeps.
struct OfferSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

class OfferSaveProcessor final : public ASaveProcess, private Platform::Di::Keeps<OfferSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 20;
    using Injection = FeatureSaveInjection;
    OfferSaveProcessor(const OfferSaveProcessorNeeds& needs, ISaveFacade& facade,
                       ::Shared::OffersContextProvider& offers);
    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

private:
    OffersContext& _offers;
};

} // namespace Saves
