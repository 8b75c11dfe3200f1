#include "app/script/StateDigest.h"

#include "app/script/GameState.h"
#include "app/script/ScriptGame.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Container.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/EQuestCondition.h"

#include <algorithm>
#include <vector>

namespace Ecs::Bootstrap::Script {

namespace {

using GameState::Number;

std::string Cells(const std::vector<GameState::Cell>& cells) {
    std::string text;
    for (const GameState::Cell& cell : cells) {
        text += ' ';
        text += cell.Item.empty() ? std::string("_") : cell.Item + ":" + std::to_string(cell.Quantity);
    }
    return text;
}

// Each line sorted, so only what the state holds decides the order.
void Sorted(std::string& digest, std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) digest += line + '\n';
}

void Quests(std::string& digest, Platform::Di::Container& project) {
    QuestContext& quests = project.Resolve<Quests::QuestContextProvider>().Context();
    std::vector<std::string> lines;
    for (QuestEntity* quest : quests.GetEntities()) {
        if (!quest->hasQuestId() || quest->hasConditionOwner()) continue;
        const std::string& id = quest->questId().Value.Value();
        std::vector<std::string> conditions;
        for (QuestEntity* condition : quests.GetEntities()) {
            if (!condition->hasConditionOwner() || condition->conditionOwner().Quest.Value() != id) continue;
            std::string text = condition->hasCondition() ? Quests::ToString(condition->condition().Type) : "?";
            if (condition->hasKey()) text += " " + condition->key().Value;
            text += " " + (condition->hasValue() ? Number(condition->value().Value) : std::string("-"));
            text += "/" + (condition->hasDemand() ? Number(condition->demand().Value) : std::string("-"));
            conditions.push_back(std::move(text));
        }
        std::sort(conditions.begin(), conditions.end());
        std::string line = "digest quest " + id + ":";
        const std::string flags = GameState::QuestFlags(*quest, GameState::EFlags::Kept);
        line += flags.empty() ? std::string(" -") : " " + flags;
        for (const std::string& condition : conditions) line += "; " + condition;
        lines.push_back(std::move(line));
    }
    Sorted(digest, std::move(lines));
}

// The containers the player does not own: shelves, chests, stations' stores.
void LocationContainers(std::string& digest, Platform::Di::Container& gameplay) {
    const GameEntity* player = gameplay.Resolve<GameContext>().playerEntity();
    StructureContext& structures = gameplay.Resolve<StructureContext>();
    std::vector<std::string> lines;
    for (StorekeeperEntity* container : gameplay.Resolve<StorekeeperContext>().GetEntities()) {
        // Virtual containers are the game's scratch space, named after their instance.
        if (!container->hasContainerType() || container->isDestroyed() ||
            container->containerType().Value == Storekeeper::EContainerType::Virtual) {
            continue;
        }
        if (container->hasOwner() && player != nullptr && player->hasId() &&
            container->owner().Id == player->id().Value) {
            continue;
        }
        std::string owner = container->hasName() ? container->name().Value : std::string();
        if (owner.empty() && container->hasOwner()) {
            const StructureEntity* structure = GetEntityWithId(structures, container->owner().Id);
            if (structure != nullptr && structure->hasName()) owner = structure->name().Value;
        }
        // A container nobody named or owns, or named after its instance ("#12"), is the game's own.
        if (owner.empty() || owner.front() == '#') continue;
        std::vector<GameState::Cell> cells;
        for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*container)) {
            if (cell == nullptr || cell->IsEmpty()) {
                cells.push_back({});
            } else {
                cells.push_back({cell->Item().Target.Value(), cell->Quantity()});
            }
        }
        lines.push_back("digest stored " + owner + " " + Storekeeper::ToString(container->containerType().Value) + ":" +
                        Cells(cells));
    }
    for (StructureEntity* station : structures.GetEntities()) {
        if (!station->hasBlueprintQueue() || !station->hasName()) continue;
        std::string line = "digest station " + station->name().Value + ":";
        const auto& queue = station->blueprintQueue().Queue;
        if (queue == nullptr || queue->empty()) line += " idle";
        if (queue != nullptr) {
            for (const auto& element : *queue) {
                line += " " + element.Blueprint.Value() + (element.IsComplete ? "(done)" : "(crafting)");
            }
        }
        lines.push_back(std::move(line));
    }
    Sorted(digest, std::move(lines));
}

void Characters(std::string& digest, Platform::Di::Container& project) {
    std::vector<std::string> lines;
    for (NpcEntity* record : project.Resolve<Npc::NpcContextProvider>().Context().GetEntities()) {
        if (!record->hasNpcId()) continue;
        std::string line = "digest character " + record->npcId().Id.Value() + ":";
        if (record->hasWhereabouts()) {
            line += " at " + record->whereabouts().Name.Value() + " " + record->whereabouts().Point;
        }
        if (record->hasNpcState()) line += " state " + std::to_string(static_cast<int>(record->npcState().Value));
        if (record->hasSaveCharacter()) {
            line += " level " + std::to_string(record->saveCharacter().Level) + " experience " +
                    Number(record->saveCharacter().Experience);
        }
        if (record->hasInventory()) line += " items " + std::to_string(record->inventory().Items.size());
        lines.push_back(std::move(line));
    }
    Sorted(digest, std::move(lines));
}

} // namespace

std::string StateDigest(IScriptedGame& game) {
    std::string digest;
    Platform::Di::Container* project = game.Project();
    Platform::Di::Container* gameplay = game.Gameplay();
    const std::string location = GameState::CurrentLocation(game);
    digest += "digest location " + (location.empty() ? std::string("-") : location) + '\n';
    if (gameplay != nullptr) {
        for (const GameState::Container& container : GameState::PlayerContainers(*gameplay)) {
            digest += "digest player " + container.Type + ":" + Cells(container.Cells) + '\n';
        }
        if (const auto progress = GameState::PlayerProgress(*gameplay)) {
            digest += "digest level " + std::to_string(progress->Level) + " experience " +
                      Number(progress->Experience) + '\n';
        }
    }
    if (project != nullptr) {
        // The ids as last written (a change is written by the next frame), each with its count now.
        const ::Trade::IInventory& inventory = project->Resolve<::Trade::IInventory>();
        auto items = inventory.Items();
        std::sort(items.begin(), items.end(),
                  [](const auto& a, const auto& b) { return a.first.Value() < b.first.Value(); });
        std::string trade = "digest trade:";
        for (const auto& [id, written] : items) trade += " " + id.Value() + ":" + std::to_string(inventory.Count(id));
        digest += trade + '\n';
        Quests(digest, *project);
    }
    if (gameplay != nullptr) LocationContainers(digest, *gameplay);
    if (project != nullptr) Characters(digest, *project);
    return digest;
}

} // namespace Ecs::Bootstrap::Script
