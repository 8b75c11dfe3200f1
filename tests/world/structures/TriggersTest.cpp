// Triggers: contacts reach the listeners of the touched structure (entering only for the player
// where the structure asks so), room triggers keep the creature's room, emitters switch their
// targets by team, and contacts that name nothing live are ignored.

#include "TriggerFixture.h"

#include "platform/core/ArgumentOutOfRange.h"

namespace StructuresTest {
namespace {

using Ecs::Umpire::ETeam;

// Feeds contacts to the trigger systems by hand and checks what listeners, rooms and emitters make
// of them. A test stores a contact on a creature as its last collision enter or exit, and nothing
// reacts until a frame is run. That frame first lets the makers attach handlers to new triggers,
// then handles exits, then enters. Results show up either in the shared call log, whose order is
// part of what is checked, or in components of the creature and the structures.
TEST_F(TriggerFixture, ANestCreatureIsNotHeardEnteringAPlayerOnlyTriggerButIsHeardLeaving) {
    StructureEntity& trap = TriggerStructure("Trap", EStructureType::Trap, outdoor);
    trap.isReactOnlyToPlayer(true);
    RecordingTriggerListener listener(calls);
    StructureContextExtension::AddTriggerListener(trap, listener);
    GameEntity& nest = Creature("nest", false, ETeam::Mutants);
    GameEntity& player = Creature("player", true, ETeam::Player);
    Enter(nest, trap);
    Frame();
    EXPECT_TRUE(calls.empty());
    // Both contacts wait for the same frame. The player-only setting holds back entering alone, so
    // the nest's exit is still heard, although its enter never was.
    Leave(nest, trap);
    Enter(player, trap);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"Trap exit nest", "Trap enter player"}));
}

TEST_F(TriggerFixture, InOneFrameListenersHearTheExitBeforeTheEnter) {
    StructureEntity& first = TriggerStructure("First", EStructureType::Trap, outdoor);
    StructureEntity& second = TriggerStructure("Second", EStructureType::Trap, outdoor);
    RecordingTriggerListener listener(calls);
    StructureContextExtension::AddTriggerListener(first, listener);
    StructureContextExtension::AddTriggerListener(second, listener);
    GameEntity& player = Creature("player", true);
    // The enter is stored before the exit, the reverse of the expected log, so the order heard can
    // come only from the order in which the two handlers run.
    Enter(player, second);
    Leave(player, first);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"First exit player", "Second enter player"}));
}

TEST_F(TriggerFixture, WalkingBetweenRoomTriggersKeepsTheCurrentAndPreviousRoomAndItsLevel) {
    // Builds a chain of outdoor, building, floor and two rooms. Room A gets no level of its own
    // here, so the 1 read for it later stems from its floor.
    StructureEntity& building = StructureContextExtension::Create(structures, "Bar", outdoor, EStructureType::Building);
    StructureEntity& floor =
        StructureContextExtension::Create(structures, "Bar.Upper", building, EStructureType::Floor);
    floor.AddLevel(1);
    StructureEntity& roomA = StructureContextExtension::Create(structures, "Bar.Upper.A", floor, EStructureType::Room);
    StructureEntity& roomB = StructureContextExtension::Create(structures, "Bar.Upper.B", floor, EStructureType::Room);
    roomB.ReplaceLevel(2); // so the level read is the room's own
    // Each trigger is a child of its room, and it is the parent's id, not the trigger's, that ends
    // up in the creature's coordinate.
    StructureEntity& triggerA = TriggerStructure("A.Inside.Trigger", EStructureType::Trigger, roomA);
    StructureEntity& triggerB = TriggerStructure("B.Inside.Trigger", EStructureType::Trigger, roomB);
    GameEntity& player = Creature("player", true);
    Enter(player, triggerA);
    Frame();
    // The first frame made A the current room. Entering B moves A to previous and puts B in its
    // place, with B's level 2.
    Enter(player, triggerB);
    Frame();
    EXPECT_EQ(player.coordinate().Current, roomB.id().Value);
    EXPECT_EQ(player.coordinate().Previous, roomA.id().Value);
    EXPECT_EQ(player.coordinate().Level, 2);
    Enter(player, triggerA);
    Frame();
    EXPECT_EQ(player.coordinate().Current, roomA.id().Value);
    EXPECT_EQ(player.coordinate().Previous, roomB.id().Value);
    EXPECT_EQ(player.coordinate().Level, 1);
    // Another trigger of the room the player is in changes nothing; leaving changes nothing.
    StructureEntity& alsoA = TriggerStructure("A.Door.Trigger", EStructureType::Trigger, roomA);
    // This trigger is new, but the makers run at the start of the frame, so it has its handler
    // before the contact is dealt with.
    Enter(player, alsoA);
    Leave(player, triggerA);
    Frame();
    // Had the second trigger of room A counted as a move, A would now be the previous room as
    // well. B still being there shows that the contact was passed over.
    EXPECT_EQ(player.coordinate().Previous, roomB.id().Value);
    // A room without a level counts as level 0.
    StructureEntity& outside = TriggerStructure("Street.Trigger", EStructureType::Trigger, outdoor);
    // The trigger hangs directly under the outdoor structure, so that structure itself becomes the
    // current room.
    Enter(player, outside);
    Frame();
    EXPECT_EQ(player.coordinate().Current, outdoor.id().Value);
    EXPECT_EQ(player.coordinate().Level, 0);
}

struct EmitterCase {
    const char* name;
    ETeam creature;
    ETeam filter;
    bool switches;
};

TEST_F(TriggerFixture, AnEmitterSwitchesItselfAndItsTargetsOnlyForCreaturesOfItsTeams) {
    // The filter is matched by containment, not equality: the player passes a plate for Player and
    // Pet together. Any is no wildcard as a filter, as it turns the player away and lets in the
    // creature whose own team is Any.
    const EmitterCase cases[] = {
        {"a mutant at a player plate", ETeam::Mutants, ETeam::Player, false},
        {"the player at a player plate", ETeam::Player, ETeam::Player, true},
        {"the player at a plate of two teams", ETeam::Player,
         static_cast<ETeam>(static_cast<int>(ETeam::Player) | static_cast<int>(ETeam::Pet)), true},
        {"the player at a plate of no team", ETeam::Player, ETeam::Any, false},
        {"a creature of no team at a plate of no team", ETeam::Any, ETeam::Any, true},
    };
    for (const EmitterCase& row : cases) {
        SCOPED_TRACE(row.name);
        Platform::Engine::SceneObject& lampObject = scene.CreateObject("Lamp");
        Platform::Engine::SceneObject& doorObject = scene.CreateObject("Door");
        // Rows leave their structures in the context, so the row's name goes into the lamp's name
        // to keep the lamps apart.
        StructureEntity& lamp = StructureContextExtension::Create(structures, std::string(row.name) + ".Lamp", outdoor,
                                                                  EStructureType::SignalReceiver);
        // A plate lists its targets by scene object id. Without this id on the lamp's structure
        // the plate could not find it.
        lamp.AddInstanceId(lampObject.InstanceId());
        lamp.AddSignal(0.0);
        StructureEntity& plate = TriggerStructure(row.name, EStructureType::SignalEmitter, outdoor);
        // A target that has no structure is passed over.
        plate.AddInstances(std::make_shared<std::vector<std::int32_t>>(
            std::vector<std::int32_t>{doorObject.InstanceId(), lampObject.InstanceId()}));
        // The door comes first in the target list and has no structure, so the emitter must carry
        // on past it to reach the lamp.
        plate.AddOwnerTeam(row.filter);
        plate.AddSignal(0.0);
        GameEntity& creature = Creature(std::string(row.name) + " creature", false, row.creature);
        Enter(creature, plate);
        Frame();
        EXPECT_DOUBLE_EQ(plate.signal().Value, row.switches ? 1.0 : 0.0);
        EXPECT_DOUBLE_EQ(lamp.signal().Value, row.switches ? 1.0 : 0.0);
        // Leaving takes a switched lamp from 1 back to 0; in the refused rows it must simply stay
        // at 0.
        Leave(creature, plate);
        Frame();
        EXPECT_DOUBLE_EQ(lamp.signal().Value, 0.0);
    }
}

// A structure behaviour that also reacts to contact, writing what it is told into the log passed
// in. It holds that log by reference, so the log must outlive it.
class RecordingTriggerBehaviour final : public Ecs::AEcsBehaviour,
                                        public IStructureBehaviour,
                                        public ITriggerBehaviour {
public:
    explicit RecordingTriggerBehaviour(std::vector<std::string>& calls) : _calls(calls) {}
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Roof; }
    // Declaring this overload hides the base class's other Link functions, so the using line below
    // brings them back into view.
    void Link(StructureEntity& entity) override { Ecs::AEcsBehaviour::Link(entity); }
    using Ecs::AEcsBehaviour::Link;
    void OnEnter(GameEntity& creature) override { _calls.push_back("on enter " + creature.name().Value); }
    void OnExit(GameEntity& creature) override { _calls.push_back("on exit " + creature.name().Value); }

protected:
    void Unlink() override {}

private:
    std::vector<StructureChildRef> _children;
    std::vector<std::string>& _calls;
};

TEST_F(TriggerFixture, AStructureWhoseBehaviourReactsToContactIsToldAndAnUnknownStateThrows) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Roof");
    auto& box = object.AddBehaviour<Platform::Physics::BoxCollider>(world);
    box.isTrigger(true);
    auto& roof = object.AddBehaviour<RecordingTriggerBehaviour>(calls);
    auto& trigger = object.AddBehaviour<TriggerStructureBehaviour>();
    // Has to follow the adding of the box, which it picks up, and come before the link that gives
    // the collider to the entity.
    trigger.Validate(); // takes the object's own collider
    StructureEntity& entity = StructureContextExtension::Create(structures, roof, outdoor);
    // The entity now has both the behaviour and the collider. No listener is added by hand: the
    // maker run by the frame has to connect the two.
    trigger.Link(entity, structures);
    GameEntity& player = Creature("player", true);
    player.ReplaceLastCollisionEnter(box.GetRef());
    Frame();
    player.ReplaceLastCollisionExit(box.GetRef());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"on enter player", "on exit player"}));
    try {
        // The handler is called directly with 2, standing for neither entering nor leaving. It
        // must name the bad parameter rather than treat the value as one of the two.
        behaviours.OnTrigger(entity, player, static_cast<ETriggerState>(2));
        FAIL() << "no throw";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "state");
    }
}

TEST_F(TriggerFixture, AContactWithAGoneColliderOrOneOfNoStructureIsIgnored) {
    StructureEntity& trap = TriggerStructure("Trap", EStructureType::Trap, outdoor);
    RecordingTriggerListener listener(calls);
    StructureContextExtension::AddTriggerListener(trap, listener);
    GameEntity& player = Creature("player", true);
    // A collider that belongs to no structure.
    Platform::Engine::SceneObject& loose = scene.CreateObject("Loose");
    auto& box = loose.AddBehaviour<Platform::Physics::BoxCollider>(world);
    player.ReplaceLastCollisionEnter(box.GetRef());
    Frame();
    // The trap's collider destroyed between the contact and the frame.
    Enter(player, trap);
    // The contact is stored while the collider is still alive, since the helper reaches through
    // it; only then is its object destroyed, leaving the creature with a dead reference.
    ColliderOf(trap).Owner().Destroy();
    Frame();
    EXPECT_TRUE(calls.empty());
    // An empty log of calls is not enough: such contacts must also pass without an error being
    // logged.
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 0u);
}

TEST_F(TriggerFixture, TheChildBehavioursGiveColliderPlayerOnlyAndRadius) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Cage");
    auto& box = object.AddBehaviour<Platform::Physics::BoxCollider>(world);
    StructureEntity& entity = *structures.CreateEntity();
    // The collider is handed over on construction, so this link needs no validation step first.
    // All three behaviours write to one bare entity, each adding its own part.
    object.AddBehaviour<TriggerStructureBehaviour>(box.GetRef()).Link(entity, structures);
    object.AddBehaviour<ReactToPlayerBehaviour>().Link(entity, structures);
    object.AddBehaviour<RadiusStructureBehaviour>(2.5f).Link(entity, structures);
    EXPECT_EQ(entity.collider().Component.Get(), &box);
    EXPECT_TRUE(entity.isReactOnlyToPlayer());
    EXPECT_FLOAT_EQ(entity.radius().Value, 2.5f);
}

} // namespace
} // namespace StructuresTest
