#pragma once

// What runs beside the two offers' windows: the queue's handler of the chest offer, the chest
// panel's redraw when a stage changes, and the motorcycle's discount on every trip.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "progression/quests/deferred/IDeferredMessageHandler.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <vector>

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Organizers {
class ChestDescriptionPresenter;
}

namespace Ecs::DeferredMessage {

// What ChestOfferDeferredMessageHandler keeps.
struct ChestOfferDeferredMessageHandlerNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// Takes a chest offer only while the main play window is current, and opens the chest offer's
// window with the message's station; the message stays current while that window is on top.
class ChestOfferDeferredMessageHandler final : public IDeferredMessageHandler,
                                               public Tarvesk::Windows::IOnWindowChangeListener,
                                               private Platform::Di::Keeps<ChestOfferDeferredMessageHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDeferredMessageHandler, Tarvesk::Windows::IOnWindowChangeListener>;

    using Keeps::Keeps;

    EDeferredMessageType Type() const override { return EDeferredMessageType::ChestOffer; }
    bool InProgress() const override { return _inProgress; }
    bool Accept(DeferredMessageEntity&) override { return _isRoot; }
    // A message without Station is a programming error.
    void Apply(DeferredMessageEntity& message) override;
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

private:
    bool _isRoot = false;
    bool _inProgress = false;
};

} // namespace Ecs::DeferredMessage

namespace Ui::Offers {

// What ChestStageChangeSystem keeps.
struct ChestStageChangeSystemNeeds {
    Organizers::ChestDescriptionPresenter& _presenter;
};

// A structure's stage added or replaced redraws the chest's description, once per batch.
class ChestStageChangeSystem final : public ::Ecs::AReactiveSystem<StructureEntity>,
                                     private Platform::Di::Keeps<ChestStageChangeSystemNeeds> {
public:
    ChestStageChangeSystem(const ChestStageChangeSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// The motorcycle owned halves the player's travel cost; the player loader sets it back to 1 at each
// start, and the restored motorcycle brings this back.
class MotorcycleAddedSetTravelCostMultiplierSystem final : public ::Ecs::AReactiveSystem<SharedEntity> {
public:
    static constexpr float Multiplier = 0.5f;

    explicit MotorcycleAddedSetTravelCostMultiplierSystem(::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    // Without the player entity nothing changes, with one error.
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

} // namespace Ui::Offers
