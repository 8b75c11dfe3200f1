// The player's status feed: which changes reach the HUD's listeners, in what order, and what the
// HUD's listeners write into the presenters.

#include "HudScene.h"

#include "character/Character.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/durability/WearServices.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/feed/PlayerStatusFeed.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Ui::Hud::RefreshUmpirePlayerSystem;

// Writes every call, in the order they came.
struct RecordingListener final : Ui::Hud::IExperienceListener, Ui::Hud::IHealthListener, Ui::Hud::IStatusListener {
    // Experience and status calls go into the same vector as this one, so a test can compare the
    // order across the three interfaces and not just within one of them.
    void OnLevel(std::int32_t level) override { calls.push_back("Level " + std::to_string(level)); }
    void OnExperience(float value) override { calls.push_back("Experience " + std::to_string(value)); }
    // std::to_string prints a float with six decimals, so a value that has no exact float form
    // shows its rounding: 37.2f is written as 37.200001, while 99.5f stays 99.500000.
    void OnHealth(float value, float maximum) override {
        calls.push_back("Health " + std::to_string(value) + " of " + std::to_string(maximum));
    }
    void OnStatus(UmpireEntity& player) override {
        // The creation index stands for the entity in the text, so a test can build the expected
        // string from the player it made.
        calls.push_back("Status #" + std::to_string(player.creationIndex()));
    }
    std::vector<std::string> calls;
};

// The listeners are wired unevenly on purpose: `first` is in the experience, health and status
// lists, `second` only in the first two. A status call that reached `second` would therefore show
// up as an extra entry.
class PlayerStatusFeed : public ::testing::Test {
protected:
    HudTests::HudScene hud;
    // The members depend on the order they are declared in: this reference needs `hud`, and
    // `system` below needs the two listeners and this context.
    UmpireContext& umpire = hud.contexts.umpire();
    RecordingListener first;
    RecordingListener second;
    // The inner lists are the experience, health and status listeners, in that order. The system
    // reports nothing by itself; a test has to call Execute after it changes a component.
    RefreshUmpirePlayerSystem system{{{&first, &second}, {&first, &second}, {&first}}, umpire};
};

// The feed doesn't send the changed value alone. Any watched change makes it read the player again
// and repeat the whole set in a fixed order, so a listener may be called with values it already
// has.
TEST_F(PlayerStatusFeed, AThirstChangeAloneResendsExperienceLevelHealthAndStatus) {
    // The argument is the sheet's health maximum, which comes back as the "of 99.5" part. The
    // level of 3 isn't set here; it comes with the player the scene makes.
    UmpireEntity& player = hud.Player(99.5f);
    player.AddExperience(12.0f);
    player.AddHealth(37.2f);
    player.AddThirst(50.0f);
    // This run uses up the changes made by the Add calls. Without it and the two clears, the
    // expected lists would also hold the first report.
    system.Execute();
    first.calls.clear();
    second.calls.clear();

    player.ReplaceThirst(40.0f);
    system.Execute();
    const std::string status = "Status #" + std::to_string(player.creationIndex());
    // Each listener list is finished before the next one starts: experience and level first, then
    // health, then status.
    EXPECT_EQ(first.calls,
              (std::vector<std::string>{"Experience 12.000000", "Level 3", "Health 37.200001 of 99.500000", status}));
    // The same calls without the status line, since `second` was left out of the third list.
    EXPECT_EQ(second.calls,
              (std::vector<std::string>{"Experience 12.000000", "Level 3", "Health 37.200001 of 99.500000"}));
}

// Guards the set of components the system watches. If one is dropped from it, its row gets no
// calls, and the trace names the row that failed.
TEST_F(PlayerStatusFeed, EachOfTheEightComponentsTriggersIt) {
    UmpireEntity& player = hud.Player();
    // The values are added before the loop so that a row changes one component of a player who
    // already has everything, and the count can't come from a component being added.
    player.AddExperience(0.0f);
    player.AddHealth(0.0f);
    player.AddThirst(0.0f);
    player.AddHunger(0.0f);
    player.AddPsyche(0.0f);
    player.AddStamina(0.0f);
    player.AddImmunity(0.0f);
    // Drains the seven additions and the new player, so the first row starts with nothing pending.
    system.Execute();
    using Set = void (*)(UmpireEntity&);
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // `Set`. The Character row puts back the reference it already had, so the replacement itself
    // is the trigger and the value doesn't need to differ.
    const std::vector<std::pair<const char*, Set>> changes{
        {"Character", [](UmpireEntity& e) { e.ReplaceCharacter(e.character().Reference); }},
        {"Experience", [](UmpireEntity& e) { e.ReplaceExperience(1.0f); }},
        {"Health", [](UmpireEntity& e) { e.ReplaceHealth(1.0f); }},
        {"Thirst", [](UmpireEntity& e) { e.ReplaceThirst(1.0f); }},
        {"Hunger", [](UmpireEntity& e) { e.ReplaceHunger(1.0f); }},
        {"Psyche", [](UmpireEntity& e) { e.ReplacePsyche(1.0f); }},
        {"Stamina", [](UmpireEntity& e) { e.ReplaceStamina(1.0f); }},
        {"Immunity", [](UmpireEntity& e) { e.ReplaceImmunity(1.0f); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        first.calls.clear();
        change(player);
        system.Execute();
        // Four is one full report to `first`: experience, level, health and status. Eight would
        // mean that the player was reported twice in a run.
        EXPECT_EQ(first.calls.size(), 4u);
    }
}

// Two entities each miss one requirement: the first has a character and health but isn't the
// player, the second is the player and has health but no character. Neither may cause a call.
TEST_F(PlayerStatusFeed, CreaturesNeverReachTheHud) {
    UmpireEntity* creature = umpire.CreateEntity();
    creature->AddCharacter(std::make_shared<Ecs::Umpire::Character>());
    creature->AddHealth(10.0f);
    // A player without a sheet yet is not sent either.
    UmpireEntity* player = umpire.CreateEntity();
    player->isPlayer(true);
    player->AddHealth(5.0f);
    system.Execute();
    EXPECT_TRUE(first.calls.empty());
}

// The two numbers are rounded up for display, but the share is taken from the raw values: 37.2 of
// 99.5 shows as 38 of 100, while the bar gets about 0.374 and not 0.38.
TEST_F(PlayerStatusFeed, HealthShowsRoundedUpNumbersAndTheUnroundedShare) {
    Ui::Hud::HealthBarPresenter presenter;
    Ui::Hud::HealthBarListener listener(presenter);
    std::vector<std::string> order;
    // With false as the last argument the subscriber isn't called for the value already held, so
    // `order` has only what OnHealth causes.
    presenter.HealthMaximum.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(order, [&](const float&) { order.push_back("Maximum"); }), false);
    presenter.HealthValue.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(order, [&](const float&) { order.push_back("Value"); }), false);
    presenter.HealthProgress.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(order, [&](const float&) { order.push_back("Progress"); }), false);

    listener.OnHealth(37.2f, 99.5f);
    // The maximum is written before the value and the share last, so a subscriber to the share
    // already finds both new numbers in the presenter.
    EXPECT_EQ(order, (std::vector<std::string>{"Maximum", "Value", "Progress"}));
    EXPECT_EQ(presenter.HealthMaximum.Value(), 100.0f);
    EXPECT_EQ(presenter.HealthValue.Value(), 38.0f);
    // An exact comparison works because the expected share is the same float division of the same
    // two inputs.
    EXPECT_EQ(presenter.HealthProgress.Value(), 37.2f / 99.5f);

    // Above the maximum the share is not clamped.
    listener.OnHealth(150.0f, 100.0f);
    EXPECT_EQ(presenter.HealthProgress.Value(), 1.5f);
}

// 20 divided by 0 would be infinity and 20 divided by -5 would be -4, and either would go straight
// into a bar's fill. Both listeners write 0 for such a maximum.
TEST_F(PlayerStatusFeed, AMaximumOfZeroOrLessGivesNoShareRatherThanNaNOrInfinity) {
    Ui::Hud::HealthBarPresenter health;
    Ui::Hud::HealthBarListener healthListener(health);
    Ui::Hud::ExperiencePanelPresenter experience;
    // OnExperience gets only the value, so this listener looks up the maximum on the player's
    // sheet through the umpire context. The health listener is handed its maximum with the call.
    Ui::Hud::ExperiencePanelListener experienceListener(experience, umpire);
    UmpireEntity& player = hud.Player(0.0f, 0.0f);
    for (float maximum : {0.0f, -5.0f}) {
        SCOPED_TRACE(maximum);
        // The sheet is changed in place, without a Replace call. The listener still sees it
        // because it reads the maximum when it is called and keeps no copy.
        player.character().Reference->ExperienceMaximum = maximum;
        healthListener.OnHealth(20.0f, maximum);
        experienceListener.OnExperience(20.0f);
        EXPECT_EQ(health.HealthProgress.Value(), 0.0f);
        EXPECT_EQ(experience.ExperienceProgress.Value(), 0.0f);
    }
    // A usable maximum brings the share back, 20 / 80 = 0.25, so the zeros above came from the
    // guard and not from a listener that never writes.
    player.character().Reference->ExperienceMaximum = 80.0f;
    experienceListener.OnExperience(20.0f);
    EXPECT_EQ(experience.ExperienceProgress.Value(), 0.25f);
}

TEST_F(PlayerStatusFeed, TheExperienceListenerSetsTheLevelAndPassesTheLevelUpOn) {
    Ui::Hud::ExperiencePanelPresenter experience;
    Ui::Hud::ExperiencePanelListener listener(experience, umpire);
    std::vector<std::int32_t> levelUps;
    experience.OnLevelUp.Subscribe(Dudero::Delegate<void(const std::int32_t&)>::Of(
        levelUps, [&](const std::int32_t& level) { levelUps.push_back(level); }));
    listener.OnLevel(4);
    listener.OnLevelUp(5);
    // OnLevelUp(5) only raises the event. The shown level stays at 4, the last value OnLevel gave,
    // until OnLevel is called again.
    EXPECT_EQ(experience.Level.Value(), 4);
    EXPECT_EQ(levelUps, (std::vector<std::int32_t>{5}));
}

// The equipment listener over a player who wears one item in a cloth container and carries another
// in the backpack.
class EquipmentChanges : public ::testing::Test {
protected:
    EquipmentChanges() {
        contexts.shared().SetCharacterNames({});
        GameEntity* player = contexts.game().CreateEntity();
        player->isPlayer(true);
        // Owner ids tie the containers to the character: 7 is the player, and the containers made
        // with owner 7 are his.
        player->AddId(InstanceId(7));
        worn = Item(1, Container(10, Ecs::Storekeeper::EContainerType::Cloth, 7));
        carried = Item(2, Container(11, Ecs::Storekeeper::EContainerType::Backpack, 7));
        // Has the right container type but owner 8, so it fails the equipped check on the owner
        // alone.
        othersCloth = Item(3, Container(12, Ecs::Storekeeper::EContainerType::Cloth, 8));
        // The three subscriptions write into one vector, which makes the order between the two
        // presenters visible.
        equipment.OnRefresh.Subscribe(Dudero::Delegate<void(ItemsEntity* const&)>::Of(
            calls, [this](ItemsEntity* const& item) { calls.push_back("Equipment " + Name(item)); }));
        equipment.Equipped.Subscribe(
            Dudero::Delegate<void(const Slots&)>::Of(calls, [this](const Slots&) { calls.push_back("Equipped"); }),
            false);
        quickUse.OnRefresh.Subscribe(Dudero::Delegate<void()>::Of(calls, [this] { calls.push_back("QuickUse"); }));
    }

    using Slots = Ui::Hud::EquipmentsStatusPanelPresenter::EquippedSlots;

    // Makes a container entity with an id, a type and an owner, and returns the id so the call can
    // be nested inside Item.
    Zelk::Storekeeper::ContainerId Container(std::int32_t id, Ecs::Storekeeper::EContainerType type,
                                             std::int32_t owner) {
        StorekeeperEntity* container = contexts.storekeeper().CreateEntity();
        container->AddContainer(Zelk::Storekeeper::ContainerId(id));
        container->AddContainerType(type);
        container->AddOwner(InstanceId(owner));
        return Zelk::Storekeeper::ContainerId(id);
    }
    // The items share the item id "Item" and differ in the instance number, so a lookup has to go
    // by instance and not by kind.
    ItemsEntity* Item(std::int32_t id, Zelk::Storekeeper::ContainerId container) {
        ItemsEntity* item = contexts.items().CreateEntity();
        item->AddItemInstanceId(id, Zelk::Storekeeper::ItemId("Item"));
        item->AddContainerId(container);
        return item;
    }
    std::string Name(const ItemsEntity* item) const {
        return item == worn ? "worn" : item == carried ? "carried" : "other";
    }

    ::Contexts contexts;
    // `provider` has to be declared before `listener`, which is built with it. The constructor
    // body runs after all these members exist, so it can subscribe to the presenters and use the
    // contexts freely.
    Trade::EquipmentProvider provider{contexts.storekeeper(), contexts.items(), contexts.game()};
    Ui::Hud::EquipmentsStatusPanelPresenter equipment;
    Ui::Hud::QuickUsePanelPresenter quickUse;
    Ui::Hud::EquipmentStatusPanelListener listener{equipment, quickUse, contexts.game(), provider};
    std::vector<std::string> calls;
    ItemsEntity* worn = nullptr;
    ItemsEntity* carried = nullptr;
    ItemsEntity* othersCloth = nullptr;
};

// `carried` has the right owner but a backpack container, and `othersCloth` a cloth container but
// another owner. Being equipped takes both, so neither touches the figure.
TEST_F(EquipmentChanges, AnUnequippedItemRefreshesOnlyTheQuickUseButton) {
    listener.OnChange(*carried);
    listener.OnChange(*othersCloth);
    EXPECT_EQ(calls, (std::vector<std::string>{"QuickUse", "QuickUse"}));
}

// The quick-use refresh comes first and doesn't depend on the item being equipped. The figure then
// gets the item's own refresh, followed by the new set of slots.
TEST_F(EquipmentChanges, AnEquippedItemRefreshesTheQuickUseButtonThenTheEquipmentFigure) {
    listener.OnChange(*worn);
    EXPECT_EQ(calls, (std::vector<std::string>{"QuickUse", "Equipment worn", "Equipped"}));
}

TEST_F(EquipmentChanges, WithoutAPlayerNothingHappens) {
    // Only the flag is taken away. The entity, its id and the worn item's container stay, so the
    // silence comes from the missing player and not from a failed lookup.
    contexts.game().playerEntity()->isPlayer(false);
    listener.OnChange(*worn);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EquipmentChanges, TheProviderKnowsOnlyItemsInTheCharactersEquipmentContainers) {
    using Ecs::Storekeeper::EContainerType;
    struct Row {
        EContainerType type;
        bool equipped;
    };
    // Starts above the fixture's ids (items 1 to 3, containers 10 to 12). A row uses one number
    // for both its container and its item, so the seven rows take 100 to 106.
    std::int32_t next = 100;
    for (const Row& row :
         {Row{EContainerType::Belt, true}, Row{EContainerType::Cloth, true}, Row{EContainerType::MeleeWeapon, true},
          Row{EContainerType::RangedWeapon, true}, Row{EContainerType::Spine, false}, Row{EContainerType::Fists, false},
          Row{EContainerType::Pockets, false}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        ItemsEntity* item = Item(next, Container(next, row.type, 7));
        EXPECT_EQ(provider.IsEquipped(InstanceId(7), item->itemInstanceId().Value), row.equipped);
        // The same item asked for under another character's id, so the owner is checked for every
        // container type.
        EXPECT_FALSE(provider.IsEquipped(InstanceId(8), item->itemInstanceId().Value));
        ++next;
    }
    // No item with instance number 999 exists, and an unknown item counts as not equipped.
    EXPECT_FALSE(provider.IsEquipped(InstanceId(7), Zelk::Storekeeper::ItemInstanceId(999, {})));
}

TEST(PlayerNameFeed, ARenameReachesTheUpdatersThroughTheNameSystemOncePerRun) {
    ::Contexts contexts;
    contexts.shared().SetCharacterNames({});
    Shared::SharedContextProvider provider{contexts.shared()};
    Ui::Hud::PlayerNamePanelPresenter presenter;
    Ui::Hud::PlayerNameUpdateListener listener(presenter);
    std::vector<std::string> names;
    // Without the initial call, `names` starts empty and holds only what the system sends.
    presenter.PlayerName.Subscribe(
        Dudero::Delegate<void(const std::string&)>::Of(names, [&](const std::string& name) { names.push_back(name); }),
        false);
    Ui::Hud::RefreshNameSystem system({{&listener}}, provider);
    // A rename of somebody who isn't the player. It is pending in the same run as the player's,
    // and "Rex" must not appear in the result.
    Ecs::Shared::SharedContextExtensions::ChangeCharacterName(contexts.shared(), "Dog", "Rex");
    Ecs::Shared::SharedContextExtensions::ChangeCharacterName(contexts.shared(), "Player", "Ann");
    // A rename only marks work for the system; the presenter keeps its old name until Execute
    // runs.
    EXPECT_TRUE(names.empty());
    system.Execute();
    EXPECT_EQ(names, (std::vector<std::string>{"Ann"}));
}

} // namespace
