// Dialogue structures: what each kind's link writes, the blocker that bars its targets until its
// signal and stays cleared across a reload, and the state dialogue's object groups.

#include "RunSystems.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/math/Quaternion.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/creatures/Dialogues.h"
#include "world/structures/operate/OperateSystems.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace StructuresTest::DialoguesTest {
namespace {

using namespace Ecs::Structures;

// An entity without the operate component counts as having no bit, and its value is not read then.
// The type is a bit set, so other bits may stand beside the one asked for.
bool Has(const StructureEntity& entity, EStructureOperate bit) {
    return entity.hasOperate() &&
           (static_cast<std::int32_t>(entity.operate().Type) & static_cast<std::int32_t>(bit)) != 0;
}

// The members are built in the order they are declared, and the constructor body runs after that.
// The outdoor entity therefore already exists when the indices are set up, and it gets its name,
// id and type afterwards, before any test links something under it.
struct Dialogues : ::testing::Test {
    Dialogues() {
        structures.InitializeEntityIndices();
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    // Builds the behaviour but does not link it. A test can still set further fields, such as the
    // blocker's targets, between Make and Link.
    template <typename T>
    T& Make(const std::string& name) {
        T& behaviour = engine.host.CreateObject(name).AddBehaviour<T>();
        // Turned by 30 degrees, with every optional part authored.
        behaviour.Owner().LocalRotation(Platform::Quaternion::AngleAxis(30.0f, {0.0f, 1.0f, 0.0f}));
        // Differs from the object's own 30 degrees, so a test can tell an offset kept apart (30
        // and 15) from one added in (45).
        behaviour._placement._rotation = 15.0f;
        behaviour._placement._radius = 2.0f;
        behaviour._placement._actionRadius = 1.5f;
        behaviour._placement._hasIconPosition = true;
        return behaviour;
    }
    StructureEntity& Link(IStructureBehaviour& behaviour) {
        return StructureContextExtension::Create(structures, behaviour, outdoor);
    }
    // One frame of the blocking chain, in a fixed order: the factory, the spreading to the
    // targets, then the lock and the blocked state. The tests check the blocker and its gate after
    // the whole chain, not between its steps.
    void Frame() {
        React(blockedFactory);
        React(blockedPropagate);
        React(locked);
        React(blockedBits);
    }

    // Declared before the systems and the outdoor entity, which are all built from it. It is also
    // destroyed after them.
    StructureContext structures;
    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::Scene& scene = engine.host.AddScene("Forest");
    BarricadeFactorySystem blockedFactory{structures};
    BarricadeBlockedPropagateSystem blockedPropagate{structures};
    LockedSystem locked{structures};
    BlockedSystem blockedBits{structures};
    StructureEntity& outdoor = *structures.CreateEntity();
};

TEST_F(Dialogues, EachKindLinksItsOwnColumn) {
    struct Expected {
        const char* name;
        EStructureType type;
        // The angle expected on the entity itself. The blocker has no separate offset and takes
        // both turns at once, 30 + 15 = 45. The other kinds stay at 30 and carry the 15 in their
        // rotation offset.
        float rotation;
        bool rotationOffset;
        bool radarIcon;
        bool pointOfInterest;
        bool backlight;
    };
    StructureEntity& dialogue = Link(Make<DialogueBehaviour>("Talk"));
    StructureEntity& state = Link(Make<StateDialogueBehaviour>("Story"));
    StructureEntity& blocker = Link(Make<DialogBlockerBehaviour>("Guard"));
    StructureEntity& dummy = Link(Make<DummyBehaviour>("Mailbox"));
    const std::vector<std::pair<StructureEntity*, Expected>> rows{
        {&dialogue, {"dialogue", EStructureType::Dialogue, 30.0f, true, true, true, false}},
        {&state, {"state dialogue", EStructureType::Dialogue, 30.0f, true, false, true, false}},
        {&blocker, {"blocker", EStructureType::BlockerDialog, 45.0f, false, false, false, false}},
        {&dummy, {"dummy", EStructureType::Dummy, 30.0f, true, true, true, true}},
    };
    for (const auto& [entity, row] : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(entity->structure().Type, row.type);
        EXPECT_TRUE(entity->hasActionId());
        EXPECT_TRUE(entity->hasOffset());
        // The object's turn is set as a quaternion and read back as an angle, so a small rounding
        // error is allowed.
        EXPECT_NEAR(entity->rotation().Angle, row.rotation, 1e-3);
        EXPECT_EQ(entity->hasRotationOffset(), row.rotationOffset);
        if (row.rotationOffset) {
            EXPECT_FLOAT_EQ(entity->rotationOffset().Angle, 15.0f);
        }
        EXPECT_EQ(entity->hasRadarIcon(), row.radarIcon);
        EXPECT_FLOAT_EQ(entity->radius().Value, 2.0f);
        EXPECT_TRUE(entity->hasPointOfView());
        EXPECT_TRUE(entity->hasActionIconOffset());
        EXPECT_EQ(entity->hasPointOfInterest(), row.pointOfInterest);
        EXPECT_FLOAT_EQ(entity->actionRadius().Value, 1.5f);
        EXPECT_EQ(entity->hasBacklightRadius(), row.backlight);
        EXPECT_TRUE(entity->isVisibleActionIcon());
    }
    // The object is called "Mailbox" and the icon id ends in "MailBox", so the id is not just the
    // object's name behind a prefix.
    EXPECT_EQ(dummy.radarIcon().Id, Ecs::Radar::RadarIconId(std::string("Radar.MailBox")));
    // The point of interest is the authored point through the object's placement, 1 m up.
    EXPECT_NEAR(dialogue.pointOfInterest().Position.y, 1.0f, 1e-4);
}

TEST_F(Dialogues, TheBlockerFreesItsTargetsOnItsSignalForGood) {
    auto& target = engine.host.CreateObject("Gate").AddBehaviour<StructureBehaviour>();
    StructureEntity& gate = Link(target);
    DialogBlockerBehaviour& guard = Make<DialogBlockerBehaviour>("Guard");
    // The targets are named by scene object, not by entity. The same reference can thus be given
    // to the second blocker after the reload.
    guard._blocked = {target.Owner().GetRef()};
    guard.DialogueId("Dialogue.Guard");
    StructureEntity& entity = Link(guard);
    Frame();
    // These two stop the test on failure. Without a lock and a blocked gate to begin with, the
    // checks after the signal would pass without showing anything.
    ASSERT_TRUE(entity.isLocked());
    ASSERT_TRUE(gate.isBlocked());
    EXPECT_EQ(guard.DialogueId(), "Dialogue.Guard");

    // Puts the bit on the blocker itself, so that finding it gone below shows that the signal
    // cleared it.
    StructureContextExtension::SetOperate(entity, true, EStructureOperate::Blocked);
    guard.OnSignal(1.0, true);
    Frame();
    EXPECT_FALSE(entity.isLocked());
    EXPECT_FALSE(Has(entity, EStructureOperate::Blocked));
    EXPECT_FALSE(gate.isBlocked());
    EXPECT_FALSE(guard.Owner().ActiveSelf());

    // The signal falls back to zero, yet nothing is locked or blocked again and the guard's object
    // stays switched off: the release works one way.
    guard.OnSignal(0.0, false);
    Frame();
    EXPECT_FALSE(entity.isLocked());
    EXPECT_FALSE(gate.isBlocked());
    EXPECT_FALSE(guard.Owner().ActiveSelf());

    // A reload: the new blocker is locked by its factory, then its record frees the gate again.
    entity.ReplaceSignal(1.0);
    Saves::LocationSave save;
    guard.Save(save);
    // The record is taken while the old entity still exists. The frame after its destruction lets
    // the systems run once without it before the second blocker appears.
    entity.Destroy();
    Frame();
    DialogBlockerBehaviour& again = Make<DialogBlockerBehaviour>("Guard");
    again._blocked = {target.Owner().GetRef()};
    StructureEntity& reloaded = Link(again);
    Frame();
    // The gate has to be blocked again before Load runs. Otherwise its being free afterwards could
    // be left over from the first blocker.
    ASSERT_TRUE(gate.isBlocked());
    again.Load(save);
    Frame();
    EXPECT_FALSE(reloaded.isLocked());
    EXPECT_FALSE(gate.isBlocked());
    EXPECT_DOUBLE_EQ(reloaded.signal().Value, 1.0);
}

// Each state is a pair of groups, the objects to show and then the objects to hide. State 0 shows
// the tent and hides the fire, state 1 does the reverse.
TEST_F(Dialogues, AStateShowsAndHidesItsGroupsAndAStateOutsideIsOnlyLogged) {
    StateDialogueBehaviour& story = Make<StateDialogueBehaviour>("Story");
    Platform::Engine::SceneObject& tent = engine.host.CreateObject("Tent");
    Platform::Engine::SceneObject& fire = engine.host.CreateObject("Fire");
    // The tent starts hidden and the fire shown, so state 0 has to change both.
    tent.SetActive(false);
    story._states = {{{tent.GetRef()}, {fire.GetRef()}}, {{fire.GetRef()}, {tent.GetRef()}}};
    Link(story);

    story.SetState(0);
    EXPECT_TRUE(tent.ActiveSelf());
    EXPECT_FALSE(fire.ActiveSelf());

    Platform::LogCapture log;
    // Two states exist, so 2 is the first index past the end and -1 lies below the start.
    for (int state : {2, -1}) {
        SCOPED_TRACE(state);
        story.SetState(state);
        // The number is kept even when no such state exists, so a reader of the field can't take
        // it for a valid index. The objects stay as state 0 left them.
        EXPECT_EQ(story._state, state);
        EXPECT_TRUE(tent.ActiveSelf());
        EXPECT_FALSE(fire.ActiveSelf());
        // Guards the back() calls below. The capture lives through both rounds, so in the second
        // it is the number in the text that ties the line to this call.
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_NE(log.Lines().back().text.find("[StateDialogueBehaviour]"), std::string::npos);
        EXPECT_NE(log.Lines().back().text.find("No state " + std::to_string(state) + " in Story"), std::string::npos)
            << log.Lines().back().text;
    }
    // A rejected state does not block later ones: 1 is valid and swaps both objects.
    story.SetState(1);
    EXPECT_FALSE(tent.ActiveSelf());
    EXPECT_TRUE(fire.ActiveSelf());
}

} // namespace
} // namespace StructuresTest::DialoguesTest
