#pragma once

// The states of taking a lootbox chest home: the check before the animation and the pick-up that
// locks the chest and calls the drone which carries it to a free lootbox slot. Both work in Enter
// and complete at once; without a free slot both refuse the chest.

#include "commands/IHumanState.h"
#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Lootbox {
class LootboxFactory;
}

namespace Ui::HelpMessage::Systems {
class HelpMessageHelper;
}

namespace Ecs::Humans::States {

// What LootboxCheckHumanState keeps.
struct LootboxCheckHumanStateNeeds {
    Lootbox::LootboxFactory& _lootboxes;
    Zelk::Analytics::IAnalytics& _analytics;
    StructureContext& _structures;
};

// Refuses the chest that is the command's Target when no lootbox slot is free: the scene's
// analytics hear of the grade that found no slot, and the agent says there is no room.
class LootboxCheckHumanState final : public IHumanState, private Platform::Di::Keeps<LootboxCheckHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float SpeechDuration = 2.0f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::LootboxCheck; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What LootboxPickupHumanState keeps.
struct LootboxPickupHumanStateNeeds {
    ActionsContext& _actions;
    StructureContext& _structures;
    DeferredMessageContext& _messages;
    Lootbox::LootboxFactory& _lootboxes;
    Ui::HelpMessage::Systems::HelpMessageHelper& _help;
};

// Signals the chest of the command's action; with a free slot, locks it, marks it used and calls
// the drone, after the burglar's help message when that is shown for the first time (the drone
// comes once the player closes it). One drone call waits at a time.
class LootboxPickupHumanState final : public IHumanState, private Platform::Di::Keeps<LootboxPickupHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float SpeechDuration = 2.0f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::LootboxPickup; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    void CallDrone(InstanceId chest, InstanceId agent);
};

} // namespace Ecs::Humans::States
