#pragma once

#include "progression/quests/keys/QuestId.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "world/stations/keys/Ingredient.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Dialogs {

// Asks the dialogue window to show items: a quest's rewards, or a list of items, as rewards or
// against what the player holds.
struct ItemsSignal {
    // The quest's rewards are shown; Items is none.
    ItemsSignal(Ecs::Quests::QuestId quest, std::string key, bool showInventoryCount, Ui::Styles::ETextType color)
        : Quest(std::move(quest)), Key(std::move(key)), ShowInventoryCount(showInventoryCount), Color(color) {}
    // The items are shown; Quest is none.
    ItemsSignal(std::vector<Blueprints::Ingredient> items, std::string key, bool showInventoryCount,
                Ui::Styles::ETextType color)
        : Items(std::move(items)), Key(std::move(key)), ShowInventoryCount(showInventoryCount), Color(color) {}

    std::optional<Ecs::Quests::QuestId> Quest;
    std::optional<std::vector<Blueprints::Ingredient>> Items;
    // The label above the items; empty hides it.
    std::string Key;
    // True shows each item's required quantity against the player's count.
    bool ShowInventoryCount = false;
    Ui::Styles::ETextType Color{};
};

// Where the dialogue window's skip button jumps to from now on.
struct SetSkipDialogueSignal {
    std::string Dialogue;
    std::string Node;
};

// Shows or hides the dialogue window's skip button.
struct SetActiveSkipSignal {
    bool IsActive = false;
};

} // namespace Dialogs
