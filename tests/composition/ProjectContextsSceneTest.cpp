// Scene classes that work on project-wide state, bound as the game binds them: the scene has its own
// copy of every context, and the state they act on lives only in the project's.

#include "character/entities/UmpireContextExtension.h"
#include "commands/states/interaction/Sleep.h"
#include "commands/states/interaction/SleepConfig.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "support/core/StillClock.h"
#include "support/scene/ManifestScene.h"
#include "world/structures/containers/LootboxChests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Support::Scene::ManifestScene;

// Counts the calls and leaves the entity unchanged, so the test sees that the system asked for a
// fill without needing real loot.
class CountingFiller final : public Ecs::Lootbox::ILootboxFiller {
public:
    void FillLootbox(LootboxEntity&) override { ++filled; }
    int filled = 0;
};

// Drops every save request, so a row that saves can run without storing anything.
class NoSaves final : public Saves::ISaveBridge {
public:
    void Save(bool) override {}
};

// The project's side: its Shared and Lootbox contexts and what a scene row may ask of it.
struct Project {
    // The contexts come before the providers because members are built in declaration order and
    // the providers are built from them.
    SharedContext shared;
    LootboxContext lootbox;
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::LootboxContextProvider lootboxProvider{Platform::Di::byHand, lootbox};
    CountingFiller filler;
    NoSaves saves;
    CoreTests::StillClock clock;
    Stations::SleepConfig sleep;
};

struct Case {
    const char* row;
    // Chooses the scene the row is added to: true for the map, false for gameplay.
    bool map;
    // Sets up the state, acts on the scene, and checks the project's state.
    std::function<void(Project&, ManifestScene&)> play;
};

// Each case builds a scene with the one row under test, hands it the project's objects, and lets
// play act and check. A row that worked on the scene's own context would leave the project's state
// as it was and fail.
TEST(ProjectContextsScene, SceneRowsActOnTheProjectsState) {
    const Case cases[] = {
        {"TutorialLocationsProgressUpdatedSystem", true,
         [](Project& project, ManifestScene& scene) {
             SharedEntity& status = *project.shared.CreateEntity();
             // Starts as not complete, so the true checked after the frame can only come from the
             // system.
             status.AddTutorialCompleteStatus(false);
             Ecs::Shared::LocationProgress progress;
             progress.Set(Plan::LocationId(std::string("Location.City")), true);
             status.AddTutorialLocationsProgress(progress);
             scene.Frame();
             EXPECT_TRUE(status.tutorialCompleteStatus().Complete);
         }},
        {"LootboxCreatedSystem", false,
         [](Project& project, ManifestScene& scene) {
             project.lootbox.CreateEntity()->AddLootCrateState(Ui::Styles::ELootCrateState::Empty);
             scene.Frame();
             // One empty crate must be filled exactly once in the frame; a second call would fail
             // as well as none.
             EXPECT_EQ(project.filler.filled, 1);
         }},
        {"SleepController", false,
         [](Project& project, ManifestScene& scene) {
             SharedEntity& time = *project.shared.CreateEntity();
             // Starts at zero so that the jump to the morning time is visible.
             time.AddGlobalTime(0.0f);
             time.isActive(true);
             Ecs::Umpire::Character sheet;
             sheet.HealthMaximum = 100;
             // The player and the bed belong to the scene's contexts. Only the clock entity is the
             // project's, so this case shows one call working across both.
             Ecs::Umpire::UmpireContextExtension::CreateCharacter(scene.Contexts().umpire(), sheet).isPlayer(true);
             StructureEntity& bed = *scene.Contexts().structure().CreateEntity();
             // Called directly, with no frame run, so the new time must be set within the call
             // itself.
             scene.Get<Stations::SleepController>().OnSleep(bed);
             EXPECT_EQ(time.globalTime().Timestamp, static_cast<float>(Stations::SleepController::MorningSeconds));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Made anew for each case so that no state carries over. It is declared before the scene
        // because the scene is given references to its members and must be destroyed first.
        Project project;
        ManifestScene scene({}, c.map ? Support::Scene::MapScene() : Support::Scene::GameplayScene());
        scene.AddRow(c.row);
        // Objects named with an interface are provided under that interface, the others under
        // their own type. All are given before Build, and play runs only on the finished scene.
        scene.Provide(project.sharedProvider)
            .Provide(project.lootboxProvider)
            .Provide<Ecs::Lootbox::ILootboxFiller>(project.filler)
            .Provide<Saves::ISaveBridge>(project.saves)
            .Provide<Ecs::IClock>(project.clock)
            .Provide(project.sleep)
            .Build();
        c.play(project, scene);
        EXPECT_EQ(scene.Contexts().shared().count(), 0) << "the scene's own copy is left alone";
    }
}

} // namespace
