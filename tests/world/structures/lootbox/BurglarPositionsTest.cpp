// The burglar station's crate spots: which model a spot shows, its animator's state and its path cut,
// and the three systems that draw the slots on the station's spots.

#include "world/structures/lootbox/BurglarPositions.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"
#include "world/stations/keys/EStationType.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/lootbox/BurglarPlanKinds.h"
#include "world/structures/lootbox/BurglarWorldSystems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Ui::Styles::ELootCrateState;
using Zelk::Storekeeper::EGrade;

// The reference is asked of the scene object that owns the behaviour, so the behaviour must
// already have been added to an object. Plan structures hold one another by such references rather
// than by pointers.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// A cut needs a listener when it is made. This one ignores both notices, so the tests judge a cut
// by its own enabled flag alone.
class NoCuts final : public Platform::Nav::INavCutListener {
public:
    void OnCutChanged(Platform::Nav::NavCutBehaviour&) override {}
    void OnCutRemoved(Platform::Nav::NavCutBehaviour&) override {}
};

// A spot with a Common and a Rare model, each with an animator, and a cut that carries an animator.
struct Spot {
    // Builds the parts of a spot as a plan would and writes the references straight into the
    // behaviour's fields. Everything starts hidden or switched off, so whatever a test later finds
    // shown was put on by the code under test.
    Spot(Support::Engine::HeadlessEngine& engine, Platform::Anim::AnimationClock& clock, NoCuts& cuts, int index)
        : object(engine.host.CreateObject("Spot." + std::to_string(index))),
          position(object.AddBehaviour<Ecs::Lootbox::BurglarPositionBehaviour>()) {
        SceneObject& cutObject = object.CreateChild("Cut");
        cut = &cutObject.AddBehaviour<Platform::Nav::NavCutBehaviour>(cuts, Platform::Nav::CutShape{});
        // The animator sits on the same object as the cut, and the tests expect it to be enabled
        // and disabled together with the cut.
        cutAnimator = &Animator(cutObject, clock);
        position._cut = RefTo(*cut);
        // The order matters: chest 0 is Common and chest 1 is Rare, and the tests address models
        // and animators by these numbers.
        for (EGrade grade : {EGrade::Common, EGrade::Rare}) {
            SceneObject& model = object.CreateChild(Zelk::Storekeeper::ToString(grade));
            Ecs::Lootbox::BurglarChest chest;
            chest.Grade = grade;
            chest.Link = model.GetRef();
            chest.Animator = RefTo(Animator(model, clock));
            position._chests.push_back(chest);
            // A model starts hidden, so an ActiveSelf() of true can only come from a later
            // refresh.
            model.SetActive(false);
        }
        // The cut starts switched off for the same reason: an untouched spot must read as open to
        // paths.
        cut->enabled(false);
    }
    // Adds an animator with the single Int parameter "State", which reads 0 until something sets
    // it. Inside Spot the bare name Animator means this function, which is why the type is written
    // with its namespaces.
    static Platform::Anim::Animator& Animator(SceneObject& owner, Platform::Anim::AnimationClock& clock) {
        return owner.AddBehaviour<Platform::Anim::Animator>(
            clock,
            std::vector<Platform::Anim::AnimatorParameter>{{"State", Platform::Anim::EAnimatorParameterType::Int}});
    }
    // The index is 0 for Common and 1 for Rare; at() throws for anything higher. The reference is
    // followed without a null check, so the model must still exist.
    SceneObject& Model(std::size_t i) const { return *position._chests.at(i).Link.Get(); }
    Platform::Anim::Animator& ModelAnimator(std::size_t i) const { return *position._chests.at(i).Animator.Get(); }

    // Must stay declared before position: members are initialised in declaration order, and
    // position is made by calling AddBehaviour on this object.
    SceneObject& object;
    Ecs::Lootbox::BurglarPositionBehaviour& position;
    Platform::Nav::NavCutBehaviour* cut = nullptr;
    Platform::Anim::Animator* cutAnimator = nullptr;
};

// Four spots and four lootbox slots paired by number: slot i carries index i, and spot i is entry
// i of the list a station links. No station exists until a test calls Station(), so a test can
// also see what happens without one.
struct BurglarWorld : ::testing::Test {
    BurglarWorld() {
        // Both contexts get their entity indices before the first entity is created in either.
        structures.InitializeEntityIndices();
        lootbox.InitializeEntityIndices();
        for (int i = 0; i < 4; ++i) {
            spots.push_back(std::make_unique<Spot>(engine, clock, cuts, i));
            LootboxEntity& slot = *lootbox.CreateEntity();
            slot.AddIndex(i);
            // A slot has a grade from the start but no crate state. That is why Slot() can replace
            // the grade at once and must ask whether the state is there.
            slot.AddGrade(EGrade::None);
            slots.push_back(&slot);
        }
    }
    // The loot-crate station with the spots, as its positions behaviour links it.
    StructureEntity& Station(const char* id = "Station.Burglar") {
        StructureEntity& station = *structures.CreateEntity();
        station.AddStructure(Ecs::Structures::EStructureType::Station);
        station.AddStationType(Stations::EStationType::Lootbox);
        Ecs::Lootbox::BurglarPositionsBehaviour& link =
            engine.host.CreateObject("Positions").AddBehaviour<Ecs::Lootbox::BurglarPositionsBehaviour>();
        // The spots are linked in the order they were made, so a slot's index is also the place of
        // its spot in this list.
        for (const auto& spot : spots) link._positions.push_back(RefTo(spot->position));
        link.Link(station, structures);
        // The id is added last, when the types and the linked spots are already on the entity. It
        // is also the one thing that tells two stations made here apart.
        station.AddStation(Stations::StationId(std::string(id)));
        return station;
    }
    // Writes the grade first and the state second. The first call for a slot adds the state and
    // later calls replace it, so a test can change the same slot repeatedly.
    void Slot(std::size_t index, EGrade grade, ELootCrateState state) {
        slots[index]->ReplaceGrade(grade);
        if (slots[index]->hasLootCrateState())
            slots[index]->ReplaceLootCrateState(state);
        else
            slots[index]->AddLootCrateState(state);
    }

    // Declared before the clock, which is built from engine.loop; in the same way the lootbox
    // context comes before the provider that wraps it. Reordering these members would hand out
    // references to members not yet constructed.
    Support::Engine::HeadlessEngine engine;
    Platform::Anim::AnimationClock clock{engine.loop};
    NoCuts cuts;
    StructureContext structures;
    LootboxContext lootbox;
    ::Shared::LootboxContextProvider lootboxes{Platform::Di::byHand, lootbox};
    std::vector<std::unique_ptr<Spot>> spots;
    // Plain pointers to entities created by the lootbox context above; the vector does not own
    // them.
    std::vector<LootboxEntity*> slots;
};

// Refresh() is called directly with a slot, so neither a station nor a system takes part.
TEST_F(BurglarWorld, ASpotShowsTheModelOfItsSlotsGradePlaysTheStateAndBlocksPaths) {
    Spot& spot = *spots[0];
    Slot(0, EGrade::Rare, ELootCrateState::InProgress);
    spot.position.Refresh(*slots[0]);
    EXPECT_FALSE(spot.Model(0).ActiveSelf());
    EXPECT_TRUE(spot.Model(1).ActiveSelf());
    // The animator receives the crate state as a number: InProgress gives 2 here, and the tests
    // below find 3 for ReadyToOpen and 4 for Opened.
    EXPECT_EQ(spot.ModelAnimator(1).GetInteger("State"), 2);
    EXPECT_EQ(spot.ModelAnimator(0).GetInteger("State"), 0) << "a hidden model's animator is left alone";
    EXPECT_TRUE(spot.cut->enabled());
    EXPECT_TRUE(spot.cutAnimator->IsEnabled());

    // The same spot is refreshed a second time, so this also checks that the Rare model, the cut
    // and its animator are switched off again after having been on. The grade None matches neither
    // chest.
    Slot(0, EGrade::None, ELootCrateState::Empty);
    spot.position.Refresh(*slots[0]);
    EXPECT_FALSE(spot.Model(0).ActiveSelf());
    EXPECT_FALSE(spot.Model(1).ActiveSelf());
    EXPECT_FALSE(spot.cut->enabled()) << "an empty spot lets the paths through";
    EXPECT_FALSE(spot.cutAnimator->IsEnabled());
}

// SetVisual() is given a grade but no crate state, so there is nothing to play: the model and the
// cut change as in a refresh while "State" keeps its initial 0.
TEST_F(BurglarWorld, SetVisualShowsAGradeWithoutTouchingTheAnimators) {
    Spot& spot = *spots[1];
    spot.position.SetVisual(EGrade::Common);
    EXPECT_TRUE(spot.Model(0).ActiveSelf());
    EXPECT_FALSE(spot.Model(1).ActiveSelf());
    EXPECT_TRUE(spot.cut->enabled());
    EXPECT_EQ(spot.ModelAnimator(0).GetInteger("State"), 0);
}

// The system takes a changed slot, looks up the spot with the slot's index on the station and
// refreshes it. The first half runs it with no station in the context, the second half with one.
TEST_F(BurglarWorld, ASlotsNewStateRedrawsItsSpotOnTheStationAndWithoutAStationNothing) {
    Ecs::Lootbox::BurglarChestVisibilitySystem system(Ecs::Lootbox::BurglarChestVisibilitySystemNeeds{structures},
                                                      lootboxes);
    Slot(2, EGrade::Common, ELootCrateState::New);
    system.Execute();
    EXPECT_FALSE(spots[2]->Model(0).ActiveSelf()) << "no station: the spot is not drawn";
    Station();
    // The slot's state is written again after the station has come, from New to ReadyToOpen, so
    // the second run has a fresh change to work on.
    Slot(2, EGrade::Common, ELootCrateState::ReadyToOpen);
    // The index goes before the slot's grade and state change, so the system meets a changed slot
    // that it cannot match to a spot and must pass over it.
    slots[3]->RemoveIndex();
    Slot(3, EGrade::Rare, ELootCrateState::New);
    system.Execute();
    EXPECT_TRUE(spots[2]->Model(0).ActiveSelf());
    EXPECT_EQ(spots[2]->ModelAnimator(0).GetInteger("State"), 3);
    EXPECT_FALSE(spots[3]->Model(1).ActiveSelf()) << "a slot without an index has no spot";
}

// Here the station's arrival is the trigger: the slots have their states beforehand and do not
// change afterwards.
TEST_F(BurglarWorld, TheBurglarStationsArrivalDrawsEverySlotTwoFramesLater) {
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Ecs::Lootbox::BurglarStationLoadVisibilitySystem system(
        Ecs::Lootbox::BurglarStationLoadVisibilitySystemNeeds{structures, scheduler}, lootboxes);
    Slot(0, EGrade::Rare, ELootCrateState::Opened);
    Slot(1, EGrade::Common, ELootCrateState::New);
    // This station has the same type and the same linked spots as the next one and differs from it
    // only in its id.
    Station("Station.Workbench");
    system.Execute();
    Station();
    system.Execute();
    // One frame as this test counts it: first the loop, then the scheduler. Nothing else drives
    // the scheduler, so the system's wait moves on only when this is called.
    const auto frame = [&] {
        engine.loop.RunFrame();
        scheduler.Update();
    };
    frame();
    EXPECT_FALSE(spots[0]->Model(1).ActiveSelf()) << "not yet";
    frame();
    EXPECT_TRUE(spots[0]->Model(1).ActiveSelf());
    EXPECT_EQ(spots[0]->ModelAnimator(1).GetInteger("State"), 4);
    EXPECT_TRUE(spots[1]->Model(0).ActiveSelf());
    // Slot 3 still has the grade None and no crate state at all. Drawing all the slots must cope
    // with it and leave its spot open to paths.
    EXPECT_FALSE(spots[3]->cut->enabled());
}

// The grade belongs to a structure here, not to a lootbox slot, and the structure carries its own
// list of spots instead of going through a station.
TEST_F(BurglarWorld, AChestWithSpotsShowsItsGradeOnTheFirstSpot) {
    Ecs::Lootbox::LootboxChestGradeChangedSystem system(Ecs::Lootbox::LootboxChestGradeChangedSystemNeeds{structures});
    StructureEntity& chest = *structures.CreateEntity();
    chest.AddBurglarPositions(std::make_shared<std::vector<Ecs::Lootbox::BurglarPositionBehaviourRef>>(
        std::vector<Ecs::Lootbox::BurglarPositionBehaviourRef>{RefTo(spots[0]->position)}));
    chest.AddGrade(EGrade::Rare);
    // A structure with a grade but without spots changes in the same run; the system has to pass
    // it over.
    StructureEntity& plain = *structures.CreateEntity();
    plain.AddGrade(EGrade::Common);
    system.Execute();
    EXPECT_TRUE(spots[0]->Model(1).ActiveSelf());
    EXPECT_FALSE(spots[0]->Model(0).ActiveSelf());
    // A second change of the same chest must redraw the spot, so the grade is followed and not
    // just read once.
    chest.ReplaceGrade(EGrade::Common);
    system.Execute();
    EXPECT_TRUE(spots[0]->Model(0).ActiveSelf());
}

TEST_F(BurglarWorld, ThePropellerTurnsBySpeedAndJitterTimesTheFrame) {
    // Makes the jitter predictable: the float Range() returns its upper bound, so a jitter of 20
    // counts in full and the speed becomes 100 + 20 = 120 degrees per second.
    struct FixedRandom final : Platform::IRandom {
        int Range(int min, int) override { return min; }
        float Range(float, float max) override { return max; }
        float Value() override { return 0.0f; }
    } random;
    SceneObject& prop = engine.host.CreateObject("Prop");
    auto& behaviour = prop.AddBehaviour<Ecs::Lootbox::BurglarDronePropsBehaviour>(engine.loop, engine.time, random);
    behaviour._speed = 100.0f;
    behaviour._random = 20.0f;
    engine.loop.RunFrame();
    // Read after RunFrame(), so this is the length of the frame that has just run. A frame of 0.02
    // seconds, for example, would give 2.4 degrees.
    const float degrees = 120.0f * engine.time.DeltaTime();
    const Platform::Quaternion expected = Platform::Quaternion::AngleAxis(degrees, Platform::Vector3::Up());
    EXPECT_GT(degrees, 0.0f);
    // A turn about the up axis leaves x and z of the quaternion at 0, so y and w describe it
    // fully. Turning twice in the frame would double the angle and fail here.
    EXPECT_NEAR(prop.LocalRotation().y, expected.y, 1e-5f) << "turned once, in the frame's update";
    EXPECT_NEAR(prop.LocalRotation().w, expected.w, 1e-5f);
}

// A plan's station object with a "BurglarPositions" child of these settings.
Ecs::Structures::PlanObjectContent
PositionsObject(const std::string& settings,
                Ecs::Structures::EStructureType kind = Ecs::Structures::EStructureType::Station) {
    // Children and ChildSettings run in parallel: settings text i belongs to child i. An empty
    // text stands for a child without settings.
    Ecs::Structures::PlanObjectContent object;
    object.Kind = kind;
    object.Name = "Burglar";
    object.Children = {std::string("BurglarPositions")};
    object.ChildSettings = {settings};
    return object;
}

TEST(BurglarPlanKinds, ThePlansSpotsAreCheckedBeforeTheyAreBuilt) {
    struct Case {
        const char* name;
        std::string settings;
        Ecs::Structures::EStructureType kind;
        bool valid;
    };
    // Joins 17 copies of one point, with a comma before each but the first, so that the text is
    // well-formed JSON and the number of points is the one thing wrong with it.
    const std::string seventeen = [] {
        std::string list;
        for (int i = 0; i < 17; ++i) list += std::string(i > 0 ? ", " : "") + "[0, 0, 0]";
        return list;
    }();
    using Ecs::Structures::EStructureType;
    // Each refused row breaks one rule and is otherwise in order, so a refusal can be put down to
    // the rule in its name.
    const Case cases[] = {
        {"two spots of two grades", R"({"Positions": [[1, 0, 0], [2, 0, 0]], "Grades": ["Common", "Rare"]})",
         EStructureType::Station, true},
        {"not on a station", R"({"Positions": [[1, 0, 0]], "Grades": ["Common"]})", EStructureType::Container, false},
        {"no settings", "", EStructureType::Station, false},
        {"no grades", R"({"Positions": [[1, 0, 0]]})", EStructureType::Station, false},
        {"the grade None", R"({"Positions": [[1, 0, 0]], "Grades": ["None"]})", EStructureType::Station, false},
        {"a grade twice", R"({"Positions": [[1, 0, 0]], "Grades": ["Rare", "Rare"]})", EStructureType::Station, false},
        {"an unknown grade", R"({"Positions": [[1, 0, 0]], "Grades": ["Shiny"]})", EStructureType::Station, false},
        {"no positions", R"({"Positions": [], "Grades": ["Common"]})", EStructureType::Station, false},
        {"seventeen positions", R"({"Positions": [)" + seventeen + R"(], "Grades": ["Common"]})",
         EStructureType::Station, false},
        {"a position of two axes", R"({"Positions": [[1, 0]], "Grades": ["Common"]})", EStructureType::Station, false},
        {"an unknown key", R"({"Positions": [[1, 0, 0]], "Grades": ["Common"], "Size": 2})", EStructureType::Station,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result of Check() is reduced to accepted or refused; the wording of a refusal is not
        // compared here.
        EXPECT_EQ(
            static_cast<bool>(Ecs::Lootbox::BurglarPlanKinds::Instance().Check(PositionsObject(c.settings, c.kind))),
            c.valid);
    }
}

TEST_F(BurglarWorld, ThePlanBuildsASpotPerPositionWithAHiddenCrateOfEachGradeAndAnOpenCut) {
    SceneObject& station = engine.host.CreateObject("Burglar");
    const Ecs::Structures::PlanObjectContent content =
        PositionsObject(R"({"Positions": [[1, 0, 0], [2, 0, 1]], "Grades": ["Common", "Rare"]})");
    Ecs::Structures::PlanObjectServices services;
    // The spots built from the plan get cuts of their own, and a cut needs a listener; the other
    // services stay at their defaults.
    services.Cuts = &cuts;
    // The 0 is the child's place in the content's parallel lists, the only child there is.
    Ecs::Structures::StructureChildRef child =
        Ecs::Lootbox::BurglarPlanKinds::Instance().AddChild(station, content, 0, services);
    // The cast gives null both for an empty reference and for a behaviour of another type, so the
    // next line covers either failure.
    auto* positions = dynamic_cast<Ecs::Lootbox::BurglarPositionsBehaviour*>(child.Get());
    ASSERT_NE(positions, nullptr);
    ASSERT_EQ(positions->_positions.size(), 2u);
    const Platform::Vector3 expected[] = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 1.0f}};
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        Ecs::Lootbox::BurglarPositionBehaviour* spot = positions->_positions[index].Get();
        ASSERT_NE(spot, nullptr);
        // The local position is compared because the plan gives the spots relative to their
        // station.
        EXPECT_EQ(spot->Owner().LocalPosition(), expected[index]);
        std::vector<EGrade> grades;
        for (const Ecs::Lootbox::BurglarChest& chest : spot->_chests) {
            grades.push_back(chest.Grade);
            const SceneObject* model = chest.Link.Get();
            ASSERT_NE(model, nullptr);
            EXPECT_FALSE(model->ActiveSelf());
        }
        // Comparing whole vectors also fixes the order of the chests, which must be that of
        // "Grades" in the plan, and that none is missing or doubled.
        EXPECT_EQ(grades, (std::vector<EGrade>{EGrade::Common, EGrade::Rare}));
        const Platform::Nav::NavCutBehaviour* cut = spot->_cut.Get();
        ASSERT_NE(cut, nullptr);
        // A newly built spot does not block paths; its cut waits for the first refresh with a
        // crate to show.
        EXPECT_FALSE(cut->enabled());
    }
}

} // namespace
