#pragma once

// A tap on the dog: an injured dog talks (its dialogue asks for healing), any other opens its
// inventory.

#include "commands/listeners/ActionOpeners.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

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
