#pragma once

// What the burglar panel shows for the selected crate slot: one state object per slot state, and
// the state machine that enters the state of the selected slot and re-enters it when the slot's
// state moves on.

#include "ecs/Lootbox/LootboxEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/styles/keys/ELootCrateState.h"

#include <map>
#include <vector>

namespace Ui::Inventory {

class BurglarPanelModel;

using ::Ui::Styles::ELootCrateState;

// One slot state's look of the panel; entered with the slot (none for an empty selection).
class IBurglarState {
public:
    virtual ~IBurglarState() = default;
    virtual ELootCrateState Id() const = 0;
    virtual void Enter(LootboxEntity* slot) = 0;
    virtual void Execute(LootboxEntity* slot) = 0;
};

// The panel's state machine as the panel's window model drives it.
class IBurglarFsm {
public:
    virtual ~IBurglarFsm() = default;
    // With a slot, enters the state of its state; with none, only remembers Empty.
    virtual void Select(LootboxEntity* slot) = 0;
    // Re-enters when the current slot's state changed, then runs the state's per-frame step.
    virtual void Execute() = 0;
};

// What every state keeps.
struct BurglarStateNeeds {
    BurglarPanelModel& _model;
};

class ABurglarState : public IBurglarState, protected Platform::Di::Keeps<BurglarStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBurglarState>;
    using Keeps::Keeps;

    void Execute(LootboxEntity*) override {}
};

class EmptyBurglarState final : public ABurglarState {
public:
    using ABurglarState::ABurglarState;
    ELootCrateState Id() const override { return ELootCrateState::Empty; }
    void Enter(LootboxEntity* slot) override;
};

class NewBurglarState final : public ABurglarState {
public:
    using ABurglarState::ABurglarState;
    ELootCrateState Id() const override { return ELootCrateState::New; }
    void Enter(LootboxEntity* slot) override;
};

class InProgressBurglarState final : public ABurglarState {
public:
    using ABurglarState::ABurglarState;
    ELootCrateState Id() const override { return ELootCrateState::InProgress; }
    void Enter(LootboxEntity* slot) override;
    // The running timer.
    void Execute(LootboxEntity* slot) override;
};

class ReadyToOpenBurglarState final : public ABurglarState {
public:
    using ABurglarState::ABurglarState;
    ELootCrateState Id() const override { return ELootCrateState::ReadyToOpen; }
    void Enter(LootboxEntity* slot) override;
};

class OpenedBurglarState final : public ABurglarState {
public:
    using ABurglarState::ABurglarState;
    ELootCrateState Id() const override { return ELootCrateState::Opened; }
    void Enter(LootboxEntity* slot) override;
};

class BurglarPanelFsm final : public IBurglarFsm {
public:
    using Injection = Platform::Di::Interfaces<IBurglarFsm>;

    // A later state of the same id replaces an earlier one.
    explicit BurglarPanelFsm(std::vector<IBurglarState*> states);

    void Select(LootboxEntity* slot) override;
    void Execute() override;

    LootboxEntity* Current() const { return _current.Get(); }
    ELootCrateState LastState() const { return _lastState; }

private:
    // None for a state no object was bound for; that state shows nothing new.
    IBurglarState* StateOf(ELootCrateState state) const;

    Platform::Ecs::EntityRef<LootboxEntity> _current{"BurglarPanelFsm"};
    ELootCrateState _lastState = ELootCrateState::Empty;
    std::map<ELootCrateState, IBurglarState*> _states;
};

} // namespace Ui::Inventory
