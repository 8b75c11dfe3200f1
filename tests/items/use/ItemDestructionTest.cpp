// Destroying from the inventory: which items the checks keep, and the confirmation popup whose Yes
// takes the item out of its cell, only while the cell still holds that item.

#include "../entities/ItemLayerScene.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/destruction/ItemDestructableChecks.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/use/ItemDestructionProvider.h"
#include "platform/core/LogSink.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ItemDestructionTest {
namespace {

using namespace ItemLayer;
using namespace Ui::Popup;

// Adds the player's entity to the game context. The same struct is a local scene in the table test
// and a base of the popup fixture. Its checks are built before the constructor body runs, so they
// hold the contexts and not the player entity.
struct Destroying : Scene {
    Destroying() {
        GameEntity& body = *game.CreateEntity();
        body.isPlayer(true);
        body.AddId(Player);
    }

    Ecs::Storekeeper::DefaultItemDestructableCheck defaultCheck{world.items};
    Ecs::Storekeeper::PetBagDestructableCheck petBagCheck{game, world.storekeeper, world.items};
};

// Each row arranges one item and says whether it may be destroyed with both checks in force. A row
// that expects false therefore needs just one of them to refuse.
TEST(DestructableChecks, EquippedUnbreakableAndListedItemsAndTheLastPetBagAreKept) {
    struct Case {
        const char* name;
        // The arranging lambdas spell out a reference as their return type. Without it the deduced
        // type would be a plain ItemsEntity, and the test would no longer ask about the entity in
        // the scene.
        std::function<ItemsEntity&(Destroying&)> arrange;
        bool destructible;
    };
    const std::vector<Case> cases{
        {"a resource in the backpack", [](Destroying& s) -> ItemsEntity& { return s.Give("backpack", 0, "Wood"); },
         true},
        {"an equipped item",
         [](Destroying& s) -> ItemsEntity& {
             ItemsEntity& hat = s.Give("cloth", 0, "Hat");
             // An owner is what marks an item as equipped; lying in the clothes container is not
             // what this row relies on.
             hat.AddOwner(Player);
             return hat;
         },
         false},
        {"an unbreakable item",
         [](Destroying& s) -> ItemsEntity& {
             ItemsEntity& wood = s.Give("backpack", 0, "Wood");
             wood.isUnbreakable(true);
             return wood;
         },
         false},
        {"a kind on the unbreakable list",
         [](Destroying& s) -> ItemsEntity& {
             // Lists the kind and not the single entity, so the Stone given afterwards is kept
             // without any flag of its own. The list lives in this scene's context and ends with
             // the row.
             Ecs::Storekeeper::ItemsContextExtension::AddInUnbreakableItems(s.world.items, Store::ItemId("Stone"));
             return s.Give("backpack", 0, "Stone");
         },
         false},
        {"the only pet bag, the pet away",
         [](Destroying& s) -> ItemsEntity& { return s.Give("backpack", 0, "Saddlebag"); }, false},
        {"the only pet bag, the pet here without a bag",
         [](Destroying& s) -> ItemsEntity& {
             s.BringPet();
             return s.Give("backpack", 0, "Saddlebag");
         },
         false},
        {"a second pet bag in the pockets",
         [](Destroying& s) -> ItemsEntity& {
             // The spare bag is what makes the difference: the same backpack bag alone is kept,
             // and with another in the pockets it may go.
             s.Give("pockets", 3, "Saddlebag");
             return s.Give("backpack", 0, "Saddlebag");
         },
         true},
        {"the pet wearing one",
         [](Destroying& s) -> ItemsEntity& {
             // A worn bag counts as the spare just while the pet is here. The next row leaves this
             // call out and the answer turns to false.
             s.BringPet();
             s.Give("petSpine", 0, "Saddlebag");
             return s.Give("backpack", 0, "Saddlebag");
         },
         true},
        {"the pet wearing one, but away",
         [](Destroying& s) -> ItemsEntity& {
             s.Give("petSpine", 0, "Saddlebag");
             return s.Give("backpack", 0, "Saddlebag");
         },
         false},
        {"a pet bag with an owner, another in the pockets",
         [](Destroying& s) -> ItemsEntity& {
             s.Give("pockets", 3, "Saddlebag");
             ItemsEntity& bag = s.Give("backpack", 0, "Saddlebag");
             // The owner outweighs the spare. The pockets hold a second bag, as in the row that
             // allows destruction, yet this one is kept.
             bag.AddOwner(Pet);
             return bag;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each row, since bags, the pet and the unbreakable list would otherwise
        // carry over and change later answers.
        Destroying scene;
        ItemsEntity& item = c.arrange(scene);
        PopupTests::RecordingPopupBuilder popup;
        // Has no listeners, because these rows ask a question and don't confirm a removal.
        Store::CellRemoveHandler remove{{}};
        Ecs::Storekeeper::ItemDestructionProvider provider{
            {{&scene.defaultCheck, &scene.petBagCheck}, popup, scene.database, remove, scene.world.cells}};
        EXPECT_EQ(provider.IsDestructible(item), c.destructible);
    }
}

// Gives a fixed answer and counts how often it was asked, which shows whether the provider reached
// it.
struct CountingCheck final : Ecs::Storekeeper::IItemDestructableCheck {
    explicit CountingCheck(bool says) : answer(says) {}
    bool IsDestructable(const ItemsEntity&) override {
        ++asked;
        return answer;
    }
    bool answer;
    int asked = 0;
};

TEST(DestructionProvider, StopsAtTheFirstCheckThatSaysNo) {
    Destroying scene;
    ItemsEntity& wood = scene.Give("backpack", 0, "Wood");
    // The third check would say yes, so the overall answer is false whether or not it is asked.
    // Its counter is the proof that the provider stopped: the checks are asked in list order, 1, 1
    // and then 0 times.
    CountingCheck yes{true}, no{false}, later{true};
    PopupTests::RecordingPopupBuilder popup;
    Store::CellRemoveHandler remove{{}};
    Ecs::Storekeeper::ItemDestructionProvider provider{
        {{&yes, &no, &later}, popup, scene.database, remove, scene.world.cells}};
    EXPECT_FALSE(provider.IsDestructible(wood));
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(later.asked, 0);
}

// Takes the stack out of its cell as the remove processor does, writing down each request.
struct RemovingListener final : Store::IOnRemoveListener {
    explicit RemovingListener(Scene& owner) : scene(owner) {}
    // Notes the cell and the drop flag as text, with "keep" for a removal that drops nothing.
    void OnRemove(Store::CellId cell, bool drop) override {
        calls.push_back(cell.ToString() + (drop ? " drop" : " keep"));
        // The cell is really emptied, so a later press of Yes meets the state it would meet after
        // a true removal.
        scene.manipulator.ClearCell(cell);
    }
    Scene& scene;
    std::vector<std::string> calls;
};

// The scene is a base, so it is complete before the members below are built from its contexts and
// checks. The listener has to precede the remove handler, and both the provider.
struct Confirming : ::testing::Test, Destroying {
    PopupTests::RecordingPopupBuilder popup;
    RemovingListener listener{*this};
    Store::CellRemoveHandler remove{{&listener}};
    Ecs::Storekeeper::ItemDestructionProvider provider{
        {{&defaultCheck, &petBagCheck}, popup, database, remove, world.cells}};

    PopupData& Shown(std::size_t index = 0) { return *popup.flushed.at(index).data; }
    // The button of that label's feature actions; the first action of every button is the close.
    ButtonPopupBlock& Button(const std::string& label) {
        // Returns the first button with that label and passes over blocks of other types.
        for (const auto& block : Shown().Blocks) {
            auto* button = dynamic_cast<ButtonPopupBlock*>(block.get());
            if (button != nullptr && button->Label.Text == label) return *button;
        }
        // Throwing names the missing label and ends the test, where a null result would crash in
        // the caller.
        throw std::runtime_error("no button " + label);
    }
    // Takes the actions and not the button, so that the close block can be pressed through it as
    // well.
    static void Press(const PopupActions& actions) {
        for (const PopupAction& action : actions) action();
    }
};

TEST_F(Confirming, ThePopupHoldsItsBlocksInOrderAndIsShownAtOnce) {
    // Count 3 and level 4 differ from each other and from 1, so the icon's count and the stars'
    // level can't be mixed up unnoticed.
    ItemsEntity& soup = Give("backpack", 2, "Soup", 3);
    soup.ReplaceLevel(4);
    provider.Destroy(soup);

    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_TRUE(popup.flushed[0].showImmediate);
    EXPECT_FALSE(popup.flushed[0].isSingle);
    const auto& blocks = Shown().Blocks;
    // The close button brings its background, which closes the popup too.
    ASSERT_EQ(blocks.size(), 8u);
    EXPECT_EQ(Shown().ToString(), "[Icon][Text][Stars][Text][Button][Button][CloseButton][Background]");
    // The icon comes from the type id in the item's database row, and the caption's key is that
    // same id followed by ".Name".
    const std::string icon = database.Get(Store::ItemId("Soup")).TypeId.Value();

    // A cast to a reference throws when the block has another type, so a wrong order fails here
    // before any field is compared.
    const auto& iconBlock = dynamic_cast<const IconPopupBlock&>(*blocks[0]);
    EXPECT_EQ(iconBlock.Position, EIconBlockPosition::TopCenter);
    EXPECT_EQ(iconBlock.IconSize, EIconPopupIconSize::x380);
    EXPECT_EQ(iconBlock.LabelSize, EIconPopupLabelSize::Big);
    EXPECT_EQ(iconBlock.Count, 3);
    EXPECT_EQ(iconBlock.Style, Ui::Styles::ETextType::Lightblue);
    EXPECT_EQ(iconBlock.IconId, icon);
    EXPECT_EQ(iconBlock.Label, "");

    const auto& caption = dynamic_cast<const TextPopupBlock&>(*blocks[1]);
    EXPECT_EQ(caption.Position, ETextBlockPosition::MiddleCenterCaption);
    EXPECT_EQ(caption.Label.Text, icon + ".Name");
    EXPECT_FALSE(caption.Label.IsValue);

    const auto& stars = dynamic_cast<const StarsPopupBlock&>(*blocks[2]);
    EXPECT_EQ(stars.Position, EStarsBlockPosition::BehindIcon);
    EXPECT_EQ(stars.Level, 4);

    const auto& description = dynamic_cast<const TextPopupBlock&>(*blocks[3]);
    EXPECT_EQ(description.Position, ETextBlockPosition::BottomCenter);
    EXPECT_EQ(description.Label.Text, "Organizer.DestroyItemPromptPanel.Description");

    const auto& no = dynamic_cast<const ButtonPopupBlock&>(*blocks[4]);
    EXPECT_EQ(no.Label.Text, "Ui.Buttons.No");
    EXPECT_EQ(no.Style, Ui::Styles::EUiButtonType::BlackOrange);
    EXPECT_EQ(no.Actions.size(), 1u) << "the close only";
    const auto& yes = dynamic_cast<const ButtonPopupBlock&>(*blocks[5]);
    EXPECT_EQ(yes.Label.Text, "Ui.Buttons.Yes");
    EXPECT_EQ(yes.Style, Ui::Styles::EUiButtonType::Orange);
    // The close action, which No has as well, and after it the removal.
    EXPECT_EQ(yes.Actions.size(), 2u);

    const auto& close = dynamic_cast<const ClosePopupBlock&>(*blocks[6]);
    EXPECT_EQ(close.Position, ECloseButtonBlockPosition::TopRight);
    EXPECT_TRUE(close.ShowButton);
}

TEST_F(Confirming, NoAndCloseLeaveTheItemAndYesRemovesItWithoutDroppingItOnce) {
    ItemsEntity& wood = Give("backpack", 1, "Wood", 2);
    // Taken while the wood is still in its cell, for use after Yes has emptied it.
    const Store::CellId cell = wood.cellId().Id;
    provider.Destroy(wood);
    EXPECT_EQ(Cell("backpack", 1).Quantity(), 2) << "nothing goes before Yes";

    Press(Button("Ui.Buttons.No").Actions);
    // Block 6 is the close button, by the order checked in the test above.
    Press(dynamic_cast<ClosePopupBlock&>(*Shown().Blocks[6]).Actions);
    EXPECT_EQ(Cell("backpack", 1).Quantity(), 2);
    EXPECT_TRUE(listener.calls.empty());
    // Each of the two presses went back once, so closing is all that they did.
    EXPECT_EQ(popup.opener.calls, (std::vector<std::string>{"Back", "Back"}));

    Press(Button("Ui.Buttons.Yes").Actions);
    // The one request names the wood's own cell and has the drop flag off.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{cell.ToString() + " keep"}));
    EXPECT_TRUE(Cell("backpack", 1).IsEmpty());

    // A second press finds the cell without that item.
    Press(Button("Ui.Buttons.Yes").Actions);
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(Confirming, YesDoesNothingOnceTheCellHoldsAnotherItem) {
    ItemsEntity& wood = Give("backpack", 1, "Wood", 2);
    provider.Destroy(wood);
    // While the popup is open the stack is swapped away and another item takes the cell.
    manipulator.ClearCell(wood.cellId().Id);
    // The new item sits in the very cell the popup was opened for. A confirmation that remembered
    // just the cell would destroy this Stone.
    Give("backpack", 1, "Stone", 1);

    Press(Button("Ui.Buttons.Yes").Actions);
    EXPECT_TRUE(listener.calls.empty());
    // The quantity tells the items apart: 1 is the Stone, the wood was a stack of 2.
    EXPECT_EQ(Cell("backpack", 1).Quantity(), 1);
}

TEST_F(Confirming, AnItemWithoutARowOpensNoPopupAndTheNextOneOpens) {
    Platform::LogCapture log;
    ItemsEntity& stray =
        static_cast<Ecs::Storekeeper::IStorekeeperItemsFactory&>(factory).Create(Store::ItemId("Wood"));
    // Renames the item to a kind that has no row in the database, so the lookup needed to fill the
    // popup fails.
    stray.ReplaceItemId(Store::ItemId("Unknown"));
    // Places the renamed entity in the cell by its instance id, with a quantity of 1.
    Cell("pockets", 0).Set(stray.itemInstanceId().Value, 1);
    provider.Destroy(stray);
    EXPECT_TRUE(popup.flushed.empty());
    // The failed attempt must not leave the builder in the middle of a popup, because the next
    // Destroy uses the same builder.
    EXPECT_FALSE(popup.IsBuilding());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);

    // An ordinary item through the same provider still gets its popup, so the failure didn't block
    // later ones.
    provider.Destroy(Give("backpack", 0, "Wood"));
    EXPECT_EQ(popup.flushed.size(), 1u);
}

} // namespace

} // namespace ItemDestructionTest
