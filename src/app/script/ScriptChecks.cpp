#include "app/script/ScriptChecks.h"

#include "app/script/GameState.h"
#include "app/script/ScriptGame.h"

#include "economy/store/keys/IInventory.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Container.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <cmath>

namespace Ecs::Bootstrap::Script {

namespace {

CheckResult Pass() { return {true, {}}; }
CheckResult Saw(std::string what) { return {false, std::move(what)}; }
const char* NoLocation = "no location loaded";

} // namespace

CheckResult ScriptChecks::Evaluate(const Check& check) {
    switch (check.Kind) {
    case ECheck::Location:
        return Location(check);
    case ECheck::Item:
        return Item(check);
    case ECheck::Trade:
        return Trade(check);
    case ECheck::Quest:
        return Quest(check);
    case ECheck::Destination:
        return Destination(check);
    case ECheck::Element:
        return Element(check);
    case ECheck::CreatureDead:
        return CreatureDead(check);
    case ECheck::Experience:
    case ECheck::Level:
        return Progress(check);
    }
    return Saw("an unknown check");
}

CheckResult ScriptChecks::Location(const Check& check) {
    const std::string current = GameState::CurrentLocation(_game);
    if (current == check.Id) return Pass();
    return Saw(current.empty() ? std::string(NoLocation) : "location " + current);
}

CheckResult ScriptChecks::Item(const Check& check) {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Saw(NoLocation);
    const auto containers = GameState::PlayerContainers(*gameplay);
    if (containers.empty()) return Saw("no player's containers");
    std::int64_t count = 0;
    bool found = check.Container.empty();
    for (const GameState::Container& container : containers) {
        if (!check.Container.empty() && container.Type != check.Container) continue;
        found = true;
        for (const GameState::Cell& cell : container.Cells) {
            if (cell.Item == check.Id) count += cell.Quantity;
        }
    }
    if (!found) return Saw("the player has no " + check.Container + " container");
    if (count == check.Count) return Pass();
    return Saw(std::to_string(count) + " " + check.Id +
               (check.Container.empty() ? std::string(" in the player's containers") : " in " + check.Container));
}

CheckResult ScriptChecks::Trade(const Check& check) {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Saw("no project started");
    const std::int32_t count = project->Resolve<::Trade::IInventory>().Count(::Trade::TradeItemId(check.Id));
    if (count == check.Count) return Pass();
    return Saw(std::to_string(count) + " " + check.Id);
}

CheckResult ScriptChecks::Quest(const Check& check) {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Saw("no project started");
    const QuestEntity* quest = GameState::FindQuest(*project, check.Id);
    if (check.Flag.empty()) {
        if (quest == nullptr) return Pass();
        return Saw("quest " + check.Id + " " + GameState::QuestFlags(*quest));
    }
    if (quest == nullptr) return Saw("no quest " + check.Id);
    if (GameState::QuestFlag(*quest, check.Flag)) return Pass();
    const std::string flags = GameState::QuestFlags(*quest);
    return Saw("quest " + check.Id + (flags.empty() ? std::string(" with no flags") : " " + flags));
}

CheckResult ScriptChecks::Destination(const Check& check) {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Saw("no project started");
    const SharedEntity* player = project->Resolve<SharedContext>().playerEntity();
    if (player == nullptr || !player->hasDestinationAddress()) return Saw("no destination");
    const std::string location = player->destinationAddress().Location.Value();
    if (location == check.Id) return Pass();
    return Saw("destination " + location);
}

CheckResult ScriptChecks::Element(const Check& check) {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Saw(NoLocation);
    DuderoEntity* element = Duderos::DuderoContextExtensions::Find(gameplay->Resolve<DuderoContext>(), check.Id);
    if (element == nullptr) return Saw(GameState::NoElement(*gameplay, check.Id));
    if (element->isActive() == check.Active) return Pass();
    return Saw("element " + check.Id + (element->isActive() ? " active" : " inactive"));
}

CheckResult ScriptChecks::CreatureDead(const Check& check) {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Saw(NoLocation);
    int living = 0;
    int dead = 0;
    for (GameEntity* creature : gameplay->Resolve<GameContext>().GetEntities()) {
        if (!GameState::IsCreature(*creature, check.Id)) continue;
        (creature->isDead() ? dead : living) += 1;
    }
    if (living + dead > 0) _seenCreatures.emplace(check.Id);
    if (living == 0 && (dead > 0 || _seenCreatures.contains(check.Id))) return Pass();
    if (living == 0) return Saw("no creature " + check.Id);
    return Saw(std::to_string(living) + " " + check.Id + " alive");
}

CheckResult ScriptChecks::Progress(const Check& check) {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Saw(NoLocation);
    const auto progress = GameState::PlayerProgress(*gameplay);
    if (!progress) return Saw("no player's sheet");
    const bool level = check.Kind == ECheck::Level;
    const double value = level ? static_cast<double>(progress->Level) : progress->Experience;
    if (value == static_cast<double>(check.Count)) return Pass();
    return Saw((level ? "level " : "experience ") + GameState::Number(value));
}

} // namespace Ecs::Bootstrap::Script
