// The quick-use button's model over a real belt: what it shows, when a tap uses the item, and the
// provider's answer for the first belt cell.

#include "ui/hud/panels/QuickUsePanel.h"
#include "HudButtonFakes.h"
#include "character/Character.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/ConsumableItem.h"
#include "items/entities/consumables/IItemUseProvider.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "items/storekeeper/ICell.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/hud/feed/HudPresenters.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuickUsePanelTest {

namespace {

using Ecs::Storekeeper::EContainerType;
using Storekeeper::EConsumableParameter;

// The belt, the game entity and the umpire entity of the scene carry this same id, which ties them
// together as one player.
const InstanceId PlayerId(1);

class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // A key not seen before starts at 0, so one increment by 1 leaves exactly 1.0. Reading with
    // counts[key] also creates the key, which is why the test for no increment asks count()
    // instead.
    void IncrementValue(const std::string& key, double amount) override { counts[key] += amount; }
    std::map<std::string, double> counts;
};

// Eats one of the stack from the belt cell it lies in, as the real providers do.
class EatOne final : public Ecs::Storekeeper::IItemUseProvider {
public:
    // Takes the pointer by reference because the scene builds this object while its belt pointer
    // is still null; the belt is made later, in the body of the scene's constructor.
    explicit EatOne(StorekeeperEntity*& belt) : _belt(belt) {}
    bool IsUsable(const ItemsEntity&) override { return true; }
    // Notes the user and the item id before touching the stack, since the item may be destroyed
    // further down. It takes from the front cell without checking where the item lies, so a test
    // must put the item it uses in cell 0.
    void OnUse(InstanceId character, ItemsEntity& item) override {
        used.push_back(character.ToString() + " " + item.itemId().Id.Value());
        Zelk::Storekeeper::ICell& cell = *_belt->cells().Array->front();
        // A stack of 3 becomes 2 and the item lives on. A stack of 1 takes the other branch, where
        // the cell is emptied before its item is destroyed, so that the cell does not go on
        // holding a destroyed entity.
        if (cell.Quantity() > 1) {
            cell.Remove(1);
        } else {
            cell.Reset();
            item.Destroy();
        }
    }
    std::vector<std::string> used;

private:
    StorekeeperEntity*& _belt;
};

// Kept apart from the gtest fixture so that the table test at the end can build a fresh scene for
// each case.
struct QuickUseScene {
    QuickUseScene() {
        belt = &Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*world.factory.Create(3, EContainerType::Belt),
                                                                      PlayerId);
        GameEntity* gamePlayer = game.CreateEntity();
        gamePlayer->isPlayer(true);
        gamePlayer->AddId(PlayerId);
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->HealthMaximum = 100.0f;
        player = umpire.CreateEntity();
        player->isPlayer(true);
        player->AddId(PlayerId);
        player->AddCharacter(sheet);
        // With 40 of 100 health the 20 points of a Heal stack are of use. The full health case
        // raises the value to 100, where they no longer are.
        player->AddHealth(40.0f);
    }

    // A healing stack in the belt cell.
    ItemsEntity& Heal(std::int32_t cell, std::int32_t quantity, const std::string& kind = "Bandage") {
        ItemsEntity& item = world.Put(*belt, cell, kind, quantity);
        item.ReplaceQuantity(quantity);
        item.AddIconId("Icon." + kind);
        auto row = std::make_shared<::Storekeeper::ConsumableItem>();
        // The health parameter gives the stack something to restore. An item put straight into the
        // world, such as the Stone below, gets no consumable row here and so is not usable from
        // the slot.
        row->Parameters->push_back({EConsumableParameter::Health, 20.0f});
        item.AddConsumable(row);
        return item;
    }

    // Members are built in this order and the later ones are handed the earlier ones: the world
    // and contexts come first, then the stubs, then the interaction and the provider, and the
    // model last. Moving a member above something it uses would pass on an object that is not yet
    // built.
    Support::Items::EntityContainerWorld world;
    GameContext game;
    UmpireContext umpire;
    StorekeeperEntity* belt = nullptr;
    UmpireEntity* player = nullptr;
    HudTests::NoGoods goods;
    HudTests::NoConsumableRows rows;
    EatOne eat{belt};
    Ecs::Storekeeper::PlayerInventoryInteraction interaction{{world.items, game, goods, {&eat}, rows}};
    Trade::EquipmentProvider equipment{world.storekeeper, world.items, game};
    CountingStatistics statistics;
    Ui::Hud::QuickUsePanelPresenter presenter;
    Ui::Hud::QuickUsePanelModel model{{presenter, interaction, equipment, umpire, statistics}};
};

class QuickUse : public ::testing::Test, public QuickUseScene {};

TEST_F(QuickUse, TheProviderAnswersTheFirstBeltCellOnly) {
    EXPECT_EQ(equipment.GetEquippedQuickSlot(PlayerId), nullptr);
    world.Put(*belt, 1, "Water", 1);
    EXPECT_EQ(equipment.GetEquippedQuickSlot(PlayerId), nullptr); // the second cell is no quick slot
    ItemsEntity& first = world.Put(*belt, 0, "Soup", 1);
    EXPECT_EQ(equipment.GetEquippedQuickSlot(PlayerId), &first);
    // An empty first cell answers null, but an owner without a belt is an error and throws.
    EXPECT_THROW((void)equipment.GetEquippedQuickSlot(InstanceId(77)), Platform::Exception); // no belt at all
}

TEST_F(QuickUse, RefreshShowsTheSlotAndAnEmptySlotKeepsTheLastIconHidden) {
    Heal(0, 3);
    model.OnRefresh();
    EXPECT_TRUE(presenter.Equipped.Value());
    EXPECT_EQ(presenter.ItemIcon.Value(), "Icon.Bandage");
    EXPECT_EQ(presenter.ItemCount.Value(), 3);

    // Only Equipped tells that the slot is empty. The icon and the count keep the values of the
    // last item, so whoever shows them has to look at Equipped first.
    belt->cells().Array->front()->Reset();
    model.OnRefresh();
    EXPECT_FALSE(presenter.Equipped.Value());
    EXPECT_EQ(presenter.ItemIcon.Value(), "Icon.Bandage");
    EXPECT_EQ(presenter.ItemCount.Value(), 3);

    // Without a player the slot reads empty.
    Heal(0, 2, "Pill");
    // Two pills lie in the belt at this point, so the false below comes from the missing player
    // and not from an empty cell.
    player->Destroy();
    model.OnRefresh();
    EXPECT_FALSE(presenter.Equipped.Value());
}

TEST_F(QuickUse, ABeltChangeShowsAtTheNextRefresh) {
    Heal(0, 1);
    model.OnRefresh();
    belt->cells().Array->front()->Reset();
    Heal(0, 5, "Pill");
    // The belt already holds five pills, yet the presenter still shows the bandage: the model
    // reads the belt when it is refreshed and does not follow it in between.
    EXPECT_EQ(presenter.ItemIcon.Value(), "Icon.Bandage");
    model.OnRefresh();
    EXPECT_EQ(presenter.ItemIcon.Value(), "Icon.Pill");
    EXPECT_EQ(presenter.ItemCount.Value(), 5);
}

TEST_F(QuickUse, ATapUsesTheItemAndCountsIt) {
    Heal(0, 3);
    model.OnRefresh();
    model.OnUse();
    EXPECT_EQ(eat.used, (std::vector<std::string>{PlayerId.ToString() + " Bandage"}));
    EXPECT_EQ(statistics.counts["QuickSlot.Used"], 1.0);
    // A stack remains: still shown; its count comes with the item change's refresh.
    EXPECT_TRUE(presenter.Equipped.Value());
}

TEST_F(QuickUse, TheLastOfTheStackShowsThePlaceholderAtOnce) {
    Heal(0, 1);
    model.OnRefresh();
    std::vector<bool> shown;
    // Equipped is already true here. The trailing false keeps that current value from being
    // delivered on subscribing; otherwise the list would begin with true.
    presenter.Equipped.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(shown, [&shown](const bool& value) { shown.push_back(value); }), false);
    model.OnUse();
    // Exactly one change, made by the tap itself, as no refresh follows it.
    EXPECT_EQ(shown, (std::vector<bool>{false}));
    EXPECT_EQ(statistics.counts["QuickSlot.Used"], 1.0);
}

// A plain TEST, since every case builds its own scene and nothing carries over from one to the
// next.
TEST(QuickUseTaps, ATapThatWouldHelpNothingUsesNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing and
        // get the scene as their argument.
        void (*arrange)(QuickUseScene&);
    };
    const Case cases[] = {
        {"empty slot", [](QuickUseScene&) {}},
        {"full health",
         [](QuickUseScene& t) {
             t.Heal(0, 2);
             t.player->ReplaceHealth(100.0f);
         }},
        {"not a consumable", [](QuickUseScene& t) { t.world.Put(*t.belt, 0, "Stone", 4); }},
        {"no player",
         [](QuickUseScene& t) {
             t.Heal(0, 2);
             t.player->Destroy();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuickUseScene scene;
        c.arrange(scene);
        // Set by hand, as no refresh runs in this test. If a refused tap switched the slot to its
        // placeholder, the last check would find false here.
        scene.presenter.Equipped.Value(true);
        scene.model.OnUse();
        EXPECT_TRUE(scene.eat.used.empty());
        EXPECT_EQ(scene.statistics.counts.count("QuickSlot.Used"), 0u);
        EXPECT_TRUE(scene.presenter.Equipped.Value());
    }
}

} // namespace

} // namespace QuickUsePanelTest
