#pragma once

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/keys/Scenario/AScenarioFsmStateBlueprint.h"
#include "ai/fsm/keys/Scenario/IScenarioFsmTransition.h"
#include "ai/fsm/states/NestedStateSettings.h"
#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "items/storekeeper/ItemId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ScenarioFsmEntity;

namespace Ecs::Scenario {

// One step an ExecuteActions state runs with the brain.
class AScenarioAction {
public:
    virtual ~AScenarioAction() = default;
    virtual void Execute(ScenarioFsmEntity& brain) const = 0;
};

using ScenarioActionRef = std::shared_ptr<const AScenarioAction>;

// The readers of the action kinds that an ExecuteActions node lists, by class name.
class ScenarioActionReaders {
public:
    using Reader = std::function<std::shared_ptr<AScenarioAction>(Fsm::FsmFieldsReading&)>;

    void Add(std::string kind, Reader reader);
    const Reader* Find(std::string_view kind) const;

private:
    std::unordered_map<std::string, Reader> _readers;
};

// The pseudo-state whose transitions apply from every other state; not the creature machine's class.
class AnyStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::Any> {};

class ArrowPointAtStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ArrowPointAt> {
public:
    // The name of the interface element the arrow points at.
    std::string UiTarget;
};

class ArrowPointAtBrokenWeaponStateSettings final
    : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ArrowPointAtBrokenWeapon> {};
class IdleScenarioStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::Idle> {};
class ScenarioCompleteStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ScenarioComplete> {
};
class ArrowPointAtRequiredInventoryItemStateSettings final
    : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ArrowPointAtRequiredInventoryItem> {};
class ScenarioTerminatedStateSettings final
    : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ScenarioTerminated> {};

class SaveStatisticsStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::SaveStatistics> {
public:
    // A statistics counter key.
    std::string Key;
};

class ActiveOneTimeScenarioStateSettings final
    : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ActiveOneTimeScenario> {};

class SetRequiredItemsStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::SetRequiredItems> {
public:
    std::vector<Zelk::Storekeeper::ItemId> RequiredItems;
};

class ExecuteActionsStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ExecuteActions> {
public:
    bool ExecuteAtEnter = true;
    bool ExecuteAtExit = false;
    bool ExecuteAtUpdate = false;
    std::vector<ScenarioActionRef> Actions;
};

// The scenario's log node; not the creature machine's class of that name.
class LogStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::Log> {
public:
    Fsm::ELogType LogType = Fsm::ELogType::Error;
    std::string Message;
};

class SpawnPlayerBotStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::SpawnPlayerBot> {
public:
    std::string SpawnGroup;
    Npc::NpcId NpcId;
    Umpire::ETeam Team{};
    bool HideUntilActivation = false;
};

class ActivatePlayerBotStateSettings final
    : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ActivatePlayerBot> {};

class ExecuteTreeStateSettings final : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ExecuteTree> {
public:
    // The behaviour tree asset, by its name in the trees table.
    std::string Tree;
    bool SetOwner = false;
    // Authored, but the state always reads the bot's id under "BotId".
    std::string OwnerIdKey;
};

class ShowSituationalOfferStateSettings final
    : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ShowSituationalOffer> {
public:
    TradeImplementation::Assets::OfferId OfferId;
    bool IsMotorcycle = false;
    bool IsShownOnHUD = true;
    bool IsShownOncePerSession = false;
    bool HasTimeCooldown = true;
    // Seconds.
    std::int32_t Cooldown = 86400;
};

class ShowMotorcycleOfferStateSettings final
    : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::ShowMotorcycleOffer> {};

class IncrementStatisticsStateSettings final
    : public FixedScenarioFsmStateBlueprint<EScenarioFsmState::IncrementStatistics> {
public:
    std::string Key;
};

// Holds once the brain's scenario has ended; _invert turns the answer round.
class ScenarioCompleteStateCondition final : public ScenarioFsmTransitionCondition {
public:
    explicit ScenarioCompleteStateCondition(bool invert = false) : _invert(invert) {}

    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

private:
    bool _invert;
};

// The readers of the eighteen scenario node kinds and of ScenarioCompleteStateCondition; an
// ExecuteActions node reads its actions through the given kinds.
void RegisterScenarioReaders(Fsm::FsmBlueprintReaders& readers, std::shared_ptr<const ScenarioActionReaders> actions);

} // namespace Ecs::Scenario
