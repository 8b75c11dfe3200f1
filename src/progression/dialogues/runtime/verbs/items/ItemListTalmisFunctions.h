#pragma once

// The verbs that show lists of items in the dialogue window: rewards, or required items against
// what the player holds. They change no inventory; the window's item drawers show what they ask.

#include "platform/di/Injection.h"
#include "platform/di/SignalBus.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"
#include "progression/dialogues/runtime/verbs/items/ItemTalmisFunctions.h"
#include "progression/quests/QuestsDatabase.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "world/stations/keys/Ingredient.h"

#include <string>
#include <string_view>
#include <vector>

namespace Dialogs {

// What AItemsTalmisFunction keeps.
struct AItemsTalmisFunctionNeeds {
    Platform::Di::SignalBus& _bus;
};

// "Items" (item, quantity, ...): the pairs as rewards; an odd count shows nothing. Also the base of
// the quest lists, which set their own key.
class AItemsTalmisFunction : public ATalmisFunction, private Platform::Di::Keeps<AItemsTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit AItemsTalmisFunction(const AItemsTalmisFunctionNeeds& needs)
        : AItemsTalmisFunction(Platform::Di::byHand, "Items", needs, std::string()) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

    const std::string& Key() const { return _key; }

protected:
    AItemsTalmisFunction(Platform::Di::ByHand, std::string name, const AItemsTalmisFunctionNeeds& needs,
                         std::string key);

    Orvantis::Languages::Talmis::Value InnerExecute(std::vector<Blueprints::Ingredient> items,
                                                    Ui::Styles::ETextType color);
    // The quest's rewards; a quest the table lacks is refused.
    std::vector<Blueprints::Ingredient> Rewards(const Ecs::Quests::QuestsDatabase& quests,
                                                const std::string& quest) const;

    std::string _key;
};

// What ShowQuestRequiredTalmisFunction keeps.
struct ShowQuestRequiredTalmisFunctionNeeds {
    const Ecs::Quests::QuestsDatabase& _quests;
};

// "ShowQuestRequired" (quest): the quest's rewards under the required label.
class ShowQuestRequiredTalmisFunction final : public AItemsTalmisFunction,
                                              private Platform::Di::Keeps<ShowQuestRequiredTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    ShowQuestRequiredTalmisFunction(const ShowQuestRequiredTalmisFunctionNeeds& needs, Platform::Di::SignalBus& bus)
        : AItemsTalmisFunction(Platform::Di::byHand, "ShowQuestRequired", {bus}, "Ui.Share.Required"),
          Keeps<ShowQuestRequiredTalmisFunctionNeeds>(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;
};

// What ShowQuestRewardTalmisFunction keeps.
struct ShowQuestRewardTalmisFunctionNeeds {
    const Ecs::Quests::QuestsDatabase& _quests;
};

// "ShowQuestReward" (quest, colour word, key): the quest's rewards under the given label.
class ShowQuestRewardTalmisFunction final : public AItemsTalmisFunction,
                                            private Platform::Di::Keeps<ShowQuestRewardTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    ShowQuestRewardTalmisFunction(const ShowQuestRewardTalmisFunctionNeeds& needs, Platform::Di::SignalBus& bus)
        : AItemsTalmisFunction(Platform::Di::byHand, "ShowQuestReward", {bus}, "Ui.Share.Reward"),
          Keeps<ShowQuestRewardTalmisFunctionNeeds>(needs) {}

    // "Gray" alone is grey, exactly so; every other word is orange.
    static Ui::Styles::ETextType GetColor(std::string_view word);

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;
};

// What AItemsFromInventoryTalmisFunction keeps.
struct AItemsFromInventoryTalmisFunctionNeeds {
    Platform::Di::SignalBus& _bus;
};

// "ItemsFromInventory" (quest) the quest's rewards; (item, quantity, ...) the pairs against the
// player's counts. Also the base of "RequiredFromInventory".
class AItemsFromInventoryTalmisFunction : public ATalmisFunction,
                                          private Platform::Di::Keeps<AItemsFromInventoryTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit AItemsFromInventoryTalmisFunction(const AItemsFromInventoryTalmisFunctionNeeds& needs)
        : AItemsFromInventoryTalmisFunction(Platform::Di::byHand, "ItemsFromInventory", needs, std::string()) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

    const std::string& Key() const { return _key; }

protected:
    AItemsFromInventoryTalmisFunction(Platform::Di::ByHand, std::string name,
                                      const AItemsFromInventoryTalmisFunctionNeeds& needs, std::string key);

private:
    std::string _key;
};

// "RequiredFromInventory": as "ItemsFromInventory" under the required label.
class RequiredFromInventoryTalmisFunction final : public AItemsFromInventoryTalmisFunction {
public:
    using Injection = ItemVerbInterfaces;

    explicit RequiredFromInventoryTalmisFunction(Platform::Di::SignalBus& bus)
        : AItemsFromInventoryTalmisFunction(Platform::Di::byHand, "RequiredFromInventory", {bus}, "Ui.Share.Required") {
    }
};

// What RequireByBlueprintTalmisFunction keeps.
struct RequireByBlueprintTalmisFunctionNeeds {
    Platform::Di::SignalBus& _bus;
    const Stations::IStationsDatabase& _stations;
    const Blueprints::IBlueprintDatabase& _blueprints;
};

// "RequiredByBlueprint" (blueprint): the first level's ingredients against the player's counts.
class RequireByBlueprintTalmisFunction final : public ATalmisFunction,
                                               private Platform::Di::Keeps<RequireByBlueprintTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit RequireByBlueprintTalmisFunction(const RequireByBlueprintTalmisFunctionNeeds& needs);

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

    const std::string& Key() const { return _key; }

private:
    BlueprintArguments _blueprint;
    std::string _key = "Ui.Share.Required";
};

} // namespace Dialogs
