#pragma once

// What the builder scene's two source files share: the recorded state the scene binds, and the
// NPC tables it loads. The wiring is in NpcBuilderWorld.cpp, which does not read the Game
// entities; the tables, the fakes' bodies and the helpers that read entities are in
// NpcBuilderWorldParts.cpp.

#include "NpcBuilderWorld.h"

#include "ai/fsm/keys/IFsmState.h"
#include "ai/npc/NpcDatabase.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "platform/di/Injection.h"

#include <vector>

namespace NpcBuilderTests {

// What RecordingIdle keeps.
struct RecordingIdleNeeds {
    std::vector<EnterRecord>& _entered;
};

class RecordingIdle final : public Ecs::Fsm::IFsmState, private Platform::Di::Keeps<RecordingIdleNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Fsm::IFsmState>;

    using Keeps::Keeps;

    Ecs::Fsm::EFsmState StateId() const override { return Ecs::Fsm::EFsmState::Idle; }
    void Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

// The mutant, trader, dog, turret, bare and lost rows with their extra rows, friendships and loot.
NpcDatabase::Tables DefaultTables();

} // namespace NpcBuilderTests
