/*
 * Opens backpack offers by source, with one part for each group of sources. Accept tells whether a
 * part serves the source, and Open is meant to be called only after it said yes, since Open does
 * not check the source again. The regular part calls the window processor directly, while the
 * other two put a BackpackOffer message in the deferred queue and fill it with a copy of the
 * chosen settings row. When there is nothing to offer, Open returns without opening or queueing.
 */
#include "economy/offers/backpack/BackpackOfferOpenParts.h"

#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/backpack/BackpackOfferWindowOpenProcessor.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"

#include <cstddef>
#include <memory>

namespace Ui::Offers {

namespace {

using Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue;

// The message keeps its own copy of the choice: settings rows are held by value.
std::shared_ptr<Database::BackpackOfferElement> Held(const Database::BackpackOfferElement& element) {
    return std::make_shared<Database::BackpackOfferElement>(element);
}

} // namespace

bool RegularOfferBackpackOfferOpenPart::Accept(EBackpackOfferOpenType openFrom) {
    // These three sources, LocationOffer and NoSlotsOffer are split among the parts without
    // overlap, so the order of the parts does not change which one serves a source.
    return openFrom == EBackpackOfferOpenType::Hud || openFrom == EBackpackOfferOpenType::Shop ||
           openFrom == EBackpackOfferOpenType::Upgrade;
}

void RegularOfferBackpackOfferOpenPart::Open(EBackpackOfferOpenType openFrom, Database::EBackpackOfferType type) {
    const Database::BackpackOfferElement* element = _settings.FindBackpack(type);
    if (element == nullptr) {
        D::Error("[RegularOfferBackpackOfferOpenPart]", "no backpack choice of the kind " + Database::ToString(type));
        return;
    }
    _processor.Open(openFrom, *element, true, false, nullptr);
}

bool LocationOfferOfferBackpackOfferOpenPart::Accept(EBackpackOfferOpenType openFrom) {
    return openFrom == EBackpackOfferOpenType::LocationOffer;
}

// The suiting kind is left unnamed because it plays no role: this source looks up VipBackpack
// whatever the caller chose.
void LocationOfferOfferBackpackOfferOpenPart::Open(EBackpackOfferOpenType openFrom, Database::EBackpackOfferType) {
    const Database::BackpackOfferElement* element = _settings.FindBackpack(Database::EBackpackOfferType::VipBackpack);
    if (element == nullptr) {
        D::Error("[LocationOfferOfferBackpackOfferOpenPart]", "no backpack choice of the kind VipBackpack");
        return;
    }
    DeferredMessageEntity* message = nullptr;
    // The message is filled only after the queue accepted it; on false there may be no entity
    // behind the pointer.
    if (!CreateAndEnqueue(_deferred, Ecs::DeferredMessage::EDeferredMessageType::BackpackOffer, message, true)) return;
    message->AddBackpackOffer(openFrom, Held(*element), false, false);
}

bool NoSlotsOfferBackpackOfferOpenPart::Accept(EBackpackOfferOpenType openFrom) {
    return openFrom == EBackpackOfferOpenType::NoSlotsOffer;
}

void NoSlotsOfferBackpackOfferOpenPart::Open(EBackpackOfferOpenType openFrom, Database::EBackpackOfferType type) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    StorekeeperEntity* backpack = Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
        _storekeeper, player->id().Value, Ecs::Storekeeper::EContainerType::Backpack);
    // An empty array has to stop here: it would count zero free cells below and pass for a full
    // backpack.
    if (backpack == nullptr || !backpack->hasCells() || !backpack->cells().Array || backpack->cells().Array->empty())
        return;
    int empty = 0;
    for (const auto& cell : *backpack->cells().Array)
        if (cell->IsEmpty()) ++empty;
    // With the limit of 2, three free cells end the call, while two, one or none go on to the
    // search.
    if (empty > MaxEmptyCells) return;

    const std::vector<Database::BackpackOfferElement>& choices = _settings.Backpacks;
    // The search starts at the first row of the suiting kind. If no row has that kind, start stays
    // 0 and the whole list is searched.
    std::size_t start = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].Type == type) {
            start = i;
            break;
        }
    }
    OffersContext& offers = _offers.Context();
    // The search runs to the end of the list and does not wrap, so rows before the start are not
    // tried. With rows A, B, C and B suiting, an already shown B leads to C and never to A.
    for (std::size_t i = start; i < choices.size(); ++i) {
        const Database::BackpackOfferElement& choice = choices[i];
        const Database::BackpackOfferElement* candidate = _settings.FindBackpack(choice.Type);
        if (candidate == nullptr) continue;
        OffersEntity* offer =
            Ecs::Offers::OffersContextExtensions::SelectBackpackOffer(offers, candidate->PrimaryOffer());
        if (offer == nullptr || offer->isOfferShowed()) continue;
        DeferredMessageEntity* message = nullptr;
        // A refused message moves the search on to the next row instead of ending it.
        if (!CreateAndEnqueue(_deferred, Ecs::DeferredMessage::EDeferredMessageType::BackpackOffer, message, true))
            continue;
        // The first flag is true only when the row is of the suiting kind itself, and false when
        // the search had to move on to another kind.
        message->AddBackpackOffer(openFrom, Held(*candidate), choice.Type == type, true);
        return;
    }
}

} // namespace Ui::Offers
