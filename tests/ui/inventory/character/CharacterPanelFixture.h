/*
 * Holds the shared world of the character panel tests: fakes that answer from public containers,
 * and a struct that owns them with the contexts, the style and the panels under test. A test
 * changes a fake's data directly, such as counts, missing or styles, and then refreshes a panel,
 * which reads the data through the fake's interface. The struct's members depend on one another,
 * so their order of declaration is part of the wiring.
 */
#pragma once

// Hand-wired: the character panel's parts over a headless engine, the item layer in miniature and
// an Umpire player, with small fakes for the inventory, icons, texts and set styles.

#include "character/Character.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/SetStyles.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "services/localization/ILocalization.h"
#include "support/engine/HeadlessEngine.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/inventory/character/CharacterPanel.h"
#include "ui/inventory/character/CharacterPanelView.h"

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace CharacterPanelTests {

// Counts what the test says the player carries; 0 of anything else.
class CountedInventory final : public Ecs::Storekeeper::IPlayerInventory {
public:
    // Add and Remove leave counts untouched; a test that wants the player to carry something
    // writes the map itself.
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return {}; }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override {
        // Looks the item up without inserting, so asking for an unknown item adds no entry to the
        // map a test has set up.
        const auto found = counts.find(item.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override {
        return Zelk::Storekeeper::ItemInstanceId::None();
    }

    std::map<std::string, std::int32_t> counts;
};

// A picture for every name but those the test leaves out.
class SomeIcons final : public ::Ui::IIconDatabase {
public:
    ::Ui::IconSprite Find(const Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    ::Ui::IconSprite Find(const Trade::TradeItemId& id) const override { return Find(id.Value()); }
    ::Ui::IconSprite Find(const std::string& name) const override {
        // A name in missing gives a null sprite, and Has answers from the same set, so the two
        // agree. The overloads taking ids pass the id's text on to this one.
        return missing.count(name) != 0 ? nullptr : all.Find(name);
    }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return Has(id.Value()); }
    bool Has(const Trade::TradeItemId& id) const override { return Has(id.Value()); }
    bool Has(const std::string& name) const override { return missing.count(name) == 0; }

    Support::Ui::SpriteOnAskIcons all;
    // Filled by a test before the refresh that should find no picture.
    std::set<std::string> missing;
};

// The key as the text.
class KeyTexts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
    }
    // Drops the first argument and answers with the key alone.
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
};

// Turns no effect into a buff: Create gives null and Carries says false, so the bonus-set model
// works without buffs.
class NoBuffs final : public Ecs::Umpire::IBuffFactory {
public:
    std::shared_ptr<Ecs::Umpire::IBuff> Create(const Ecs::Umpire::IEffect&) const override { return nullptr; }
    bool Carries(::Storekeeper::EConsumableParameter) const override { return false; }
};

class ListedStyles final : public Ecs::Storekeeper::ISetStyles {
public:
    // The span points into the vector below, so it stops being valid when a style is added beyond
    // the capacity; ask again after a change and don't keep it.
    std::span<const Ecs::Storekeeper::SetStyle> SetStyles() const override { return styles; }
    std::vector<Ecs::Storekeeper::SetStyle> styles;
};

// Members are built from top to bottom and destroyed from bottom to top. A member that uses
// another has to stay below it.
struct CharacterPanelWorld {
    CharacterPanelWorld();
    ~CharacterPanelWorld();

    // The player's Umpire entity with a sheet, a base sheet and a buffed sheet.
    UmpireEntity& Player();
    // A bonus-set tier of the player's list.
    void AddTier(const std::string& id, std::int32_t required, std::int32_t worn);
    // An Items entity of a ranged weapon that takes the ammunition.
    ItemsEntity& Gun(const std::string& ammo, std::int32_t inClip);

    // Comes first because the scheduler and the tweens just below take its time when they are
    // constructed.
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Tween::TweenManager tweens{engine.time};
    Support::Items::EntityContainerWorld world;
    GameContext game;
    UmpireContext umpire;
    CountedInventory inventory;
    SomeIcons icons;
    KeyTexts texts;
    NoBuffs buffs;
    ListedStyles setStyles;
    // An empty table behind a valid pointer. The tiers come from AddTier, which puts them straight
    // into the player's list.
    Storekeeper::BonusSetData bonusSets{
        std::make_shared<const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>>>()};
    Ui::Styles::StyleConfig style;
    // This and the two panels are made in the constructor body, after the indices and the colours
    // are set. The bonus panel takes the model, so the model is declared above it and outlives it.
    std::unique_ptr<Ecs::Storekeeper::BonusSetModel> model;
    std::unique_ptr<Ui::Organizers::CharacterAmmoPanel> ammo;
    std::unique_ptr<Ui::Organizers::CharacterBonusSetPanel> bonus;
    // Created by the engine's host and not deleted here; the view below is a behaviour on this
    // object.
    Platform::Engine::SceneObject* panelObject = nullptr;
    Ui::Organizers::CharacterPanelView* view = nullptr;
    // Null until Player is first called, so reach the entity through that method.
    UmpireEntity* player = nullptr;
};

} // namespace CharacterPanelTests
