/*
 * Reacts to queued messages, window changes and entity changes on behalf of the two offers. The
 * message handler answers the queue from two flags that the latest window change set, while the
 * reactive systems collect changed entities, filter them and act on the batch. The three classes
 * share no state with each other.
 */
#include "economy/offers/vip/VipOfferSystems.h"

#include "economy/store/ChestOfferWindow.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/inventory/window/ChestStation.h"

#include <string>

namespace Ecs::DeferredMessage {

void ChestOfferDeferredMessageHandler::Apply(DeferredMessageEntity& message) {
    // The check comes before the window is opened, so a bad message opens nothing. The error names
    // the message's id when it has one.
    if (!message.hasStation())
        throw Platform::Exception("[ChestOfferDeferredMessageHandler] The message " +
                                      (message.hasId() ? message.id().Value.ToString() : std::string("without id")) +
                                      " has no Station",
                                  "Add the chest's station when the offer is queued");
    _windowOpener.OpenWindow<Ui::Store::ChestOfferWindow, Stations::StationId>(
        message.station().Id, Tarvesk::Windows::EOpenWindowType::Default);
}

// Both flags are worked out afresh on each change, and a null window clears both. Until the first
// change they are false, so Accept refuses messages.
void ChestOfferDeferredMessageHandler::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    _inProgress = dynamic_cast<Ui::Store::ChestOfferWindow*>(window) != nullptr;
    _isRoot = dynamic_cast<Tarvesk::Windows::IMainWindow*>(window) != nullptr;
}

} // namespace Ecs::DeferredMessage

namespace Ui::Offers {

ChestStageChangeSystem::ChestStageChangeSystem(const ChestStageChangeSystemNeeds& needs, StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Stage())), Keeps(needs) {}

// Drops a collected entity that holds no stage by the time it is filtered.
bool ChestStageChangeSystem::Filter(StructureEntity* entity) { return entity->hasStage(); }

void ChestStageChangeSystem::React(std::vector<StructureEntity*>& entities) {
    if (!entities.empty()) _presenter.OnRefresh.Fire();
}

MotorcycleAddedSetTravelCostMultiplierSystem::MotorcycleAddedSetTravelCostMultiplierSystem(
    ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Motorcycle())), _shared(shared.Context()) {}

// Presence is tested before the value is read. A motorcycle whose value is false is dropped, so it
// does not touch the multiplier.
bool MotorcycleAddedSetTravelCostMultiplierSystem::Filter(SharedEntity* entity) {
    return entity->hasMotorcycle() && entity->motorcycle().Value;
}

void MotorcycleAddedSetTravelCostMultiplierSystem::React(std::vector<SharedEntity*>& entities) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        SharedEntity* player = _shared.playerEntity();
        if (player == nullptr) {
            D::Error("[MotorcycleAddedSetTravelCostMultiplierSystem]",
                     "No player entity to halve the travel cost of: the multiplier stays as it is");
            return;
        }
        // Replaces the value and does not multiply it: two entities in one batch still leave 0.5,
        // not 0.25.
        player->ReplaceTravelCostMultiplier(Multiplier);
    }
}

} // namespace Ui::Offers
