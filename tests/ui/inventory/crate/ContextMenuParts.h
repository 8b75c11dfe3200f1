/*
 * The fakes answer the menu's questions from plain tables and write its requests down as text, so
 * a test fills the tables, drives the menu and compares the lists. Items are looked up by the text
 * of their item id, so two items of one kind share their answers. A request leaves the item and
 * the tables as they were: destroying an item through the facade only adds a line. The bundle at
 * the end holds the fakes beside the processors built on them, and its member order is the
 * construction order those processors need.
 */
#pragma once

// What the item context menu's model works with, as the crate screens' scene gives it: a facade
// whose answers each test sets per item, drawings and blueprints the test lists, the repair
// processor over the scene's items with kit rows and held kits, the bonus-set and parameter
// processors over empty tables, and an opener that writes down the windows asked for.

#include "../repair/RepairScene.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/use/IItemUseFacade.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/parameters/ItemsBonusSetProcessor.h"
#include "ui/inventory/parameters/ItemsParameterListProcessor.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace CrateScreens {

// The facade's answers for one item.
struct ItemAnswers {
    // Tests fill these with designated initializers, which C++ accepts only in declaration order,
    // so moving a field breaks the tests that name it out of turn.
    bool usable = false;
    bool equippable = false;
    bool equipped = false;
    bool dismantable = false;
    bool nonSeparable = false;
    bool repairable = false;
    bool destructible = false;
    bool splitable = false;
    bool petItem = false;
    bool petPresent = false;
};

class FakeUseFacade final : public Ecs::Storekeeper::IItemUseFacade {
public:
    bool IsUsable(const ItemsEntity& item) override { return Of(item).usable; }
    bool IsSplitable(const ItemsEntity& item) override { return Of(item).splitable; }
    bool IsDestructible(const ItemsEntity& item) override { return Of(item).destructible; }
    void OnUse(ItemsEntity& item) override { Note("use", item); }
    bool HasRecipe(const ItemsEntity&) override { return false; }
    void OpenRecipe(const ItemsEntity& item) override { Note("recipe", item); }
    void Split(ItemsEntity& item) override { Note("split", item); }
    void Destroy(ItemsEntity& item) override { Note("destroy", item); }
    bool IsEquippable(const ItemsEntity& item) override { return Of(item).equippable; }
    void Equip(ItemsEntity& item) override { Note("equip", item); }
    bool CanUnequip() override { return canUnequip; }
    void Unequip(ItemsEntity& item) override { Note("unequip", item); }
    bool IsDismantable(const ItemsEntity& item) override { return Of(item).dismantable; }
    bool NonSeparable(const ItemsEntity& item) override { return Of(item).nonSeparable; }
    bool IsRepairable(const ItemsEntity& item) override { return Of(item).repairable; }
    bool IsEquipped(const ItemsEntity& item) override { return Of(item).equipped; }
    // The first value says the item belongs to a pet, the second that the pet is here.
    std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity& item) override {
        return {Of(item).petItem, Of(item).petPresent};
    }
    void Dismantle(ItemsEntity& item) override { Note("dismantle", item); }

    // Back to no answers, a free cell and no calls.
    void Reset() {
        answers.clear();
        canUnequip = true;
        calls.clear();
    }

    // Keyed by the text of the item id, such as "Soup".
    std::map<std::string, ItemAnswers> answers;
    // One flag for the whole facade, not per item; false plays an inventory without a free cell.
    bool canUnequip = true;
    std::vector<std::string> calls;

private:
    ItemAnswers Of(const ItemsEntity& item) const {
        // An item nobody listed gets a default ItemAnswers, so every answer is false. Using find
        // keeps the lookup const and adds no entry.
        const auto found = answers.find(item.itemId().Id.Value());
        return found == answers.end() ? ItemAnswers{} : found->second;
    }
    void Note(const std::string& what, const ItemsEntity& item) {
        // Action and item id with a space between, so using a Soup gives "use Soup".
        calls.push_back(what + " " + item.itemId().Id.Value());
    }
};

class FakeDrawings final : public ::Blueprints::IDrawingsLearnProcessor {
public:
    bool IsDrawingLearned(const Zelk::Storekeeper::ItemId& drawing) const override {
        return learned.contains(drawing.Value());
    }
    // Only notes the request: the drawing is not added to learned, so it still counts as unlearned
    // afterwards.
    void LearnDrawing(ItemsEntity& drawing) override { calls.push_back("learn " + drawing.itemId().Id.Value()); }
    void ShowEraseDrawingPopup(ItemsEntity& drawing, std::function<void()> onErase) override {
        calls.push_back("erase popup " + drawing.itemId().Id.Value());
        // The callback is kept, not run, so a test can play the confirmation later. A second popup
        // replaces the first one's callback.
        confirm = std::move(onErase);
    }
    std::optional<Zelk::Storekeeper::ItemId> FindRequiredDrawing(const ::Blueprints::BlueprintId&) const override {
        return std::nullopt;
    }
    // No drawing stands in the way of a blueprint here, which leaves the level list to decide
    // about upgrades.
    bool IsDrawingNullOrLearnt(const ::Blueprints::BlueprintId&) const override { return true; }
    bool IsVisibleByDrawing(const ::Blueprints::BlueprintId&) const override { return true; }
    Ui::Drawings::OpenedItemData GetOpenedItemData(const Zelk::Storekeeper::ItemId&) const override { return {}; }

    std::set<std::string> learned;
    std::vector<std::string> calls;
    // Empty until an erase popup was asked for; calling it before that throws
    // std::bad_function_call.
    std::function<void()> confirm;
};

// Blueprints by the items of their levels, in level order.
class FakeBlueprints final : public ::Blueprints::IBlueprintDatabase {
public:
    const std::vector<::Blueprints::BlueprintRef>& All() const override { return all; }
    ::Blueprints::BlueprintRef Get(const Zelk::Storekeeper::ItemId& item) const override { return Find(item); }
    ::Blueprints::BlueprintRef Find(const Zelk::Storekeeper::ItemId& item) const override {
        // The first blueprint in the list wins when two make the same item. A level that makes
        // nothing is skipped before its first result is read.
        for (const auto& blueprint : all)
            for (const auto& level : blueprint->Levels)
                if (!level.Result.empty() && level.Result[0].Item == item) return blueprint;
        return nullptr;
    }
    ::Blueprints::BlueprintRef Get(const ::Blueprints::BlueprintId&) const override { return nullptr; }
    ::Blueprints::BlueprintRef Find(const ::Blueprints::BlueprintId&) const override { return nullptr; }

    // A blueprint whose levels make these items; a level listed as empty makes nothing.
    void Add(const std::vector<std::string>& levels) {
        auto blueprint = std::make_shared<::Blueprints::Blueprint>();
        for (const std::string& item : levels) {
            ::Blueprints::BlueprintEntry& entry = blueprint->Levels.emplace_back();
            // An empty name still takes up a level, so {"Axe.1", "", "Axe.3"} gives three levels
            // with Axe.3 in third place.
            if (!item.empty()) entry.Result.push_back({Zelk::Storekeeper::ItemId(item), 1, 1});
        }
        all.push_back(blueprint);
    }
    std::vector<::Blueprints::BlueprintRef> all;
};

class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

// Everything but the scene's own services (elements, opener of record, flipper, container); made and
// ended in ContextMenuParts.cpp, once for the screens and the tests that use it.
struct ContextMenuParts {
    explicit ContextMenuParts(Support::Items::EntityContainerWorld& world, UmpireContext& umpire);
    ~ContextMenuParts();
    // The processors are built from sibling members, so a member-wise copy could leave its
    // processors working on the first object's fakes.
    ContextMenuParts(const ContextMenuParts&) = delete;
    ContextMenuParts& operator=(const ContextMenuParts&) = delete;

    // Members are built from top to bottom and destroyed in reverse. The scene and held kits must
    // stay above repair, the texts, bonus-set data, buff factory and icons above bonusModel, and
    // the drawings above parameters.
    RepairTests::RepairScene repairScene;
    RepairTests::HeldKits held;
    Ecs::Storekeeper::RepairProcessor repair;
    FakeUseFacade facade;
    FakeDrawings drawings;
    FakeBlueprints blueprints;
    Support::Windows::RecordingWindowOpener opener;
    Testing::TextTable texts;
    Storekeeper::BonusSetData bonusSetData;
    Ecs::Umpire::BuffFactory buffFactory;
    NoIcons icons;
    Ecs::Storekeeper::BonusSetModel bonusModel;
    Ui::Styles::StyleConfig styles;
    // Needs bonusModel and styles above it, and the panel below needs this processor in turn.
    Ui::Inventory::ItemsBonusSetProcessor bonusProcessor{{bonusModel, styles}};
    Ui::Inventory::OrganizerBonusSetPanel bonusSet{{bonusProcessor}};
    Ui::Inventory::ItemsParameterListProcessor parameters;
    Ui::Repair::OrganizerContextMenuPresenter presenter;
};

} // namespace CrateScreens
