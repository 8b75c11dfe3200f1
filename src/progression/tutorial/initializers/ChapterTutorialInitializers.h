#pragma once

// The initializers of the House, Cafe, Forest and Base chapters and of the world map: each rebuilds
// from the step its chapter reached what the earlier steps would have left in the location.

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/tasks/Task.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/initializers/InitializerParts.h"
#include "world/structures/plan/LocationNavigator.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class ActionsContext;
class GameContext;
class ItemsContext;
class StructureContext;
class UmpireContext;

namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Duderos::Tutorial {

// A set-up that needs the camera and the player is tried again after this much unscaled time.
inline constexpr float RetrySeconds = 1.0f;

// True when the Game context has its camera and the Umpire context its player; else the set-up is
// called again after RetrySeconds of unscaled time (a delayed call that ends with the lifetime).
bool ReadyOrRetry(GameContext& game, UmpireContext& umpire, Platform::Tween::TweenManager& tweens,
                  Platform::Tasks::CancellationToken token, std::function<void()> again);

// What HouseTutorialInitializer keeps.
struct HouseTutorialInitializerNeeds {
    ::Shared::SharedContextProvider& _shared;
    GameContext& _game;
    UmpireContext& _umpire;
    ItemsContext& _items;
    ActionsContext& _actions;
    ::Shared::TutorialContextProvider& _tutorial;
    Platform::Tween::TweenManager& _tweens;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// The dog lies dead until it is healed, the player is protected and may not leave before the end.
class HouseTutorialInitializer final : public ITutorialInitializer,
                                       private Platform::Di::Keeps<HouseTutorialInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialInitializer>;

    static constexpr std::string_view Tag = "[HouseTutorialInitializer]";
    static inline const std::string DogId = "Dog";
    static inline const std::string DeathClip = "Death";

    using Keeps::Keeps;

    void Initialize() override;
    void Unload() override;

    const TutorialItemLists& Items() const { return _lists; }

private:
    void SetUp();
    Platform::Tasks::Task<> Dog(std::int32_t index, Platform::Tasks::CancellationToken token);

    Platform::Ecs::EntityRef<SharedEntity> _chapter{"HouseTutorialInitializer"};
    TutorialItemLists _lists;
    InitializerLifetime _lifetime;
};

// What CafeTutorialInitializer keeps.
struct CafeTutorialInitializerNeeds {
    ::Shared::SharedContextProvider& _shared;
    GameContext& _game;
    UmpireContext& _umpire;
    ItemsContext& _items;
    StructureContext& _structures;
    ::Ecs::Npc::NpcContextProvider& _npc;
    Zelk::Statistics::IStatistics& _statistics;
    Platform::Tween::TweenManager& _tweens;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Ellie waits with her quest, and the barrier gate stands open once her second quest is done.
class CafeTutorialInitializer final : public ITutorialInitializer,
                                      private Platform::Di::Keeps<CafeTutorialInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialInitializer>;

    static constexpr std::string_view Tag = "[CafeTutorialInitializer]";
    static inline const std::string EllieId = "Ellie";
    static inline const std::string BarrierGate = "Outdoor.BarrierGate";
    static inline const std::string GateQuestStatistic = "Quest.Complete.Quest.17";

    using Keeps::Keeps;

    void Initialize() override;
    void Unload() override;

private:
    void SetUp();
    Platform::Tasks::Task<> Ellie(std::int32_t index, Platform::Tasks::CancellationToken token);

    Platform::Ecs::EntityRef<SharedEntity> _chapter{"CafeTutorialInitializer"};
    TutorialItemLists _lists;
    InitializerLifetime _lifetime;
};

// What ForestTutorialInitializer keeps.
struct ForestTutorialInitializerNeeds {
    ::Shared::SharedContextProvider& _shared;
    GameContext& _game;
    UmpireContext& _umpire;
    Platform::Tween::TweenManager& _tweens;
};

// Waits for the camera and the player and sets nothing up.
class ForestTutorialInitializer final : public ITutorialInitializer,
                                        private Platform::Di::Keeps<ForestTutorialInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialInitializer>;

    using Keeps::Keeps;

    void Initialize() override;
    void Unload() override {}
    // Whether the camera and the player were found (the set-up ran).
    bool IsReady() const { return _ready; }

private:
    void SetUp();

    InitializerLifetime _lifetime;
    bool _ready = false;
};

// The world map's chapter has nothing to rebuild.
class MapTutorialInitializer final : public ITutorialInitializer {
public:
    using Injection = Platform::Di::Interfaces<ITutorialInitializer>;

    void Initialize() override {}
    void Unload() override {}
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Obsolete::NewBase {

// What BaseTutorialInitializer keeps.
struct BaseTutorialInitializerNeeds {
    ::Shared::SharedContextProvider& _shared;
    UmpireContext& _umpire;
    ItemsContext& _items;
    ::Ecs::Structures::LocationNavigator& _navigator;
    ::Shared::TutorialContextProvider& _tutorial;
    Ui::Hud::OrganizerHudPanelPresenter& _organizer;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// The first enemy zone stays shut, the player is protected and the start's items unbreakable; the
// base may be left only from the chapter's exit on.
class BaseTutorialInitializer final : public Ecs::Duderos::Tutorial::ITutorialInitializer,
                                      private Platform::Di::Keeps<BaseTutorialInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Duderos::Tutorial::ITutorialInitializer>;

    static constexpr std::string_view Tag = "[BaseTutorialInitializer]";

    using Keeps::Keeps;

    void Initialize() override;
    void Unload() override;

    const Ecs::Duderos::Tutorial::TutorialItemLists& Items() const { return _lists; }

private:
    Platform::Tasks::Task<> Immunity(Platform::Tasks::CancellationToken token);

    Ecs::Duderos::Tutorial::TutorialItemLists _lists;
    Ecs::Duderos::Tutorial::InitializerLifetime _lifetime;
};

} // namespace Ecs::Tutorial::Obsolete::NewBase
