// Each visit of a location builds its manager's container with the gameplay composition, then the
// location's own installers, then its chapter's, before the runner is made; a later visit of
// another location served by the same manager holds only its own. Fixture installers stand in
// for the kinds and chapters, so their systems show where they run.

#include "ecs/Scene/SceneEntity.h"
#include "ecs/Systems.h"
#include "platform/core/LogSink.h"
#include "platform/di/Injection.h"
#include "platform/di/catalog/FixedName.h"
#include "platform/ecs/Systems.h"
#include "startup/pools/CompoundPrefabProvider.h"
#include "startup/pools/EcsPrefabsInstallers.h"
#include "support/startup/BootedProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A system of a fixture installer: it records its name each frame it runs.
template <Composition::FixedName Name>
class FixtureSystem final : public Ecs::AExecuteSystem {
public:
    explicit FixtureSystem(std::vector<std::string>& journal) : _journal(journal) {}
    void Execute() override { _journal.emplace_back(Name.View()); }

private:
    std::vector<std::string>& _journal;
};

template <Composition::FixedName... Names>
class FixtureInstaller final : public Platform::Di::IInstaller {
public:
    explicit FixtureInstaller(std::vector<std::string>& journal)
        : _systems{std::make_unique<FixtureSystem<Names>>(journal)...} {}
    void InstallBindings(Platform::Di::Container& container) override {
        std::apply([&](auto&... system) { (container.BindInstance(*system), ...); }, _systems);
    }

private:
    std::tuple<std::unique_ptr<FixtureSystem<Names>>...> _systems;
};

// Two installers, one after the other.
class InstallersInOrder final : public Platform::Di::IInstaller {
public:
    InstallersInOrder(std::shared_ptr<Platform::Di::IInstaller> first, std::shared_ptr<Platform::Di::IInstaller> second)
        : _first(std::move(first)), _second(std::move(second)) {}
    void InstallBindings(Platform::Di::Container& container) override {
        container.Install(_first);
        container.Install(_second);
    }

private:
    std::shared_ptr<Platform::Di::IInstaller> _first;
    std::shared_ptr<Platform::Di::IInstaller> _second;
};

// Made before the project, which makes the locations' installers as it registers the scenes.
struct VisitState {
    explicit VisitState(std::string templateName) : baseTemplate(std::move(templateName)) {}

    std::vector<std::string> journal;
    std::vector<std::string> made;
    std::string baseTemplate; // the base's own template record
};

struct LocationVisit : VisitState, Support::Startup::BootedProject {
    explicit LocationVisit(std::string baseTemplateName = "BaseOnly")
        : VisitState(std::move(baseTemplateName)),
          BootedProject([](Support::Startup::StartupEngine&) {},
                        [this](std::string_view name,
                               Ecs::PrefabRecordArray records) -> std::shared_ptr<Platform::Di::IInstaller> {
                            made.emplace_back(name);
                            // The city's interface asset shows panels over the city's own bindings too.
                            if (name == "CityEcsInstaller")
                                return std::make_shared<InstallersInOrder>(
                                    Ecs::Scenes::MakeLocationInstaller(name, std::move(records)),
                                    std::make_shared<FixtureInstaller<"City.First", "City.Second">>(journal));
                            if (name == "CityTutorialEcsInstaller")
                                return std::make_shared<FixtureInstaller<"CityTutorial.Step", "CityTutorial.Last">>(
                                    journal);
                            // The base's interface asset shows panels over the base's own bindings, so
                            // its stand-in installs those before its systems.
                            if (name == "BaseEcsInstaller")
                                return std::make_shared<InstallersInOrder>(
                                    Ecs::Scenes::MakeLocationInstaller(name, std::move(records)),
                                    std::make_shared<FixtureInstaller<"Base.First", "Base.Second">>(journal));
                            if (name == "BaseTutorialEcsInstaller")
                                return std::make_shared<FixtureInstaller<"BaseTutorial.Step">>(journal);
                            if (name == "BaseEcsPrefabsInstaller") {
                                records.push_back({baseTemplate, {baseTemplate}});
                                return std::make_shared<Ecs::Installers::BaseEcsPrefabsInstaller>(records);
                            }
                            return Ecs::Scenes::MakeLocationInstaller(name, std::move(records));
                        }) {}

    // The systems the manager's runner receives, as the fixture names them, in binding order; a
    // game system stands as "game".
    static std::vector<std::string> RunnerSystems(Platform::Di::Container& manager) {
        std::vector<std::string> names;
        for (Platform::Ecs::ISystem* system : manager.ResolveAll<Platform::Ecs::ISystem>()) {
            names.push_back(Fixture(system));
        }
        return names;
    }
    static std::string Fixture(Platform::Ecs::ISystem* system);

    // The new player's city is loading from the start; the base follows it.
    bool VisitBase() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) return false;
        SceneEntity& base = SceneOf("Location.Base");
        base.isMarkToLoad(true);
        return RunUntilCurrent(base);
    }
};

template <Composition::FixedName Name>
bool Is(Platform::Ecs::ISystem* system) {
    return dynamic_cast<FixtureSystem<Name>*>(system) != nullptr;
}

std::string LocationVisit::Fixture(Platform::Ecs::ISystem* system) {
    if (Is<"City.First">(system)) return "City.First";
    if (Is<"City.Second">(system)) return "City.Second";
    if (Is<"CityTutorial.Step">(system)) return "CityTutorial.Step";
    if (Is<"CityTutorial.Last">(system)) return "CityTutorial.Last";
    if (Is<"Base.First">(system)) return "Base.First";
    if (Is<"Base.Second">(system)) return "Base.Second";
    if (Is<"BaseTutorial.Step">(system)) return "BaseTutorial.Step";
    return "game";
}

// The fixture systems in the order given, each after every game system.
void ExpectGameThen(const std::vector<std::string>& systems, const std::vector<std::string>& fixtures) {
    const auto firstFixture = std::find_if(systems.begin(), systems.end(), [](const auto& s) { return s != "game"; });
    ASSERT_NE(firstFixture, systems.begin()) << "no game system comes first";
    EXPECT_EQ(std::vector<std::string>(firstFixture, systems.end()), fixtures);
}

TEST_F(LocationVisit, EachVisitsManagerRunsTheGameplayThenItsLocationThenItsChapter) {
    // Every location's installers are made once, when the scenes are registered, in listed order.
    EXPECT_EQ(made, (std::vector<std::string>{
                        "CityEcsInstaller",         "CityEcsPrefabsInstaller",   "CityTutorialEcsInstaller",
                        "BaseEcsInstaller",         "BaseEcsPrefabsInstaller",   "BaseTutorialEcsInstaller",
                        "RegularEcsInstaller",      "RemoteEcsPrefabsInstaller", "ForestTutorialEcsInstaller",
                        "RaidEcsInstaller",         "RemoteEcsPrefabsInstaller", "ArenaEcsInstaller",
                        "ArenaEcsPrefabsInstaller", "ConvoyEcsInstaller",        "ConvoyEcsPrefabsInstaller",
                        "RegularEcsInstaller",      "CafeEcsPrefabsInstaller",   "CafeTutorialEcsInstaller",
                        "RegularEcsInstaller",      "HouseEcsPrefabsInstaller",  "HouseTutorialEcsInstaller"}));

    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    Platform::Di::Container* cityManager = ManagerContainer();
    ASSERT_NE(cityManager, nullptr);
    ExpectGameThen(RunnerSystems(*cityManager),
                   {"City.First", "City.Second", "CityTutorial.Step", "CityTutorial.Last"});
    // The runner runs them in that order, a frame at a time.
    journal.clear();
    engine.loop.RunFrames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"City.First", "City.Second", "CityTutorial.Step", "CityTutorial.Last"}));

    SceneEntity& base = SceneOf("Location.Base");
    base.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(base));
    Platform::Di::Container* baseManager = ManagerContainer();
    ASSERT_NE(baseManager, nullptr);
    // No binding of the city's visit is left in the base's, which runs its own chapter after it.
    ExpectGameThen(RunnerSystems(*baseManager), {"Base.First", "Base.Second", "BaseTutorial.Step"});
    journal.clear();
    engine.loop.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Base.First", "Base.Second", "BaseTutorial.Step"}));
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(LocationVisit, TheManagersTemplateRecordsAreTheManagersPlusTheLocations) {
    ASSERT_TRUE(VisitBase());
    Platform::Di::Container& manager = *ManagerContainer();
    const auto lists = manager.ResolveAll<Ecs::PrefabRecordArray>();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(std::any_of(lists[0]->begin(), lists[0]->end(), [](const auto& r) { return r.Name == "Player"; }));
    // The base's shipped records (its creatures' views, the mutant attack's walker among them, the
    // loot piles, the action icon and the shelves' prop), then the one this test adds.
    ASSERT_EQ(lists[1]->size(), 8u);
    EXPECT_EQ(lists[1]->front().Name, "Creature.Dog");
    EXPECT_EQ(lists[1]->back().Name, "BaseOnly");
    const auto& provider = manager.Resolve<Ecs::IPrefabProvider>();
    EXPECT_TRUE(provider.Has("Player"));
    EXPECT_TRUE(provider.Has("BaseOnly"));
    EXPECT_TRUE(provider.Has("Creature.Human"));
    EXPECT_TRUE(provider.Has("ActionIconDrawer"));
}

struct LocationVisitWithClash : LocationVisit {
    LocationVisitWithClash() : LocationVisit("Player") {}
};

// The provider is made when the manager's container starts, so the clash stops that start: the
// run ends with it, naming the template.
TEST_F(LocationVisitWithClash, ATemplateNameInBothListsStopsTheProvider) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    Platform::LogCapture capture;
    SceneOf("Location.Base").isMarkToLoad(true);
    engine.loop.RunFrames(60);
    EXPECT_EQ(containers.ExitCode(), 1);
    EXPECT_TRUE(engine.application.IsQuitRequested());
    const auto& lines = capture.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.text.find("Starting scene \"Main\" failed: Two prefabs with same name \"Player\" added!") !=
               std::string::npos;
    }));
}

} // namespace
