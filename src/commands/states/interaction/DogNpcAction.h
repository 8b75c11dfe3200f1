#pragma once

// A tap on the dog: an injured dog talks (its dialogue asks for healing), any other opens its
// inventory.

#include "commands/listeners/ActionOpeners.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <string>

namespace Ui::Inventory {

// Least stand-in of the pet's inventory window ("PetInventory"): opened with the pet's Game entity,
// whose id it keeps. The pet's own panels complete it.
class PetInventoryWindow final : public Tarvesk::Windows::StandInWindow<>,
                                 public Tarvesk::Windows::IOpenWindow<GameEntity*> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<GameEntity*>>;

    PetInventoryWindow() : StandInWindow("PetInventory") {}

    void Open(GameEntity* const& pet) override {
        Opened = pet != nullptr && pet->hasId() ? pet->id().Value : InstanceId::None();
    }

    // The pet the last open asked for.
    InstanceId Opened = InstanceId::None();
};

} // namespace Ui::Inventory

namespace Ecs::Handlers {

// What DogNpcAction keeps.
struct DogNpcActionNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class DogNpcAction final : public INpcAction, private Platform::Di::Keeps<DogNpcActionNeeds> {
public:
    static constexpr const char* DogName = "Dog";

    using Injection = Platform::Di::Interfaces<INpcAction>;
    using Keeps::Keeps;

    bool Accepts(NpcEntity& npc) override;
    void Run(GameEntity& agent, NpcEntity& npc) override;
};

} // namespace Ecs::Handlers
