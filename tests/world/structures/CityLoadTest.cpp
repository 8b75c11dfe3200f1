// The City loaded as the game loads it: its manager's container with the gameplay composition builds
// the structure tree from the shipped plan and tells the plan-initialized listeners; after another
// location, the City's next visit builds it again.

#include "CityFixture.h"
#include "StructureFixture.h"

#include "composition/GameContent.h"
#include "composition/LocationComposition.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/ActionRules.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/nav/NavCache.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ecs/Scene/SceneEntity.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/ecs/EntityIndex.h"
#include "support/startup/BootedProject.h"
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

namespace StructuresTest {
namespace {

// Bound by the City's own installer, as a feature that starts work on the built location would be.
class CountingInitializedListener final : public IOnPlanInitializedListener {
public:
    using Injection = Platform::Di::Interfaces<IOnPlanInitializedListener>;
    void OnPlanInitialized() override { ++Calls; }
    int Calls = 0;
};

// The city's own bindings (its interface asset shows panels over them), then the listener.
class ListenerInstaller final : public Platform::Di::IInstaller {
public:
    ListenerInstaller(std::shared_ptr<Platform::Di::IInstaller> city, CountingInitializedListener& listener)
        : _city(std::move(city)), _listener(listener) {}
    void InstallBindings(Platform::Di::Container& container) override {
        container.Install(_city);
        container.BindInstance(_listener);
    }

private:
    std::shared_ptr<Platform::Di::IInstaller> _city;
    CountingInitializedListener& _listener;
};

// The listener is made before the project too, with the plan.
struct CityListenerState : CityState {
    CountingInitializedListener listener;
};

struct CityLoad : CityListenerState, Support::Startup::BootedProject {
    CityLoad()
        : BootedProject([](Support::Startup::StartupEngine&) {},
                        [this](std::string_view name,
                               Ecs::PrefabRecordArray records) -> std::shared_ptr<Platform::Di::IInstaller> {
                            if (name == "CityEcsInstaller")
                                return std::make_shared<ListenerInstaller>(
                                    Ecs::Scenes::MakeLocationInstaller(name, std::move(records)), listener);
                            return Ecs::Scenes::MakeLocationInstaller(name, std::move(records));
                        },
                        [this](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                            PopulatePlans(*this, *this, {}, scene, loaded);
                        }) {}

    // Frames until the manager's Structure context holds the tree (at most 30).
    StructureContext* BuiltStructures() {
        for (int i = 0; i < 30; ++i) {
            if (Platform::Di::Container* manager = ManagerContainer()) {
                auto& context = manager->Resolve<StructureContext>();
                if (context.count() > 0) return &context;
            }
            engine.loop.RunFrames(1);
        }
        return nullptr;
    }
};

TEST_F(CityLoad, TheCitysStructureTreeIsBuiltFromItsPlanAndItsListenersAreTold) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    StructureContext* built = BuiltStructures();
    ASSERT_NE(built, nullptr);
    ExpectTree(*built, ExpectedTree(plans.at("City")));
    EXPECT_EQ(listener.Calls, 1);
    engine.loop.RunFrames(3);
    EXPECT_EQ(listener.Calls, 1); // once per load
}

TEST_F(CityLoad, ASecondVisitAfterAnotherLocationBuildsTheCityAgain) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    ASSERT_NE(BuiltStructures(), nullptr);
    SceneEntity& base = SceneOf("Location.Base");
    base.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(base));
    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    StructureContext* built = BuiltStructures();
    ASSERT_NE(built, nullptr);
    ExpectTree(*built, ExpectedTree(plans.at("City")));
    EXPECT_EQ(listener.Calls, 2);
}

// The entry kinds of an action set in the actions table's file.
std::vector<std::string> EntryKinds(const nlohmann::json& actions, const std::string& id) {
    std::vector<std::string> kinds;
    for (const auto& set : actions.at("Actions")) {
        if (set.at("Id") != id) continue;
        for (const auto& entry : set.at("Actions")) kinds.push_back(entry.at("Type").get<std::string>());
    }
    return kinds;
}

bool HasBit(Ecs::Structures::EStructureOperate flags, Ecs::Structures::EStructureOperate bit) {
    return (static_cast<int>(flags) & static_cast<int>(bit)) != 0;
}

TEST_F(CityLoad, EveryStructureWithAnActionsRowGetsItsSetAndItsFlagsAndActionsFollowThem) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    StructureContext* built = BuiltStructures();
    ASSERT_NE(built, nullptr);
    Platform::Di::Container& manager = *ManagerContainer();
    const auto& database = manager.Resolve<Ecs::Structures::ActionsDatabase>();
    auto& actions = manager.Resolve<ActionsContext>();

    // Without the player's Map entity the preset name is empty: the first preset serves.
    const nlohmann::json presets = ContentFile("locations/City/City.containers.json");
    const nlohmann::json& preset = presets.at("Presets").at(0);
    const nlohmann::json table = ContentFile(std::filesystem::path("structures") / "actions.json");
    ASSERT_FALSE(preset.at("Structures").empty());
    std::vector<ActionsEntity*> made;
    for (const auto& row : preset.at("Structures")) {
        const std::string name = row.at("Id").get<std::string>();
        SCOPED_TRACE(name);
        StructureEntity* structure = GetEntityWithName(*built, name);
        ASSERT_NE(structure, nullptr);
        ASSERT_TRUE(structure->hasActionId());
        ASSERT_TRUE(structure->hasOperate());
        // The set is one of the row's choices, or the scene's own for a burglar's choice.
        std::set<std::string> choices;
        bool burglar = false;
        for (const auto& choice : row.at("Actions")) {
            choices.insert(choice.at("Id").get<std::string>());
            burglar = burglar || choice.at("Id") == "Action.Burglar";
        }
        const std::string set = structure->actionId().Value.ToString();
        EXPECT_TRUE(choices.count(set) == 1 || burglar) << set;
        const std::vector<std::string> expected = EntryKinds(table, set);
        const Ecs::Structures::StructureAction& action =
            database.GetAction(structure->actionId().Value, Ecs::Structures::EOwnerType::Structure);
        ASSERT_EQ(action.Actions.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(Ecs::Structures::Texts::ActionTypeText(action.Actions[i].Type), expected[i]);
            // The action the factory made of the entry, with its type row's rules. A door offers its
            // actions by the sides of its rooms, and the City's door names none: those are made here.
            const auto& type = database.GetActionType(action.Actions[i].Type);
            ActionsEntity* entity = GetEntityWithName(actions, name + "#" + expected[i]);
            if (entity != nullptr) {
                EXPECT_EQ(entity->actionTarget().Id, structure->id().Value);
                EXPECT_EQ(entity->operateAt().Present, type.OperateAt);
                EXPECT_EQ(entity->operateAt().Absent, type.OperateNotAt);
            } else {
                ASSERT_EQ(structure->structure().Type, Ecs::Structures::EStructureType::Door);
                entity = actions.CreateEntity();
                entity->AddId(Gaming::InstanceIdGenerator::GetNext());
                entity->AddName(name + "#" + expected[i]);
                entity->AddActionTarget(structure->id().Value);
                entity->AddOperateAt(type.OperateAt, type.OperateNotAt);
                entity->AddActionVisibility(Ecs::Structures::EActionVisibility::Room);
            }
            made.push_back(entity);
        }
        // A locked choice locks the structure, and the Locked bit follows the next frame.
        EXPECT_EQ(HasBit(structure->operate().Type, Ecs::Structures::EStructureOperate::Locked), structure->isLocked());
        EXPECT_FALSE(HasBit(structure->operate().Type, Ecs::Structures::EStructureOperate::Used));
    }
    StructureEntity& entrance = *GetEntityWithName(*built, "Bar.Ground.Entrance");
    EXPECT_TRUE(HasBit(entrance.operate().Type, Ecs::Structures::EStructureOperate::Closed));
    EXPECT_TRUE(entrance.isLocked()); // its only choice is locked
    StructureEntity& mailbox = *GetEntityWithName(*built, "Outdoor.Mailbox");
    EXPECT_TRUE(HasBit(mailbox.operate().Type, Ecs::Structures::EStructureOperate::Locked)); // locked by default

    // Actions made now get their availability once their target's flags change.
    for (const auto& row : preset.at("Structures")) {
        StructureEntity& structure = *GetEntityWithName(*built, row.at("Id").get<std::string>());
        structure.isLocked(false);
    }
    engine.loop.RunFrames(2); // the mirror, then the availability
    for (ActionsEntity* action : made) {
        SCOPED_TRACE(action->name().Value);
        StructureEntity& target = *GetEntityWithId(*built, action->actionTarget().Id);
        EXPECT_FALSE(target.isLocked());
        const bool active = Ecs::Structures::ActionRules::TestOperate(
            target.operate().Type, action->operateAt().Present, action->operateAt().Absent);
        const bool inactive = HasBit(static_cast<Ecs::Structures::EStructureOperate>(action->actionVisibility().Type),
                                     static_cast<Ecs::Structures::EStructureOperate>(8));
        EXPECT_EQ(inactive, !active);
    }
    // The door is closed and now unlocked: it opens, and picking its lock is not offered.
    for (ActionsEntity* action : made) {
        if (action->name().Value == "Bar.Ground.Entrance#DoorOpening") {
            EXPECT_EQ(static_cast<int>(action->actionVisibility().Type) & 8, 0);
        }
        if (action->name().Value == "Bar.Ground.Entrance#LockpickDoor") {
            EXPECT_NE(static_cast<int>(action->actionVisibility().Type) & 8, 0);
        }
    }
}

TEST_F(CityLoad, ADestroyedStructureIsGoneWithItsActionsAndContainersByTheFramesEnd) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    StructureContext* built = BuiltStructures();
    ASSERT_NE(built, nullptr);
    Platform::Di::Container& manager = *ManagerContainer();
    auto& actions = manager.Resolve<ActionsContext>();
    auto& storekeeper = manager.Resolve<StorekeeperContext>();
    StructureEntity& dumpster = *GetEntityWithName(*built, "Outdoor.Dumpster");
    const InstanceId id = dumpster.id().Value;
    ActionsEntity& search = *actions.CreateEntity();
    search.AddId(Gaming::InstanceIdGenerator::GetNext());
    search.AddActionTarget(id);
    storekeeper.CreateEntity()->AddOwner(id);
    if (!dumpster.hasContainer()) dumpster.AddContainer(Zelk::Storekeeper::ContainerId{});
    ASSERT_TRUE(dumpster.hasBehaviour());
    const auto ref = dumpster.behaviour().Component->Owner().GetRef();
    const std::size_t before = built->count();
    dumpster.isDestroyed(true);
    engine.loop.RunFrames(1);
    EXPECT_EQ(GetEntityWithName(*built, "Outdoor.Dumpster"), nullptr);
    EXPECT_EQ(built->count(), before - 1);
    EXPECT_TRUE(GetEntitiesWithActionTarget(actions, id).Empty());
    // Flagged in the frame; the containers' own clean-up takes them.
    for (StorekeeperEntity* owned : GetEntitiesWithOwner(storekeeper, id)) EXPECT_TRUE(owned->isDestroyed());
    EXPECT_FALSE(ref.IsAlive());
}

} // namespace
} // namespace StructuresTest

namespace StructuresTest {
namespace {

// The City's plan keeps the cached graphs of its layouts, and its initializer has the navigation
// load the one of the player's layout when the plan loads.
struct CityGraphs : CityGame {
    CityGraphs()
        : CityGame(false, [this](Support::Startup::StartupEngine& starting) {
              // Before the project starts, so the plan's populator has them when the City loads.
              keptNavigation = std::make_unique<Platform::Nav::NavigationService>(starting.host, world.Layers());
              const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
              keptGraphs = Ecs::Bootstrap::GameContent::LoadNavGraphs(
                  content, plans, Plan::LocationsDatabase::Load(content / "locations" / "locations.json"), nullptr);
          }) {}
    ~CityGraphs() override { keptNavigation.reset(); }
};

TEST_F(CityGraphs, ThePlansInitializerLoadsTheCachedGraphOfTheCitysLayout) {
    ASSERT_FALSE(keptGraphs["City"].empty()) << "the City's layouts have entries";
    ASSERT_TRUE(Loaded());
    keptNavigation->Step();
    const auto cache =
        Platform::Nav::LoadNavCacheFile(Platform::Nav::NavCachePath(VARNHOLT_CONTENT_DIR, "City").generic_string());
    ASSERT_TRUE(cache) << cache.Error();
    ASSERT_GT(keptNavigation->GraphCount(), 0u);
    EXPECT_EQ(keptNavigation->Graph(0).Baked().TriangleCount(), cache->graphs.front().mesh.TriangleCount());
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 0u);
}

} // namespace
} // namespace StructuresTest
