#pragma once

#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorAction.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorLongAction.h"
#include "commands/keys/Plan/EActionType.h"
#include "core/strategies/OperateFlags.h"
#include "items/storekeeper/ConsumableParameter.h"
#include "items/storekeeper/Tools/EToolType.h"
#include "platform/di/Installer.h"
#include "platform/math/Vector3.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EActionIcon.h"
#include "world/structures/keys/EOwnerType.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Ecs::Structures {

// One action of a set, which the action entity copies.
struct ActionEntry {
    ::Plan::EActionType Type{};
    float Duration = 0.0f;
    float DurabilityPrice = 0.0f;
    std::vector<::Storekeeper::ConsumableParameter> Parameters; // spent
    std::vector<::Storekeeper::ConsumableParameter> Rewards;    // granted
    bool Log = false;
    bool Uninterruptible = false;
};

// The actions offered together under one id.
struct StructureAction {
    ActionId Id;
    std::vector<ActionEntry> Actions;
};

// How an action kind looks and what it needs; the operate bits of its target that must be set and
// that must not be.
template <typename TOperate>
struct AActionType {
    ::Plan::EActionType Id{};
    EActionIcon Icon = EActionIcon::None;
    ::Storekeeper::Tools::EToolType Tool{};
    // -1 for none.
    ::Ecs::Humans::Enums::EHumanAnimatorAction AnimationShort =
        static_cast<::Ecs::Humans::Enums::EHumanAnimatorAction>(-1);
    ::Ecs::Humans::Enums::EHumanAnimatorLongAction AnimationLong =
        static_cast<::Ecs::Humans::Enums::EHumanAnimatorLongAction>(-1);
    TOperate OperateAt{};
    TOperate OperateNotAt{};
};

using StructureActionType = AActionType<EStructureOperate>;
using GameActionType = AActionType<::Ecs::Games::EGameOperate>;

enum class EDistanceType : std::int32_t {
    Use2D = 0,
    Use3D = 1,
};

class ActionsSettings {
public:
    EDistanceType _distanceType = EDistanceType::Use2D;

    // The squared distance the action features compare: on the ground plane (x, z) for Use2D, in
    // space for Use3D.
    float SqrDistance(const Platform::Vector3& a, const Platform::Vector3& b) const;
};

// Every action set of structures and creatures and every action kind, as content
// ("structures/actions.json"). Bound whole in the project container: every scene reads the same.
class ActionsDatabase final : public Platform::Di::ASettingsInstaller<ActionsDatabase> {
public:
    static constexpr std::string_view FileName = "actions.json";

    std::vector<StructureAction> Actions;
    std::vector<StructureActionType> Types;
    std::vector<StructureAction> GameActions;
    std::vector<GameActionType> GameTypes;
    ActionsSettings Settings;

    // The set of that id: a creature's for Game, a structure's otherwise. A missing one throws.
    const StructureAction& GetAction(const ActionId& id, EOwnerType owner) const;
    const StructureAction& GetGameAction(const ActionId& id) const;
    const StructureActionType& GetActionType(::Plan::EActionType type) const;
    const GameActionType& GetGameActionType(::Plan::EActionType type) const;

    // {"Actions"?: [set], "Types"?: [type], "GameActions"?: [set], "GameTypes"?: [type],
    //  "ActionsSettings"?: {"DistanceType": "Use2D" | "Use3D"}}
    // set: {"Id", "Actions": [{"Type", "Duration"?, "DurabilityPrice"?, "Parameters"?: [parameter],
    //       "Rewards"?: [parameter], "Log"?, "Uninterruptible"?}]}, parameter: {"Type", "Amount"}
    // type: {"Id": action kind, "Icon"?, "Tool"?, "AnimationShort"?, "AnimationLong"? (numbers, -1
    //       for none), "OperateAt"?: [bit names], "OperateNotAt"?: [bit names]}
    // A type of a kind whose work opens with the short animation (Dialogue, Quest, Task, Heal, Pet,
    // IncidentInProgress) must give "AnimationShort"; a row without it is refused with its place.
    static std::shared_ptr<ActionsDatabase> Load(const std::filesystem::path& file);
    static std::shared_ptr<ActionsDatabase> Parse(std::string_view text, const std::string& fileName);
    static std::shared_ptr<ActionsDatabase> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ecs::Structures
