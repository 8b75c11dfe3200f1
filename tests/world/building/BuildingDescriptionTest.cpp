// The information panel and the recipes list as the building window shows them: what a new or a
// placed piece reads (durability, upgrade costs, the maximum mark, the lock, the price), the
// ingredient cells and rows, a catalogue entry with too many ingredients, the recipe cards of a
// station and the show animation.

#include "BuildingPanels.h"

#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"
#include "ui/hud/keys/TouchEvent.h"
#include "world/stations/databases/Station.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BuildingDescriptionTest {
namespace {

using namespace Ecs::Building;
using namespace Ecs::Building::Ui;
using Blueprints::Ingredient;
using Blueprints::RangeIngredient;
using Platform::Vector3;
using Support::BuildingPanels::Panels;
using Zelk::Storekeeper::ItemId;

constexpr const char* Information = "Root.BuildingWindow.Information";

// Every cost differs in name and amount: Costs(3) gives R0 x1, R1 x2 and R2 x3. A test can thus
// tell from a single row which ingredient it is looking at.
std::vector<Ingredient> Costs(std::size_t count) {
    std::vector<Ingredient> costs;
    for (std::size_t i = 0; i < count; ++i)
        costs.push_back({ItemId("Resource.R" + std::to_string(i)), static_cast<std::int32_t>(i + 1)});
    return costs;
}

// Builds a blueprint with a single level and a single result. The type decides whether the recipes
// list shows it, and the ingredient count how many count views its card fills.
Blueprints::BlueprintRef Recipe(Blueprints::EBlueprintType type, const std::string& result, std::size_t ingredients) {
    auto recipe = std::make_shared<Blueprints::Blueprint>();
    recipe->BlueprintType = type;
    Blueprints::BlueprintEntry entry;
    entry.Ingredients = Costs(ingredients);
    RangeIngredient made;
    made.Item = ItemId(result);
    made.Quantity = 1;
    entry.Result.push_back(made);
    recipe->Levels.push_back(entry);
    return recipe;
}

// The world's catalogue with durabilities, a stone wall the wall upgrades to, a bench sold for
// coins and the forge's recipes; the window open, the cursor listener started.
struct Description : Panels {
    Description() {
        // The wall holds 100 and the stone wall added below 250; these are the two ends of the
        // durability range shown for a placed wall.
        Entry("Wall").Durability = 100;
        Entry("Wall").Level = 1;
        BuildingItemEntry stone;
        stone.Id = BuildingId("Wall.Stone");
        stone.Type = EBuildingType::Structure;
        stone.Durability = 250;
        stone.Level = 2;
        stone.Ingredients = {{ItemId("Resource.Stone"), 3}, {ItemId("Resource.Wood"), 2}};
        database->Buildings.push_back(stone);
        BuildingItemEntry bench;
        bench.Id = BuildingId("Bench");
        bench.Type = EBuildingType::Furniture;
        bench.Durability = 10;
        bench.Product = Trade::ProductId("Product.Bench");
        database->Buildings.push_back(bench);
        Entry("Forge").Durability = 50;
        // The bench's product costs 120 coins, the number the price label is checked against.
        products.Add(
            Trade::ProductId("Product.Bench"),
            std::make_shared<Trade::Product>(
                Trade::ProductId("Product.Bench"),
                std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemIdKeys::Coins, Trade::ECurrencyType::Coins, 120),
                Trade::Outcome{}, Trade::Discount{}));
        auto forge = std::make_shared<::Stations::Station>();
        forge->Id = ::Stations::StationId("Forge");
        // The Upgrade blueprint must not reach the recipes list. The other two have five and two
        // ingredients, one above and one below the four count views of a card.
        forge->Blueprints = {Recipe(Blueprints::EBlueprintType::Upgrade, "Forge.Level2", 1),
                             Recipe(Blueprints::EBlueprintType::Item, "Nails", 5),
                             Recipe(Blueprints::EBlueprintType::Item, "Axe", 2)};
        stations.Add(forge->Id, forge);
        // The trailing space matters: the level is appended directly, which gives "Needs level 8".
        texts.texts["Ui.Building.NeedCharacterLevel"] = "Needs level ";
        texts.texts["Ui.Tasks.CompleteTheTask"] = "Complete the task";
        texts.texts["Quest.Wood.Name"] = "Gather wood";
        texts.texts["Ui.Building.FailedDueLimit"] = "No room for more";
        (void)description.Animate.Subscribe([this] { ++animations; });

        // The window opens only after the catalogue, the product, the station and the texts are
        // filled in and the animation counter is subscribed. The listener comes after that, as it
        // needs the model from the container.
        Open();
        listener = std::make_unique<BuildingConstructionListenerSystem>(
            BuildingConstructionListenerSystemNeeds{building, Model(), list});
        listener->Initialize();
    }

    // The reference points into the vector, so adding another entry may invalidate it. Look the
    // entry up again after a push_back instead of keeping the reference. An unknown id throws,
    // which fails the test with the id in the message.
    BuildingItemEntry& Entry(const std::string& id) {
        for (BuildingItemEntry& entry : database->Buildings)
            if (entry.Id.Value() == id) return entry;
        throw Platform::Exception("no entry " + id);
    }
    BuildingDescriptionModel& Model() { return scene.container.Resolve<BuildingDescriptionModel>(); }
    BuildingRecipesPanel& Recipes() { return scene.container.Resolve<BuildingRecipesPanel>(); }
    BuildingDescriptionPanelView& View() {
        return *scene.container.Resolve<BuildingDescriptionPanel>().GetView<BuildingDescriptionPanelView>();
    }
    // The suffix begins with its own dot and is joined to the Information path. A missing element
    // throws with that suffix, so a renamed element shows up as a readable failure.
    DuderoEntity& Part(const std::string& suffix) {
        DuderoEntity* element = Find(std::string(Information) + suffix);
        if (element == nullptr) throw Platform::Exception("no element " + suffix);
        return *element;
    }
    template <typename TWidget>
    TWidget& WidgetOf(const std::string& suffix) {
        // TWidget has to match the behaviour that really sits on the element, as the result of the
        // cast is used directly.
        return *dynamic_cast<TWidget*>(Part(suffix).uiElement().Reference.Get());
    }
    DuderoEntity& Cell(int index) { return Part(".Ingredients.Ingredient_" + std::to_string(index)); }

    // A piece of the id under the cursor in that mode, as the listener sees it next frame.
    BuildingEntity& Select(const std::string& id, EBuildingMode mode) {
        // The mode is set before the piece appears, because it decides how the piece is described:
        // Edit as a placed one with its upgrade, Create as a new one. The listener then passes the
        // piece to the model, and Systems() carries the values to the elements. Before selecting
        // another piece, a test takes the cursor off the current one.
        building.ReplaceBuildingMode(mode);
        BuildingEntity* piece = building.CreateEntity();
        piece->AddBuildingId(BuildingId(id));
        piece->AddCursor(Vector3{});
        listener->Execute();
        Systems();
        return *piece;
    }

    std::unique_ptr<BuildingConstructionListenerSystem> listener;
    int animations = 0;
};

TEST_F(Description, APlacedWallShowsWhatItsUpgradeBringsCostsAndWaitsFor) {
    // One stone and no wood in stock, against a cost of 3 and 2: the rows below have to read 1 of
    // 3 and 0 of 2.
    goods.counts["Resource.Stone"] = 1;
    Entry("Wall.Stone").RequiredLevel = 8;
    // The verdict makes the lock appear, and the entry's RequiredLevel only supplies the number in
    // its text. Both are set on Wall.Stone, since a placed wall is judged by what it would become.
    verdicts.reasons["Wall.Stone"] = EBuildingFailingReason::FailedDuePlayerLevel;
    Select("Wall", EBuildingMode::Edit);

    EXPECT_EQ(Part(".Header").localizationKey().Value, "Wall.Name");
    EXPECT_EQ(Part(".Description").localizationKey().Value, "Wall.Description");
    EXPECT_EQ(Part(".Durability").localizationKey().Value, "Ui.Building.Durability");
    // In this range the minimum is the durability now and the maximum the one after the upgrade.
    EXPECT_EQ(Part(".Durability").intRange().Minimum, 100);
    EXPECT_EQ(Part(".Durability").intRange().Maximum, 250);
    EXPECT_TRUE(Part(".Durability").isVisible());
    auto& durability = WidgetOf<BuildingDurabilityLabelBehaviour>(".Durability");
    EXPECT_TRUE(durability.MinimumContainer.Get()->ActiveSelf());
    EXPECT_EQ(durability.Minimum.Get()->Text(), "100");
    EXPECT_EQ(durability.Maximum.Get()->Text(), "250");
    EXPECT_FALSE(Part(".MaximumLevel").isVisible());

    // The stone wall's costs, with what the player holds of each.
    const std::vector<RangeIngredient>& rows = description.Ingredients.Value();
    // The rows are indexed below, so a wrong size has to stop the test here.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Item, ItemId("Resource.Stone"));
    EXPECT_EQ(rows[0].Quantity, 1);
    EXPECT_EQ(rows[0].Max, 3);
    EXPECT_EQ(rows[1].Quantity, 0);
    EXPECT_EQ(rows[1].Max, 2);
    EXPECT_TRUE(Cell(0).isVisible());
    EXPECT_EQ(Cell(0).intRange().Minimum, 1);
    EXPECT_EQ(Cell(0).intRange().Maximum, 3);
    EXPECT_TRUE(Cell(1).isVisible());
    // Two costs fill two cells; the third stays hidden.
    EXPECT_FALSE(Cell(2).isVisible());

    // The upgrade waits for level 8: its reason replaces the description.
    EXPECT_TRUE(Part(".Locked").isVisible());
    EXPECT_EQ(Part(".Locked").string().Value, "Needs level 8");
    EXPECT_FALSE(Part(".Description").isVisible());
    EXPECT_EQ(animations, 1);
}

TEST_F(Description, AWallAtItsTopLevelShowsTheMarkAndNoCosts) {
    // An empty upgrade id means there is nothing further to build, which brings the maximum mark
    // and takes away the costs.
    Entry("Wall").Upgrade = BuildingId();
    Entry("Wall").Level = 2;
    Select("Wall", EBuildingMode::Edit);

    EXPECT_TRUE(Part(".MaximumLevel").isVisible());
    EXPECT_TRUE(description.Ingredients.Value().empty());
    EXPECT_FALSE(Part(".Price").isVisible());
    EXPECT_FALSE(description.IsLocked.Value());
    EXPECT_TRUE(Part(".Description").isVisible());
    // Only the wall's own durability: no current value beside it.
    EXPECT_EQ(Part(".Durability").intRange().Minimum, -1);
    EXPECT_EQ(Part(".Durability").intRange().Maximum, 100);
    // A minimum of -1 hides the left part of the label, so only 100 is read.
    EXPECT_FALSE(WidgetOf<BuildingDurabilityLabelBehaviour>(".Durability").MinimumContainer.Get()->ActiveSelf());
    EXPECT_FALSE(WidgetOf<BuildingIngredientListBehaviour>(".Ingredients").Caption.Get()->ActiveSelf());
}

TEST_F(Description, ALockReadsItsReason) {
    Entry("Door").RequiredLevel = 8;
    // The entry asks for a level and a quest at the same time. Which of the two the label names
    // depends on the verdict alone.
    Entry("Door").RequiredQuest = Ecs::Quests::QuestId("Quest.Wood");
    const struct {
        EBuildingFailingReason reason;
        std::string label;
    } cases[] = {
        {EBuildingFailingReason::FailedDuePlayerLevel, "Needs level 8"},
        {EBuildingFailingReason::FailedDueQuest, "Complete the task: Gather wood"},
        {EBuildingFailingReason::FailedDueLimit, "No room for more"},
    };
    for (const auto& row : cases) {
        verdicts.reasons["Door"] = row.reason;
        BuildingEntity& piece = Select("Door", EBuildingMode::Create);
        EXPECT_TRUE(description.IsLocked.Value()) << row.label;
        EXPECT_EQ(Part(".Locked").string().Value, row.label);
        // The listener has to run once without a cursor piece, so that the next row starts a fresh
        // description.
        piece.RemoveCursor();
        listener->Execute();
    }
    // The level and quest requirements are still on the entry, yet the lock disappears: the model
    // follows the checker and does not judge the entry itself.
    verdicts.reasons.erase("Door");
    Select("Door", EBuildingMode::Create);
    EXPECT_FALSE(Part(".Locked").isVisible());
    EXPECT_TRUE(Part(".Description").isVisible());
}

TEST_F(Description, ThePriceShowsForAProductAndTheOrMarkOnlyBesideIngredients) {
    const struct {
        std::size_t ingredients;
        bool product;
        bool priceShown;
        bool orShown;
    } cases[] = {{3, true, true, true}, {0, true, true, false}, {3, false, false, false}};
    // The row without a product comes last, after two that showed a price, so it also proves that
    // the old price does not linger.
    for (const auto& row : cases) {
        Entry("Bench").Ingredients = Costs(row.ingredients);
        Entry("Bench").Product = row.product ? Trade::ProductId("Product.Bench") : Trade::ProductId();
        BuildingEntity& piece = Select("Bench", EBuildingMode::Create);
        const std::string label = std::to_string(row.ingredients) + (row.product ? " with product" : " without");
        EXPECT_EQ(Part(".Price").isVisible(), row.priceShown) << label;
        auto& price = WidgetOf<BuildingPriceLabelBehaviour>(".Price");
        // The mark separates two ways of paying, so it needs both: 3 ingredients with a product
        // show it, 0 ingredients with a product do not.
        EXPECT_EQ(price._or.Get()->ActiveSelf(), row.orShown) << label;
        if (row.priceShown) {
            EXPECT_EQ(price._price.Get()->Text(), "120") << label;
        }
        if (!row.product) {
            // Without a product the presenter holds an explicit "not shown" value with -1 as the
            // amount.
            EXPECT_EQ(description.Price.Value(), (BuildingPrice{false, -1})) << label;
        }
        piece.RemoveCursor();
        listener->Execute();
    }
}

TEST_F(Description, FourIngredientsFillTheFirstFourCellsOverTwoRows) {
    Entry("Forge").Ingredients = Costs(4);
    Select("Forge", EBuildingMode::Create);

    // A row holds three cells, so costs 0 to 2 go into the first row and cost 3 opens the second.
    // Cells 4 and 5 stay hidden.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Cell(i).isVisible(), i < 4) << i;
    auto& rows = WidgetOf<BuildingIngredientListBehaviour>(".Ingredients");
    ASSERT_EQ(rows.IngredientRows.size(), 2u);
    EXPECT_TRUE(rows.IngredientRows[0].Get()->ActiveSelf());
    EXPECT_TRUE(rows.IngredientRows[1].Get()->ActiveSelf());
    EXPECT_TRUE(rows.Caption.Get()->ActiveSelf());
    // A new station shows no durability, whatever its entry says.
    EXPECT_FALSE(Part(".Durability").isVisible());
}

TEST_F(Description, AnEntryWithSevenIngredientsShowsTheFirstSixAndTellsOnce) {
    Entry("Door").Ingredients = Costs(7);
    // Has to exist before the piece is selected, since the error is logged during that call.
    Platform::LogCapture capture;
    Select("Door", EBuildingMode::Create);

    EXPECT_EQ(description.Ingredients.Value().size(), 6u);
    // The list is cut at the end: of R0 to R6 the last one kept is R5.
    EXPECT_EQ(description.Ingredients.Value().back().Item, ItemId("Resource.R5"));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Cell(i).isVisible()) << i;
    EXPECT_EQ(Find(std::string(Information) + ".Ingredients.Ingredient_6"), nullptr);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // The capture may hold lines of other levels too, so the single error is picked out by its
    // level. It has to name the entry, so that the faulty catalogue line can be found.
    for (const auto& line : capture.Lines())
        if (line.level == Platform::ELogLevel::Error) {
            EXPECT_NE(line.text.find("Door"), std::string::npos) << line.text;
        }
}

TEST_F(Description, TheListShowsTheRowsItHasAndPutsEachCellWithItsOwnObjectUnderItsRow) {
    DuderoEntity& element = Part(".Ingredients");
    auto& rows = WidgetOf<BuildingIngredientListBehaviour>(".Ingredients");
    // More ingredients than rows hold: the rows there are show, nothing past them is read.
    std::vector<RangeIngredient> seven(7);
    // Put straight on the element, past the model that would cut the list to six. Seven
    // ingredients would need a third row, and the widget has only two, so it has to stop by
    // itself.
    element.ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<RangeIngredient>>(seven)));
    Systems();
    EXPECT_TRUE(rows.IngredientRows[0].Get()->ActiveSelf());
    EXPECT_TRUE(rows.IngredientRows[1].Get()->ActiveSelf());
    // With no ingredients the rows and the caption above them go away together.
    element.ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<RangeIngredient>>()));
    Systems();
    EXPECT_FALSE(rows.IngredientRows[0].Get()->ActiveSelf());
    EXPECT_FALSE(rows.Caption.Get()->ActiveSelf());

    // Cells of their own go under row i / 3; one sharing the list's object stays where it is, and
    // one past the rows is left alone.
    std::vector<Ecs::Games::TransformRef> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(scene.mainCanvas->CreateChild("Cell" + std::to_string(i)).GetRef());
    // The list now holds seven references. Indices 0 to 3 are ordinary cells, 4 is the list's own
    // object, 5 is Cell5 and 6 is Extra.
    cells.push_back(rows.Owner().GetRef());
    Platform::Engine::SceneObject& extra = scene.mainCanvas->CreateChild("Extra");
    cells.push_back(scene.mainCanvas->CreateChild("Cell5").GetRef());
    cells.push_back(extra.GetRef());
    element.ReplaceElements(cells);
    Systems();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cells[i].Get()->Parent(), rows.IngredientRows[i / 3].Get()) << i;
    // Index 4 would belong to the second row, but moving it would put the list's object under its
    // own child, so it keeps its parent.
    EXPECT_EQ(rows.Owner().Parent(), &View().Owner());
    EXPECT_EQ(cells[5].Get()->Parent(), rows.IngredientRows[1].Get());
    // 6 / 3 gives row 2, and the rows are 0 and 1, so Extra stays on the canvas.
    EXPECT_EQ(extra.Parent(), scene.mainCanvas);
}

TEST_F(Description, AnIngredientCellShowsHaveAgainstNeedAndRecordsItsTouches) {
    Platform::Engine::SceneObject& object = scene.mainCanvas->CreateChild("Ingredient_Test");
    DuderoIngredientBehaviour& cell = BuildDuderoIngredient(object);
    // The cell is built outside the window and hung under the real ingredient list, so it can be
    // driven through its element without a catalogue entry.
    DuderoEntity* element = cell.BuildHierarchy(scene.dudero, &Part(".Ingredients"));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::WhereToFind);
    EXPECT_FALSE(object.ActiveSelf());

    element->ReplaceIntRange(1, 3);
    Systems();
    EXPECT_EQ(cell._minimum.Get()->Text(), "1");
    EXPECT_EQ(cell._maximum.Get()->Text(), "3");
    // Holding 1 of 3 is too little: the count takes the colour at the start of the gradient and
    // the help icon appears. With 3 of 3 below, it takes the colour at the end and the icon goes.
    EXPECT_EQ(cell._minimum.Get()->GetColor(), cell._color.Evaluate(0.0f));
    EXPECT_TRUE(cell._helpIcon.Get()->ActiveSelf());
    element->ReplaceIntRange(3, 3);
    Systems();
    EXPECT_EQ(cell._minimum.Get()->GetColor(), cell._color.Evaluate(1.0f));
    EXPECT_FALSE(cell._helpIcon.Get()->ActiveSelf());

    // A press and a release are recorded on the element as a hint widget's, for the hint input.
    Platform::Ui::PointerEventData press;
    cell.OnPointerDown(press);
    EXPECT_TRUE(element->hasPointerDown());
    cell.OnPointerUp(press);
    EXPECT_TRUE(element->hasPointerUp());
}

TEST_F(Description, TheCheatsButtonHidesWithTheLeastSettings) {
    ASSERT_NE(View().CheatsButton.Get(), nullptr);
    // The button is built but its object is switched off, so the check above for its existence and
    // this one belong together.
    EXPECT_FALSE(View().CheatsButton.Get()->Owner().ActiveSelf());
}

TEST_F(Description, TheRecipesListOnlyItemBlueprintsAndTheButtonTogglesThem) {
    BuildingEntity& forge = Select("Forge", EBuildingMode::Create);
    EXPECT_TRUE(Part(".Recipes").isVisible());
    EXPECT_FALSE(Part(".Recipes").boolean().Value);

    Tap(std::string(Information) + ".Recipes");
    // Three blueprints less the Upgrade one leave two, in the order the station lists them.
    ASSERT_EQ(Recipes().Items().size(), 2u);
    EXPECT_EQ(Recipes().Items()[0]->Id, "Nails");
    EXPECT_EQ(Recipes().Items()[1]->Id, "Axe");
    // Five ingredients, four cards' count views; two ingredients, two.
    const BuildingStructurePreviewItemView& nails = Recipes().Items()[0]->View();
    // Nails has five ingredients but the card only four count views, so the fifth is left out
    // without an error.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(nails.IsCountShown(i)) << i;
    const BuildingStructurePreviewItemView& axe = Recipes().Items()[1]->View();
    // Views are numbered from 0: two ingredients show 0 and 1 and leave 2 hidden.
    EXPECT_TRUE(axe.IsCountShown(1));
    EXPECT_FALSE(axe.IsCountShown(2));
    EXPECT_TRUE(Recipes().GetView<BuildingRecipesPanelView>()->IsActive());
    EXPECT_TRUE(description.RecipesVisible.Value());
    EXPECT_TRUE(Part(".Recipes").boolean().Value);

    Tap(std::string(Information) + ".Recipes");
    EXPECT_FALSE(Recipes().GetView<BuildingRecipesPanelView>()->IsActive());
    EXPECT_FALSE(description.RecipesVisible.Value());

    // The same piece told anew: its values are refreshed, the animation does not play again.
    goods.counts["Resource.R0"] = 7;
    Entry("Forge").Ingredients = Costs(1);
    // Replacing the cursor on the same piece is what makes the listener tell the model again. The
    // new cost and the stock of 7 come through, but as the id is unchanged the animation count
    // stays at 1.
    forge.ReplaceCursor(Vector3{1.0f, 0.0f, 0.0f});
    listener->Execute();
    EXPECT_EQ(description.Ingredients.Value().at(0).Quantity, 7);
    EXPECT_EQ(animations, 1);
}

TEST_F(Description, TheRecipesButtonWithoutACursorPieceDoesNothing) {
    BuildingEntity& forge = Select("Forge", EBuildingMode::Create);
    // The button is still offered at this point, so the click below really tests the missing piece
    // and not a hidden button.
    ASSERT_TRUE(description.HasRecipes.Value());
    // The piece goes before the listener hears of it.
    forge.RemoveCursor();
    // The listener has not run since the cursor went, so the model still describes the forge. The
    // click has to look for the cursor piece itself and do nothing when there is none.
    Model().OnRecipesClicked();
    EXPECT_TRUE(Recipes().Items().empty());
    EXPECT_FALSE(description.RecipesVisible.Value());
}

TEST_F(Description, TheViewAnimatesInWhenADescriptionStartsAndHidesWhenThePieceGoes) {
    BuildingEntity& wall = Select("Wall", EBuildingMode::Create);
    BuildingDescriptionPanelView& view = View();
    EXPECT_TRUE(view.IsActive());
    // Right after the selection the view is active but still at the start of its animation: small
    // and fully transparent. Sixty frames later it must have reached full size and opacity.
    EXPECT_FLOAT_EQ(view.Owner().LocalScale().x, BuildingDescriptionPanelView::StartScale);
    EXPECT_FLOAT_EQ(view.Group.Get()->Alpha(), 0.0f);
    scene.Frames(60);
    EXPECT_FLOAT_EQ(view.Owner().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(view.Group.Get()->Alpha(), 1.0f);

    wall.RemoveCursor();
    // Removing the cursor alone changes nothing on screen; the view closes when the listener next
    // runs.
    listener->Execute();
    EXPECT_FALSE(view.IsActive());
    EXPECT_FALSE(Model().IsSet());

    // Another id starts a description again; emptying the catalogue's selection clears it.
    Select("Door", EBuildingMode::Create);
    // One start for the wall and one for the door.
    EXPECT_EQ(animations, 2);
    // The door is still under the cursor here, so the view closes because of the list's selection
    // alone.
    list.Selected.Value(nullptr);
    EXPECT_FALSE(view.IsActive());
}

} // namespace

} // namespace BuildingDescriptionTest
