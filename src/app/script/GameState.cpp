#include "app/script/GameState.h"

#include "app/script/Script.h"
#include "app/script/ScriptGame.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Container.h"
#include "progression/quests/QuestContextProvider.h"

#include <cmath>
#include <cstdio>

namespace Ecs::Bootstrap::Script::GameState {

namespace {

using Storekeeper::EContainerType;

// What the player carries and wears, in the order the digest lists them. Not the compound, which
// joins the pockets' and the backpack's very cells: they would count twice.
constexpr EContainerType PlayerContainerTypes[] = {
    EContainerType::Pockets,      EContainerType::Backpack, EContainerType::Cloth, EContainerType::MeleeWeapon,
    EContainerType::RangedWeapon, EContainerType::Belt,     EContainerType::Spine, EContainerType::Fists,
};

} // namespace

std::string CurrentLocation(IScriptedGame& game) {
    Platform::Di::Container* project = game.Project();
    if (project == nullptr) return {};
    SceneEntity* current = project->Resolve<SceneContext>().currentEntity();
    if (current == nullptr || !current->hasLocation()) return {};
    return current->location().Name.Value();
}

std::vector<Container> PlayerContainers(Platform::Di::Container& gameplay) {
    std::vector<Container> containers;
    GameEntity* player = gameplay.Resolve<GameContext>().playerEntity();
    if (player == nullptr || !player->hasId()) return containers;
    StorekeeperContext& storekeeper = gameplay.Resolve<StorekeeperContext>();
    for (const EContainerType type : PlayerContainerTypes) {
        StorekeeperEntity* entity =
            Storekeeper::StorekeeperContextExtension::FindContainer(storekeeper, player->id().Value, type);
        if (entity == nullptr) continue;
        Container container{Storekeeper::ToString(type), {}};
        for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*entity)) {
            if (cell == nullptr || cell->IsEmpty()) {
                container.Cells.push_back({});
            } else {
                container.Cells.push_back({cell->Item().Target.Value(), cell->Quantity()});
            }
        }
        containers.push_back(std::move(container));
    }
    return containers;
}

std::optional<Progress> PlayerProgress(Platform::Di::Container& gameplay) {
    const UmpireEntity* body = gameplay.Resolve<UmpireContext>().playerEntity();
    if (body == nullptr || !body->hasCharacter() || body->character().Reference == nullptr) return std::nullopt;
    Progress progress;
    progress.Level = body->character().Reference->Level;
    progress.Experience = body->hasExperience() ? body->experience().Value : 0.0;
    return progress;
}

QuestEntity* FindQuest(Platform::Di::Container& project, std::string_view id) {
    QuestContext& quests = project.Resolve<Quests::QuestContextProvider>().Context();
    for (QuestEntity* quest : quests.GetEntities()) {
        if (quest->hasQuestId() && !quest->hasConditionOwner() && quest->questId().Value.Value() == id) return quest;
    }
    return nullptr;
}

bool QuestFlag(const QuestEntity& quest, std::string_view flag) {
    if (flag == "Active") return quest.isActive();
    if (flag == "Tracked") return quest.isTracked();
    if (flag == "OnScreen") return quest.isOnScreen();
    if (flag == "ReadyToComplete") return quest.isReadyToComplete();
    if (flag == "Complete") return quest.isComplete();
    if (flag == "Fail") return quest.isFail();
    if (flag == "New") return quest.isNew();
    if (flag == "Rewarded") return quest.isRewarded();
    if (flag == "Hidden") return quest.isHidden();
    if (flag == "Viewed") return quest.isViewed();
    if (flag == "Delayed") return quest.isDelayed();
    if (flag == "BaseStep") return quest.isBaseStep();
    return false;
}

std::string QuestFlags(const QuestEntity& quest, EFlags which) {
    std::string flags;
    for (const std::string_view flag : Script::QuestFlags) {
        if (which == EFlags::Kept && (flag == "OnScreen" || flag == "New")) continue;
        if (QuestFlag(quest, flag)) flags += (flags.empty() ? "" : " ") + std::string(flag);
    }
    return flags;
}

bool IsCreature(const GameEntity& creature, std::string_view id) {
    if (creature.isPlayer()) return false;
    if (creature.hasNpc() && creature.npc().Id.Value() == id) return true;
    return creature.hasName() && creature.name().Value == id;
}

std::string NoElement(Platform::Di::Container& gameplay, std::string_view name) {
    std::string failure = "no element " + std::string(name);
    DuderoContext& elements = gameplay.Resolve<DuderoContext>();
    std::string parent(name);
    for (;;) {
        const std::size_t dot = parent.rfind('.');
        if (dot == std::string::npos) return failure;
        parent.resize(dot);
        if (GetEntityWithName(elements, parent) != nullptr) break;
    }
    std::string children;
    for (DuderoEntity* element : elements.GetEntities()) {
        if (!element->hasName()) continue;
        const std::string& full = element->name().Value;
        if (full.size() <= parent.size() + 1 || !full.starts_with(parent) || full[parent.size()] != '.') continue;
        const std::string_view last = std::string_view(full).substr(parent.size() + 1);
        if (last.find('.') != std::string_view::npos) continue;
        children += children.empty() ? "" : ", ";
        children += last;
    }
    return failure + "; under " + parent + ": " + (children.empty() ? "nothing" : children);
}

std::string Number(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    // Shortest text that reads back the same.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

} // namespace Ecs::Bootstrap::Script::GameState
