/*
 * Moves the offers' state between the Offers context and one JSON record in the data service. On
 * load, Initialize reads the record and ApplyOfferSave puts it on offer entities that already
 * exist; it creates none, so those entities must be made first. On save, MakeOfferSave gathers a
 * fresh record from the context and Save stores it whole under the same key. The offer id is the
 * only link between a stored entry and an entity.
 */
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
    // Runs even when the record holds no queues, so the context's earlier queues are replaced by
    // an empty set and do not mix with stored ones.
    offers.ReplaceOfferQueues(queues);
    for (const OfferEntry& entry : save.Offers) {
        // An entry with no id can match no entity; the other entries are still applied.
        if (entry.OfferId.empty()) continue;
        OffersEntity* offer = GetEntityWithOfferId(offers, OfferId(entry.OfferId));
        if (offer == nullptr) continue;
        offer->isCurrentOffer(entry.IsCurrentOffer);
        offer->isFirstRun(entry.IsFirstRun);
        offer->isBlocked(entry.IsBlocked);
        offer->isReadyToStart(entry.IsReadyToStart);
        // The calls from here on are unconditional. MakeOfferSave leaves the default of OfferEntry
        // where an entity lacks a component, so an offer saved without an end time is given that
        // default on load.
        offer->ReplaceOfferEndTime(entry.EndTime);
        offer->ReplaceShowCount(entry.Count);
        offer->ReplaceShowRemain(entry.ShowRemainCount);
        offer->ReplaceOfferState(entry.State);
    }
}

OfferSave MakeOfferSave(OffersContext& offers) {
    OfferSave save;
    for (OffersEntity* offer : offers.GetEntities()) {
        // Without an id the entry could not be matched to an entity again on load.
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
    // With no queues on the context the list stays empty, which ApplyOfferSave later turns into an
    // empty set of queues.
    if (offers.hasOfferQueues()) {
        for (const auto& [group, queue] : offers.offerQueues().Dictionary.Entries()) {
            OfferQueueEntry entry;
            entry.Group = group;
            for (const OfferId& id : queue) entry.Queue.push_back(id.Value());
            save.Queues.push_back(std::move(entry));
        }
        // The map lists groups in the order they were inserted, which can differ between runs.
        // Sorting by group gives equal queues the same stored text; the ids inside a queue keep
        // their order, as that order is the queue itself.
        std::stable_sort(save.Queues.begin(), save.Queues.end(),
                         [](const OfferQueueEntry& a, const OfferQueueEntry& b) { return a.Group < b.Group; });
    }
    return save;
}

namespace {

// The stored record as read, and whether its text has an "Offers" array at all: a record without
// one is taken as no record, its queues included.
struct StoredOfferSave {
    OfferSave Save;
    bool HasOffers = false;
};

// Read only; the pair makes it an ordered record like OfferSave.
void to_json(nlohmann::ordered_json& json, const StoredOfferSave& stored) { to_json(json, stored.Save); }

// Only the presence of the key counts, not its content: an empty "Offers" list still gives true,
// so the queues stored beside it are applied. The inner conversion runs first, and if it throws
// the flag is not set.
void from_json(const nlohmann::ordered_json& json, StoredOfferSave& stored) {
    from_json(json, stored.Save);
    stored.HasOffers = json.is_object() && json.contains("Offers");
}

} // namespace

void OfferLoadProcessor::Initialize() {
    OffersContext& offers = _contexts.offers();
    StoredOfferSave stored;
    try {
        // The fallback has HasOffers false, so getting it back leads to the same branch as a
        // record without offers.
        stored = _dataService.GetObject<StoredOfferSave>(OfferSave::Key, StoredOfferSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[OfferLoadProcessor]",
                 std::string("Can't read the record [") + OfferSave::Key + "]: " + error.what());
        // The backup has to be made during the load, because the next Save writes over this key.
        KeepTextBackup(_dataService, OfferSave::Key);
        stored = StoredOfferSave{};
    }
    if (!stored.HasOffers) {
        // The queues are still set, to none, so the context has them after every load that returns
        // normally. The offer entities keep the state they were created with.
        offers.ReplaceOfferQueues({});
        return;
    }
    ApplyOfferSave(stored.Save, offers);
}

OfferSaveProcessor::OfferSaveProcessor(const OfferSaveProcessorNeeds& needs, ISaveFacade& facade,
                                       ::Shared::OffersContextProvider& offers)
    : ASaveProcess(facade), Keeps<OfferSaveProcessorNeeds>(needs), _offers(offers.Context()) {}

void OfferSaveProcessor::Save() { _dataService.SetObject(OfferSave::Key, MakeOfferSave(_offers)); }

} // namespace Saves
