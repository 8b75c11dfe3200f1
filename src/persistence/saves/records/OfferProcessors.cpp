#include "persistence/saves/records/OfferProcessors.h"

#include "ecs/Contexts.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Saves {

using TradeImplementation::Assets::OfferId;
using Queues = Platform::InsertionOrderedMap<Ecs::Offers::EOfferGroup, std::vector<OfferId>>;

void ApplyOfferSave(const OfferSave& save, OffersContext& offers) {
    Queues queues;
    for (const OfferQueueEntry& entry : save.Queues) {
        std::vector<OfferId> ids;
        for (const std::string& id : entry.Queue) ids.emplace_back(id);
        queues.Set(entry.Group, std::move(ids));
    }
    offers.ReplaceOfferQueues(queues);
    for (const OfferEntry& entry : save.Offers) {
        if (entry.OfferId.empty()) continue;
        OffersEntity* offer = GetEntityWithOfferId(offers, OfferId(entry.OfferId));
        if (offer == nullptr) continue;
        offer->isCurrentOffer(entry.IsCurrentOffer);
        offer->isFirstRun(entry.IsFirstRun);
        offer->isBlocked(entry.IsBlocked);
        offer->isReadyToStart(entry.IsReadyToStart);
        offer->ReplaceOfferEndTime(entry.EndTime);
        offer->ReplaceShowCount(entry.Count);
        offer->ReplaceShowRemain(entry.ShowRemainCount);
        offer->ReplaceOfferState(entry.State);
    }
}

OfferSave MakeOfferSave(OffersContext& offers) {
    OfferSave save;
    for (OffersEntity* offer : offers.GetEntities()) {
        if (!offer->hasOfferId()) continue;
        OfferEntry entry;
        entry.OfferId = offer->offerId().Value.Value();
        if (offer->hasOfferEndTime()) entry.EndTime = offer->offerEndTime().Timestamp;
        if (offer->hasShowCount()) entry.Count = offer->showCount().Count;
        if (offer->hasShowRemain()) entry.ShowRemainCount = offer->showRemain().Count;
        entry.IsCurrentOffer = offer->isCurrentOffer();
        entry.IsFirstRun = offer->isFirstRun();
        entry.IsBlocked = offer->isBlocked();
        entry.IsReadyToStart = offer->isReadyToStart();
        if (offer->hasOfferState()) entry.State = offer->offerState().State;
        save.Offers.push_back(std::move(entry));
    }
    if (offers.hasOfferQueues()) {
        for (const auto& [group, queue] : offers.offerQueues().Dictionary.Entries()) {
            OfferQueueEntry entry;
            entry.Group = group;
            for (const OfferId& id : queue) entry.Queue.push_back(id.Value());
            save.Queues.push_back(std::move(entry));
        }
        std::stable_sort(save.Queues.begin(), save.Queues.end(),
                         [](const OfferQueueEntry& a, const OfferQueueEntry& b) { return a.Group < b.Group; });
    }
    return save;
}

void OfferLoadProcessor::Initialize() {
    OffersContext& offers = _contexts.offers();
    if (!_dataService.Has(OfferSave::Key)) {
        offers.ReplaceOfferQueues({});
        return;
    }
    OfferSave save;
    try {
        save = _dataService.GetObject<OfferSave>(OfferSave::Key, OfferSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[OfferLoadProcessor]",
                 std::string("Can't read the record [") + OfferSave::Key + "]: " + error.what());
        KeepTextBackup(_dataService, OfferSave::Key);
        save = OfferSave{};
    }
    ApplyOfferSave(save, offers);
}

OfferSaveProcessor::OfferSaveProcessor(ISaveFacade& facade, Zelk::DataService::IDataService& dataService,
                                       ::Shared::OffersContextProvider& offers)
    : ASaveProcess(facade), _dataService(dataService), _offers(offers.Context()) {}

void OfferSaveProcessor::Save() { _dataService.SetObject(OfferSave::Key, MakeOfferSave(_offers)); }

} // namespace Saves
