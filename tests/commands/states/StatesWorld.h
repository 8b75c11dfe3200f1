#pragma once

// Hand-wired: its frame clears commands before the state machine steps; the game binds them the other way.

// A small walkable world for the human states: the contexts, a navigation mesh of one long floor
// and a separate island, sight over the same physics, a clock the tests set, and fakes for the
// input switch, the equipment and the weapon switching. The states run in the real machine, so
// each test scripts batches and steps frames.
//
// The world is wired once in the human states' fixture library; this header names only what tests
// reach, so a test includes the world and what it checks, not every state and service it wires.

#include "../CommandsFixture.h"

#include "combat/keys/EWeaponType.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "commands/keys/Ecs/Humans/Enums/EStateStatus.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/math/Vector3.h"
#include "ui/framework/simpleui/IInputModule.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace Ecs::Humans {
class ClearCommandSystem;
}
namespace Ecs::Humans::States {
class BecomeHiddenHumanState;
}
namespace Support::Core {
class ScriptedRandom;
}
namespace Support::Physics {
class TestWorld;
}

namespace StatesTest {

using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Ecs::Shared::EWeaponType;
using Platform::Vector3;

// The input switch; remembers every write.
struct FakeInput final : Imra::SimpleUi::IInputModule {
    bool IsEnabled() const override { return enabled; }
    void IsEnabled(bool value) override {
        enabled = value;
        writes.push_back(value);
    }
    bool enabled = true;
    std::vector<bool> writes;
};

// Answers one ranged weapon, or none; in StatesFakes.h.
struct FakeEquipment;

// Records the switches asked for.
struct FakeWeaponChange final : Ecs::Games::Weapons::IWeaponChangeHelper {
    void SwitchToAny(GameEntity&) override {}
    void SwitchToOther(GameEntity&, EWeaponType type) override { switches.push_back(type); }
    bool Has(const GameEntity&, EWeaponType) override { return false; }
    Zelk::Storekeeper::ItemId GetNextWeaponItem(const GameEntity&) override { return {}; }
    Zelk::Storekeeper::ItemId GetWeaponItem(const GameEntity&, EWeaponType) override { return {}; }
    std::vector<EWeaponType> switches;
};

struct StatesWorld : CommandsTest::CommandsFixture {
    StatesWorld();
    ~StatesWorld() override;

    // A creature run by the machine, standing at the place facing the yaw.
    GameEntity& Walker(const Vector3& position, float yaw = 0.0f);

    // A creature to follow, pursue or walk to; not run by the machine.
    GameEntity& Creature(const Vector3& position);

    // A closed batch of the states for the agent; the tests give the commands their data before
    // the first frame.
    std::vector<CommandEntity*> Batch(const GameEntity& agent, std::initializer_list<EHumanState> states);

    CommandEntity& One(const GameEntity& agent, EHumanState state);

    // The machine's frame: the commands finished last frame go, then every agent steps. The
    // commands finished in this frame stay readable until the next.
    void Frame();

    void At(double seconds);

    static EStateStatus StatusOf(const CommandEntity& command);

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Support::Physics::TestWorld& world;
    Support::Core::ScriptedRandom& random;
    FakeInput& input;
    FakeEquipment& equipment;
    FakeWeaponChange& weapons;
    StructureContext& structures;
    DuderoContext& dudero;
    ItemsContext& items;

    Ecs::Humans::States::BecomeHiddenHumanState& hiddenState;

    // Owned by the world.
    Ecs::Humans::ClearCommandSystem* clear;
};

} // namespace StatesTest
