#pragma once

// A location for the chapter initializers: every context they touch, a frame clock driving the
// scheduler and the tweens, and the collaborators each initializer is built from, with helpers that
// place the player, the camera, characters and structures.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "progression/tutorial/initializers/ChapterTutorialInitializers.h"
#include "progression/tutorial/initializers/CityTutorialInitializer.h"
#include "support/services/analytics/EntryStatistics.h"
#include "ui/elements/scene/RainPool.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "world/structures/plan/LocationNavigator.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tests::TutorialInitializers {

// Engine time whose frames the test advances, each a tenth of a second.
class FrameTime final : public Platform::Engine::ITime {
public:
    float DeltaTime() const override { return Step; }
    float UnscaledDeltaTime() const override { return Step; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1.0f; }
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return frame; }
    double ScaledTimeSinceStart() const override { return static_cast<double>(frame) * Step; }
    double UnscaledTimeSinceStart() const override { return static_cast<double>(frame) * Step; }
    double RealtimeSinceStartup() const override { return static_cast<double>(frame) * Step; }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }

    static constexpr float Step = 0.1f;
    std::int64_t frame = 0;
};

struct InitializerWorld {
    InitializerWorld();

    // One frame: the clock, the waits and the tweens.
    void Frame();
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The chapter of the location, active, at that saved Index.
    SharedEntity& Chapter(std::int32_t index, const std::string& location = "Location.City");
    // The camera, the player in the Game and Umpire contexts, and the Shared player at a position.
    void PlacePlayer(Platform::Vector3 position = {1.0f, 0.0f, 1.0f});
    void PlaceCamera();
    GameEntity& Character(const std::string& npcId, int id);
    StructureEntity& Structure(const std::string& name);

    bool Immune() { return umpire.playerEntity() != nullptr && umpire.playerEntity()->isImmunityToNegativeEffect(); }
    bool Unbreakable(const std::string& item);
    bool BlockedUse(const std::string& item);
    bool Signalled(const std::string& structure);
    bool ButtonVisible(Ecs::Shared::EHudOrganizerButton button);

    FrameTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    Platform::Tween::TweenManager tweens{time};
    Platform::Engine::SceneHost host;
    ::Contexts contexts;
    SharedContext& shared = contexts.shared();
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    ItemsContext& items = contexts.items();
    StructureContext& structures = contexts.structure();
    WorldCanvasContext& worldCanvas = contexts.worldCanvas();
    DuderoContext& dudero = contexts.dudero();
    ActionsContext& actions = contexts.actions();
    Ecs::Structures::LocationNavigator navigator{{contexts.building(), structures, actions, game, umpire}};
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::TutorialContextProvider tutorialProvider{contexts};
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    Ecs::Umpire::BuffFactory buffFactory;
    Platform::Di::Container container{"InitializerWorld"};
    Ecs::Duderos::RainFactory rainFactory{container};
    Ecs::Duderos::RainPool rainPool{rainFactory};
    Ecs::Npc::NpcDatabase npcDatabase;
    Ui::Hud::OrganizerHudPanelPresenter organizer;
    Support::Analytics::EntryStatistics statistics;

    std::unique_ptr<Ecs::Duderos::Tutorial::CityTutorialInitializer> City();
    std::unique_ptr<Ecs::Duderos::Tutorial::HouseTutorialInitializer> House();
    std::unique_ptr<Ecs::Duderos::Tutorial::CafeTutorialInitializer> Cafe();
    std::unique_ptr<Ecs::Duderos::Tutorial::ForestTutorialInitializer> Forest();
    std::unique_ptr<Ecs::Tutorial::Obsolete::NewBase::BaseTutorialInitializer> Base();
};

} // namespace Tests::TutorialInitializers
