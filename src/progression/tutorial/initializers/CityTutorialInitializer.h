/*
 * Declares an initializer whose work is split between two entry points and a group of private
 * coroutines. Its collaborators arrive as references through a private base, while three fields
 * carry state from one call to the next: the held chapter, the protected items and the
 * cancellation source. Initialize opens a stay in the location and Unload closes it, after which
 * Initialize may be called again.
 */
#pragma once

// The City chapter's initializer: from the step the chapter reached it rebuilds the blockers, the
// walls, the rain, the helicopter, Eva and Ellie, the protected items and the hidden buttons that
// the earlier steps would have left; on leaving it gives back what it took from shared state.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/tasks/Task.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/initializers/InitializerParts.h"

#include <cstdint>
#include <string>
#include <string_view>

class DuderoContext;
class GameContext;
class ItemsContext;
class StructureContext;
class UmpireContext;
class WorldCanvasContext;

namespace Ecs::Npc {
class NpcContextProvider;
class NpcDatabase;
} // namespace Ecs::Npc
namespace Ecs::Umpire {
class IBuffFactory;
}
namespace Ecs::Duderos {
class RainPool;
}
namespace Ui::Hud {
class OrganizerHudPanelPresenter;
}

namespace Ecs::Duderos::Tutorial {

// What CityTutorialInitializer keeps.
struct CityTutorialInitializerNeeds {
    ::Shared::SharedContextProvider& _shared;
    GameContext& _game;
    UmpireContext& _umpire;
    ItemsContext& _items;
    StructureContext& _structures;
    WorldCanvasContext& _worldCanvas;
    DuderoContext& _dudero;
    ::Ecs::Npc::NpcContextProvider& _npc;
    ::Ecs::Umpire::IBuffFactory& _buffFactory;
    ::Ecs::Duderos::RainPool& _rainPool;
    const ::Ecs::Npc::NpcDatabase& _npcDatabase;
    Ui::Hud::OrganizerHudPanelPresenter& _organizer;
    // The destructor calls the scheduler too, so it must outlive the initializer.
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Keeps supplies the reference members and, through the inherited constructor, the way to set
// them. The initializer owns none of those objects.
class CityTutorialInitializer final : public ITutorialInitializer,
                                      private Platform::Di::Keeps<CityTutorialInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialInitializer>;

    static constexpr std::string_view Tag = "[CityTutorialInitializer]";
    // These texts must match the entity names exactly. A wrong helicopter, turret or blocker name
    // gives a warning, a wrong crate room name is given up on silently after the retries, and a
    // wrong wall name is waited for until the token is cancelled.
    static inline const std::string ExitLocalization = "Helipad.Ground.Helipad_space.ExitHelicopter";
    static inline const std::string GoToExitButton = "Root.Hud.PlayerGoToExitPanel.Button";
    static inline const std::string FirstMutantsBlocker = "Outdoor.KillAllFirstMutantsBlocker";
    static inline const std::string SecondMutantsBlocker = "Outdoor.KillAllSecondMutantsBlocker";
    static inline const std::string Turret = "Helipad.Ground.Helipad_space.Turret";
    static inline const std::string CrateRooms = "Helipad.Ground.Helipad_space.Crate_Rooms";
    static inline const std::string FirstWall = "Outdoor.FirstWall";
    static inline const std::string SecondWall = "Outdoor.SecondWall";
    static inline const std::string RainEntityName = "RainTutorial";
    static inline const std::string EvaId = "Npc.Eva";
    static inline const std::string EllieId = "Ellie";
    static inline const std::string ExperienceBuffName{::Ecs::Duderos::Tutorial::ExperienceBuffName};
    static constexpr int SettleFrames = 50;
    static constexpr int RainFrames = 5;
    static constexpr std::int32_t CrateRoomsUnlock = 3080;

    using Keeps::Keeps;
    // The routines still waiting go at once, with what they hold.
    ~CityTutorialInitializer() override;

    void Initialize() override;
    void Unload() override;

    // Empty until SetUp has filled the lists, and empty again after Unload.
    const TutorialItemLists& Items() const { return _lists; }

private:
    // The coroutines below take the token and the index by value, so each keeps its own copy
    // across its waits.
    Platform::Tasks::Task<> SetUp(Platform::Tasks::CancellationToken token);
    void AddExperienceBuff();
    Platform::Tasks::Task<> Rain(Platform::Tasks::CancellationToken token);
    void Helicopter(std::int32_t index);
    Platform::Tasks::Task<> Walls(std::int32_t index, Platform::Tasks::CancellationToken token);
    Platform::Tasks::Task<> Eva(std::int32_t index, Platform::Tasks::CancellationToken token);
    Platform::Tasks::Task<> Ellie(Platform::Tasks::CancellationToken token);
    Platform::Tasks::Task<> LockStructure(std::int32_t index, std::int32_t unlock, std::string name,
                                          Platform::Tasks::CancellationToken token);
    Platform::Tasks::Task<> AwaitWall(const std::string& name, Platform::Tasks::CancellationToken token);
    void QuietCityCharacters();
    void HideExitButton();

    // Held from Initialize until SetUp has read the index for the last time, or until Unload if
    // that comes first.
    Platform::Ecs::EntityRef<SharedEntity> _chapter{"CityTutorialInitializer"};
    TutorialItemLists _lists;
    InitializerLifetime _lifetime;
};

} // namespace Ecs::Duderos::Tutorial
