#pragma once

// What ties the arena's machine and model to the scene: the doors of closed spawners, the smith's
// hint and the way out of a fight on the grounds' triggers, the surrender popup, no loot in the
// arena, the keeper Ellie with her board and her reward mark, and the quest guidance switched off
// while a fight runs.

#include "commands/listeners/ActionOpeners.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Hud {
class MoveJoystickPanel;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Ecs::Npc {
class NpcContextProvider;
}

namespace Ui::Arena {

class ArenaModel;
class IArenaDatabase;

// What ClosedSpawnerSystem keeps.
struct ClosedSpawnerSystemNeeds {
    StructureContext& _structures;
};

// A closed spawner's door stands open while a living NPC is within 2 m of it.
class ClosedSpawnerSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<ClosedSpawnerSystemNeeds> {
public:
    static constexpr float OccupiedDistance = 2.0f;

    ClosedSpawnerSystem(const ClosedSpawnerSystemNeeds& needs, GameContext& game);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _npcs;
    std::vector<GameEntity*> _buffer;
};

// What ArenaExitProcessor keeps.
struct ArenaExitProcessorNeeds {
    const Zelk::Localization::ILocalization& _localization;
    Ui::Popup::IPopupBuilder& _popup;
    ArenaModel& _arena;
    Ui::Hud::MoveJoystickPanel& _joystick;
};

// The way out of a running fight: a popup that asks first, whose confirmation surrenders.
class ArenaExitProcessor final : private Platform::Di::Keeps<ArenaExitProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    static constexpr const char* Icon = "ActionIcon.DoorEnter";
    static constexpr const char* CaptionKey = "Ui.Arena.Exit.Caption";
    static constexpr const char* DescriptionKey = "Ui.Arena.Exit.Description";
    static constexpr const char* ExitKey = "Ui.Buttons.Exit";

    ArenaExitProcessor(const ArenaExitProcessorNeeds& needs, ::Shared::SharedContextProvider& shared);
    void OnExit();
    // The popup's confirmation: a surrender while the fight still runs (a battle or the pause
    // between waves), nothing once it has ended.
    void DoExit();

private:
    SharedContext& _shared;
};

// What ArenaTriggerHandler keeps.
struct ArenaTriggerHandlerNeeds {
    ArenaExitProcessor& _exit;
    const Platform::Engine::ITime& _time;
    GameContext& _game;
};

// The player on the grounds' triggers: the smith's hint outside, the way out on the arena's floor.
class ArenaTriggerHandler final : public Ecs::Structures::IOnStructureTriggerListener,
                                  private Platform::Di::Keeps<ArenaTriggerHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    static constexpr const char* SmithTrigger = "Outdoor.Smith.Trigger";
    static constexpr const char* ExitTrigger = "ArenaSpace.Floor.Arena.EnterTrigger.Trigger";
    static constexpr const char* Smith = "Npc.Smith";
    static constexpr const char* MessageIndex = "Arena.Message.Index";
    // The hint's key ends in the message index modulo 2, two digits: "...FindEllie00", "...FindEllie01".
    static constexpr const char* HintKey = "Ui.Arena.FindEllie";
    static constexpr float SmithPause = 5.0f;
    static constexpr float HintSeconds = 2.0f;

    ArenaTriggerHandler(const ArenaTriggerHandlerNeeds& needs, Ecs::Npc::NpcContextProvider& npcs,
                        ::Shared::SharedContextProvider& shared);
    void OnTrigger(StructureEntity& trigger, GameEntity& creature, Ecs::Structures::ETriggerState state) override;

private:
    void DoPlayer(StructureEntity& trigger, Ecs::Structures::ETriggerState state);
    void Hint();

    NpcContext& _npcs;
    SharedContext& _shared;
    double _smithPause = 0.0;
};

// What ArenaCreateTriggersSystem keeps.
struct ArenaCreateTriggersSystemNeeds {
    ArenaTriggerHandler& _handler;
};

// Every trigger of the arena's grounds tells the trigger handler.
class ArenaCreateTriggersSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                        private Platform::Di::Keeps<ArenaCreateTriggersSystemNeeds> {
public:
    ArenaCreateTriggersSystem(const ArenaCreateTriggersSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// Nothing in the arena drops loot.
class RemoveAllLootArenaSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit RemoveAllLootArenaSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What EllieArenaNpcAction keeps.
struct EllieArenaNpcActionNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
};

// The arena keeper: a talk with Ellie opens her board.
class EllieArenaNpcAction final : public Ecs::Handlers::INpcAction,
                                  private Platform::Di::Keeps<EllieArenaNpcActionNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Handlers::INpcAction>;
    using Keeps::Keeps;
    static constexpr const char* Keeper = "Ellie";

    bool Accepts(NpcEntity& npc) override;
    void Run(GameEntity& agent, NpcEntity& npc) override;
};

// What ArenaEllieRewardsAvailableSystem keeps.
struct ArenaEllieRewardsAvailableSystemNeeds {
    const IArenaDatabase& _database;
    GameContext& _game;
    ActionsContext& _actions;
};

// The mark over the keeper: the item of a level reward that waits, else the quest mark.
class ArenaEllieRewardsAvailableSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                               private Platform::Di::Keeps<ArenaEllieRewardsAvailableSystemNeeds> {
public:
    static constexpr const char* QuestIcon = "ActionIcon.Quest";

    ArenaEllieRewardsAvailableSystem(const ArenaEllieRewardsAvailableSystemNeeds& needs,
                                     ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

// What ArenaAddedRemoveQuestArrowSystem keeps.
struct ArenaAddedRemoveQuestArrowSystemNeeds {
    DuderoContext& _dudero;
};

// While a fight runs, the destination arrow and the quest path are off.
class ArenaAddedRemoveQuestArrowSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                               private Platform::Di::Keeps<ArenaAddedRemoveQuestArrowSystemNeeds> {
public:
    ArenaAddedRemoveQuestArrowSystem(const ArenaAddedRemoveQuestArrowSystemNeeds& needs,
                                     ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

} // namespace Ui::Arena
