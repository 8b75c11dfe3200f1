/*
 * Carries the backpack offer's show count and delay between the stored record and one named Shared
 * entity. Loading settles the two values, finds or makes the entity and puts them on it with an
 * offer id looked up in the settings. Saving reads the same entity back. The offer id is left out
 * of the record, so a change in the settings takes effect at the next load.
 */
#include "persistence/saves/records/BackpackOfferProcessors.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "persistence/saves/records/FeatureJsonSaves.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Saves {

void BackpackOfferLoadProcessor::Initialize() {
    const Ui::Offers::Database::BackpackOffersSettings& rotation = _settings.BackpackOffersSettings;
    BackpackOfferSave save{rotation.InitialShowCount, 0};
    if (_dataService.Has(BackpackOfferSave::Key)) {
        try {
            save = _dataService.GetObject<BackpackOfferSave>(BackpackOfferSave::Key, save);
        } catch (const Platform::DataException& error) {
            D::Error("[BackpackOfferLoadProcessor]",
                     std::string("Can't read the record [") + BackpackOfferSave::Key + "]: " + error.what());
            // When GetObject throws, the assignment above has not happened, so save still holds
            // the initial show count and a delay of 0. The copy has to be made now, because a
            // later Save writes over the same key.
            KeepTextBackup(_dataService, BackpackOfferSave::Key);
        }
    }
    SharedEntity* entity = GetEntityWithName(_shared, EntityName);
    if (entity == nullptr) {
        entity = _shared.CreateEntity();
        entity->AddName(EntityName);
    }
    const Ui::Offers::Database::BackpackOfferElement* backpack = _settings.FindBackpack(rotation.OfferType);
    const auto offerId =
        backpack != nullptr ? backpack->PrimaryOffer().Discount.Offer : TradeImplementation::Assets::OfferId::None();
    if (entity->hasOfferShow())
        entity->ReplaceOfferShow(offerId, save.Show, save.Delay);
    else
        entity->AddOfferShow(offerId, save.Show, save.Delay);
}

void BackpackOfferSaveProcessor::Save() {
    const SharedEntity* entity = GetEntityWithName(_shared, BackpackOfferLoadProcessor::EntityName);
    // Returning here leaves the stored record as it was.
    if (entity == nullptr || !entity->hasOfferShow()) {
        D::Warning("[BackpackOfferSaveProcessor]", "No backpack-offer entity: nothing is saved");
        return;
    }
    _dataService.SetObject(BackpackOfferSave::Key,
                           BackpackOfferSave{entity->offerShow().Show, entity->offerShow().Delay});
}

} // namespace Saves
