// The test scene bound from the shipped manifests: the named areas' rows in manifest order, fakes in
// place of single rows, the other areas left out, and the container's own refusals.

#include "support/scene/ManifestScene.h"
#include "support/core/ManualTime.h"

#include "combat/auras/AuraContextExtensions.h"
#include "combat/auras/AuraImplementationDatabase.h"
#include "combat/auras/AuraSystems.h"
#include "combat/auras/IAuraImplementationDatabase.h"
#include "combat/autoattack/AutoAttackSystems.h"
#include "combat/autoattack/CooldownSystems.h"
#include "combat/keys/Auras/IAuraImplementation.h"
#include "creatures/stealth/CrouchSystems.h"
#include "creatures/stealth/PlayerAwarenessSystems.h"
#include "ecs/Aura/AuraContext.h"
#include "ecs/Aura/AuraEntity.h"
#include "ecs/Contexts.h"
#include "platform/core/Exception.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Support::Scene::ManifestScene;

// The id shared by the counting aura, the fake database and the auras the tests create; the fake
// finds an implementation for this id only.
const Ecs::Umpire::AuraId Marked("Aura.Marked");

// One kind of aura that counts the auras it starts.
class CountingAura final : public Ecs::Auras::IAuraImplementation {
public:
    const Ecs::Umpire::AuraId& Id() const override { return Marked; }
    // The count is how the tests see that an aura was started, and how many times.
    void OnAdd(AuraEntity&) override { ++added; }
    // Reports the aura as still running, so a refresh does not ask for it to end.
    Ecs::Auras::EAuraState OnRefresh(AuraEntity&) override { return Ecs::Auras::EAuraState::Running; }
    void OnRemove(AuraEntity&) override {}
    int added = 0;
};

// Knows only the counting kind.
class FakeDatabase final : public Ecs::Auras::IAuraImplementationDatabase {
public:
    // Records each id before deciding, so lookups that find nothing are visible to the tests as
    // well.
    Ecs::Auras::IAuraImplementation* Find(const Ecs::Umpire::AuraId& id) const override {
        asked.push_back(id);
        // Hands out the address of its own member, so the database has to outlive the scene that
        // uses it. The tests ensure this by declaring it before the scene, as locals are destroyed
        // in reverse order.
        return id == Marked ? &aura : nullptr;
    }
    // Mutable because Find is const yet returns a pointer through which the aura is changed.
    mutable CountingAura aura;
    mutable std::vector<Ecs::Umpire::AuraId> asked;
};

// The auto attack rows of the gameplay installer, then the aura installer's, as the manifests list them.
const std::vector<std::string> AutoAttackRows{
    "CooldownAttackSystem",    "PlayerAttackRadiusGizmoSystem",        "PlayerAutoAttackSystem",
    "CheckIsAutoAttackSystem", "AgentEndAttacksReplaceCooldownSystem", "AgentAutoAttackSystem"};
const std::vector<std::string> AuraRows{"AuraUpdateSystem",
                                        "AuraImplementationDatabase",
                                        "BleedingAuraImplementation",
                                        "RootAuraImplementation",
                                        "SlowdownAuraImplementation",
                                        "AuraAddedSystem",
                                        "AuraIncrementLifetimeSystem",
                                        "AuraDestroyedSystem"};

// Gives the scene's own instance as a pointer to the execute interface, so it can be compared by
// address with the entries of the run list. A class that is not an execute system does not compile
// here.
template <typename T>
Platform::Ecs::IExecuteSystem* ExecuteOf(ManifestScene& scene) {
    return &scene.Get<T>();
}

TEST(ManifestSceneTest, ASceneOfTwoAreasBindsTheirRowsInManifestOrderAndRunsThemSo) {
    CoreTests::ManualTime time;
    // The areas are named in the other order: the manifests decide.
    ManifestScene scene({"combat/auras", "combat/autoattack"});
    // Time has to be provided from outside: no row of these areas binds it, and
    // AuraIncrementLifetimeSystem needs it, so Build would refuse the scene without this call.
    scene.Provide<Platform::Engine::ITime>(time).Build();

    // The auto attack rows come first although the constructor was given the auras first.
    std::vector<std::string> expected = AutoAttackRows;
    expected.insert(expected.end(), AuraRows.begin(), AuraRows.end());
    EXPECT_EQ(scene.BoundRows(), expected);

    using namespace Ecs::Games;
    using namespace Ecs::Auras;
    // Shorter than the bound rows: 14 rows are bound but 8 systems run.
    // PlayerAttackRadiusGizmoSystem, the database, the three implementations and
    // AuraDestroyedSystem are bound without being in the execute list.
    const std::vector<Platform::Ecs::IExecuteSystem*> runOrder{
        ExecuteOf<CooldownAttackSystem>(scene),    ExecuteOf<PlayerAutoAttackSystem>(scene),
        ExecuteOf<CheckIsAutoAttackSystem>(scene), ExecuteOf<AgentEndAttacksReplaceCooldownSystem>(scene),
        ExecuteOf<AgentAutoAttackSystem>(scene),   ExecuteOf<AuraUpdateSystem>(scene),
        ExecuteOf<AuraAddedSystem>(scene),         ExecuteOf<AuraIncrementLifetimeSystem>(scene)};
    const auto systems = scene.ExecuteSystems();
    // Compares addresses, so the scene has to run the very objects that Get returns, in this
    // order.
    EXPECT_EQ(std::vector<Platform::Ecs::IExecuteSystem*>(systems.begin(), systems.end()), runOrder);
}

TEST(ManifestSceneTest, TheRowsOfAnAreaNotNamedAreLeftOut) {
    CoreTests::ManualTime time;
    ManifestScene scene({"combat/autoattack"});
    scene.Provide<Platform::Engine::ITime>(time).Build();

    EXPECT_EQ(scene.BoundRows(), AutoAttackRows);
    // The aura rows sit in the scene's installers but bind nothing here.
    EXPECT_THROW(scene.Get<Ecs::Auras::AuraUpdateSystem>(), Platform::Exception);
    EXPECT_THROW(scene.Get<Ecs::Auras::IAuraImplementationDatabase>(), Platform::Exception);
    // One less than the six bound rows, as PlayerAttackRadiusGizmoSystem is not in the execute
    // list.
    EXPECT_EQ(scene.ExecuteSystems().size(), 5u);
}

TEST(ManifestSceneTest, ARowNamedFromAnotherAreaBindsAtItsOwnPlace) {
    CoreTests::ManualTime time;
    ManifestScene scene({"combat/autoattack"});
    scene.AddRow("StealthCheckSystem").Provide<Platform::Engine::ITime>(time).Build();

    std::vector<std::string> expected = AutoAttackRows;
    // The row lands at index 2, between PlayerAttackRadiusGizmoSystem and PlayerAutoAttackSystem,
    // and not at the end where it would be if added rows were simply appended.
    expected.insert(expected.begin() + 2, "StealthCheckSystem");
    EXPECT_EQ(scene.BoundRows(), expected);
    // Only that row of its area.
    EXPECT_THROW(scene.Get<Ecs::Games::AgentCrouchSystem>(), Platform::Exception);
    const auto systems = scene.ExecuteSystems();
    ASSERT_EQ(systems.size(), 6u);
    // Index 1 here against index 2 among the bound rows, because the gizmo row before it does not
    // run. The cast gives both sides the same interface pointer type.
    EXPECT_EQ(systems[1], static_cast<Platform::Ecs::IExecuteSystem*>(&scene.Get<Ecs::Games::StealthCheckSystem>()));
}

TEST(ManifestSceneTest, AFakeTakesThePlaceOfTheRowThatBindsItsInterface) {
    CoreTests::ManualTime time;
    FakeDatabase database;
    ManifestScene scene({"combat/auras"});
    scene.Provide<Platform::Engine::ITime>(time).Replace<Ecs::Auras::IAuraImplementationDatabase>(database).Build();

    std::vector<std::string> expected = AuraRows;
    // The replaced row disappears from BoundRows and the fake is not listed in its stead, so seven
    // of the eight names remain.
    std::erase(expected, "AuraImplementationDatabase");
    EXPECT_EQ(scene.BoundRows(), expected);
    // The addresses match, so the scene uses the test's own object and what it records can be read
    // directly.
    EXPECT_EQ(&scene.Get<Ecs::Auras::IAuraImplementationDatabase>(), &database);
    // The real database is not bound beside it: its class is not in the scene at all.
    EXPECT_THROW(scene.Get<Ecs::Auras::AuraImplementationDatabase>(), Platform::Exception);
    // At the row's place: after the row before it, before the row after it.
    const std::string listing = scene.Container().DumpBindings();
    const auto fake = listing.find("FakeDatabase");
    // Needed before the comparisons: npos is the largest value of its type, so the first one would
    // pass with the fake missing from the listing.
    ASSERT_NE(fake, std::string::npos) << listing;
    EXPECT_LT(listing.find("Ecs::Auras::AuraUpdateSystem"), fake);
    EXPECT_GT(listing.find("Ecs::Auras::BleedingAuraImplementation"), fake);

    // The added-aura system was built over the fake and asks it.
    AuraEntity& aura = Ecs::Auras::AuraContextExtensions::Create(scene.Contexts().aura(), InstanceId(1), InstanceId(2),
                                                                 Marked, 5.0f, 0.0f);
    // The delta is set before the frame, which is when the systems read time.
    time.SetUnscaledDelta(0.5f);
    scene.Frame();
    // Holds one entry, so the single frame looked the aura up exactly once and asked for no other
    // id.
    EXPECT_EQ(database.asked, std::vector<Ecs::Umpire::AuraId>{Marked});
    EXPECT_EQ(database.aura.added, 1);
    EXPECT_EQ(aura.auraState().Value, Ecs::Auras::EAuraState::Running);
}

TEST(ManifestSceneTest, ExecuteCallsInBetweenRightBeforeTheSystemNamed) {
    CoreTests::ManualTime time;
    FakeDatabase database;
    ManifestScene scene({"combat/auras"});
    scene.Provide<Platform::Engine::ITime>(time).Replace<Ecs::Auras::IAuraImplementationDatabase>(database).Build();
    Ecs::Auras::AuraContextExtensions::Create(scene.Contexts().aura(), InstanceId(1), InstanceId(2), Marked, 5.0f,
                                              0.0f);

    std::vector<int> startedBefore;
    // The callback reads the counter at the moment it is called. A call at the start of the frame
    // would record 0, and a second call would add another entry, so {1} fixes both the place and
    // the number of calls.
    scene.Execute(scene.Get<Ecs::Auras::AuraIncrementLifetimeSystem>(),
                  [&] { startedBefore.push_back(database.aura.added); });
    // Called once, after the added-aura system (bound earlier) started the aura.
    EXPECT_EQ(startedBefore, std::vector<int>{1});

    // A system the scene does not run is refused.
    Ecs::Auras::AuraUpdateSystem outside({scene.Contexts().aura()});
    EXPECT_THROW(scene.Execute(outside, [] {}), Platform::Exception);
}

// One case in which Build has to throw: how the scene is prepared, which areas it names, and what
// the error must mention.
struct Refusal {
    const char* name;
    // Called after the scene is constructed and before Build, with the objects a case may provide
    // or use as a fake.
    std::function<void(ManifestScene&, CoreTests::ManualTime&, FakeDatabase&)> setup;
    std::vector<std::string> areas;
    // Looked for one by one as substrings, so the text between them and their order in the message
    // are left open.
    std::vector<std::string> message; // parts the message holds
};

TEST(ManifestSceneTest, BuildRefusesWhatTheSceneCannotBind) {
    const Refusal refusals[] = {
        // Nothing in the scene binds time: the container names the class that needs it.
        {"a collaborator nothing binds",
         [](ManifestScene&, CoreTests::ManualTime&, FakeDatabase&) {},
         {"combat/auras"},
         {"Unable to resolve", "Platform::Engine::ITime", "needed by", "Ecs::Auras::AuraIncrementLifetimeSystem"}},
        {"a fake no row makes room for",
         [](ManifestScene& scene, CoreTests::ManualTime& time, FakeDatabase&) {
             // Replace needs a row to give way. No aura row binds time, so this is refused, where
             // Provide with the same object is accepted in the other cases.
             scene.Replace<Platform::Engine::ITime>(time);
         },
         {"combat/auras"},
         {"No row of the named areas binds", "Platform::Engine::ITime"}},
        {"a fake two rows make room for",
         [](ManifestScene& scene, CoreTests::ManualTime& time, FakeDatabase& database) {
             // Three rows bind this interface, so the place for the fake is ambiguous. The message
             // names the first two in manifest order.
             scene.Provide<Platform::Engine::ITime>(time).Replace<Ecs::Auras::IAuraImplementation>(database.aura);
         },
         {"combat/auras"},
         {"Both 'BleedingAuraImplementation' and 'RootAuraImplementation'",
          "Aura.manifest:", "Ecs::Auras::IAuraImplementation'"}},
        {"a row the installers do not hold",
         [](ManifestScene& scene, CoreTests::ManualTime& time, FakeDatabase&) {
             // One letter more than the real AuraUpdateSystem: the name has to match exactly, and
             // an unmatched one is an error and not ignored.
             scene.Provide<Platform::Engine::ITime>(time).AddRow("AuraUpdateSystems");
         },
         {"combat/auras"},
         {"No row of the scene's installers binds a registered 'AuraUpdateSystems'"}},
        {"an area no row is of",
         [](ManifestScene& scene, CoreTests::ManualTime& time, FakeDatabase&) {
             // The setup itself is valid; the second area name lacks its final letter. One area
             // with rows does not excuse another without them.
             scene.Provide<Platform::Engine::ITime>(time);
         },
         {"combat/auras", "combat/aura"},
         {"No row of the scene's installers is of area 'combat/aura'"}},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // New objects for each case, so nothing provided or recorded in one reaches the next. Time
        // and database come before the scene because it may hold references to them.
        CoreTests::ManualTime time;
        FakeDatabase database;
        ManifestScene scene(refusal.areas);
        // Stands outside the try block, so an exception thrown already by Provide, Replace or
        // AddRow would fail the test: the refusal has to come from Build.
        refusal.setup(scene, time, database);
        try {
            scene.Build();
            // Not fatal, so the remaining cases still run after one that built unexpectedly.
            ADD_FAILURE() << "built";
        } catch (const Platform::Exception& error) {
            const std::string text = error.what();
            for (const std::string& part : refusal.message) EXPECT_NE(text.find(part), std::string::npos) << text;
        }
    }
}

} // namespace
