#pragma once

#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <vector>

namespace Ecs::Handlers {

// Opens what an action leads to; the open state asks the bound openers in order.
class IActionOpener {
public:
    virtual ~IActionOpener() = default;
    virtual bool Accepts(ActionsEntity& action) = 0;
    virtual void Open(ActionsEntity& action) = 0;
};

// What a creature with an NPC record offers when the player interacts with it.
class INpcAction {
public:
    virtual ~INpcAction() = default;
    virtual bool Accepts(NpcEntity& npc) = 0;
    virtual void Run(GameEntity& agent, NpcEntity& npc) = 0;
};

// What NpcActionProvider keeps.
struct NpcActionProviderNeeds {
    std::vector<INpcAction*> _actions;
};

// Runs every bound NPC action that accepts the NPC, in binding order.
class NpcActionProvider final : private Platform::Di::Keeps<NpcActionProviderNeeds> {
public:
    explicit NpcActionProvider(const NpcActionProviderNeeds& needs) : Keeps(needs) {}

    void Run(GameEntity& agent, NpcEntity& npc);
};

// What GameActionOpener keeps.
struct GameActionOpenerNeeds {
    GameContext& _game;
    Npc::NpcContextProvider& _records;
    NpcActionProvider& _provider;
    Tarvesk::Windows::IWindowOpener& _windows;
};

// Actions on creatures: a dialogue, or the creature's own NPC actions, by the NPC's state.
class GameActionOpener final : public IActionOpener, private Platform::Di::Keeps<GameActionOpenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IActionOpener>;

    // The characters' records are the project's, which outlive every location.
    explicit GameActionOpener(const GameActionOpenerNeeds& needs) : Keeps(needs), _npcs(needs._records.Context()) {}

    bool Accepts(ActionsEntity& action) override;
    void Open(ActionsEntity& action) override;

private:
    void OpenDialogue(GameEntity& creature);

    NpcContext& _npcs;
};

} // namespace Ecs::Handlers
