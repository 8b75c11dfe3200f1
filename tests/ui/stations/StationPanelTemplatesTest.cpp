// The station screens as a scene builds them: the recipe list's rows and headers made by the
// scene's factories from new copies of their templates, and the station panel's template.

#include "ui/stations/StationUiFixture.h"

#include "ecs/Dudero/DuderoContext.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationPanelTemplates.h"
#include "world/stations/StationFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using StationTests::Definition;
using StationTests::Recipe;

// The world base is built first and supplies the engine, icons, texts and element context that the
// constructor binds. The container is declared last and so destroyed first, while the style its
// header builder reads is still alive.
class StationTemplatesTest : public ::testing::Test, public StationUiTests::StationUiWorld {
protected:
    // The three text types get the same colour, so a test can tell them apart only by type, not by
    // the colour on a label. Everything is bound before Build is called.
    StationTemplatesTest() {
        for (auto type : {Ui::Styles::ETextType::White, Ui::Styles::ETextType::Red, Ui::Styles::ETextType::GrayB7B7B7})
            style.WindowStyle.LabelStyles.push_back({type, Platform::Color{1, 1, 1, 1}});
        container.BindInstance(engine.host);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance(dudero);
        container.BindInstance<Zelk::Localization::ILocalization>(texts);
        auto rows = container.Bind<Stations::Ui::StationBlueprintTilePanelView>();
        Platform::Di::FromComponentInNewTemplate(
            rows, [](Platform::Engine::SceneObject& object) { Stations::Ui::BuildStationBlueprintTilePanel(object); });
        // Transient, so each request builds a new object; with a shared one, all the rows of the
        // list would be the same scene object.
        rows.AsTransient();
        auto headers = container.Bind<Stations::Ui::StationBlueprintLevelPanelView>();
        // Captures the fixture and reads its style when a header is built, not when the binding is
        // made, so the style has to live as long as headers can be requested.
        Platform::Di::FromComponentInNewTemplate(headers, [this](Platform::Engine::SceneObject& object) {
            Stations::Ui::BuildStationBlueprintLevelPanel(object, style);
        });
        headers.AsTransient();
        container.BindFactory<Stations::Ui::StationBlueprintTilePanel::Factory>();
        container.BindFactory<Stations::Ui::StationBlueprintLevelPanel::Factory>();
        container.Bind<Stations::Ui::StationBlueprintPanel>();
        container.Build();
    }

    Ui::Styles::StyleConfig style;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Di::Container container{"Scene"};
};

// Seven recipes make the layout: R0 to R5 at level 0 and Up at level 2. With four tiles to a row
// they need three rows, 4 + 2 + 1, because a new level starts a new row.
TEST_F(StationTemplatesTest, TheScenesFactoriesMakeEachRowAndHeaderOnceFromItsOwnCopy) {
    std::vector<Blueprints::BlueprintRef> recipes;
    for (int i = 0; i < 6; ++i) recipes.push_back(Recipe(std::string("R").append(std::to_string(i)), {"Axe"}));
    recipes.push_back(Recipe("Up", {"Saw"}));
    // Set before the definition is built from the list, so the station sees the recipe at its
    // final level.
    recipes.back()->StationLevel = 2;
    StructureEntity& station = Station(Definition("Station.Workbench", recipes), 3, 1);
    auto& panel = container.Resolve<Stations::Ui::StationBlueprintPanel>();
    Platform::Ui::RectTransform& tiles = *listView->BlueprintContainer.Get();
    panel.Initialize(tiles, [](const Blueprints::BlueprintId&) {});
    panel.Refresh(station);

    // Holds addresses, so an object used twice is counted once. The size matches the number of
    // rows plus headers only if each has an object of its own.
    std::set<const Platform::Engine::SceneObject*> objects;
    for (const auto& row : panel.Rows()) {
        ASSERT_NE(row, nullptr);
        objects.insert(&row->Object());
        EXPECT_EQ(row->Object().Parent(), &tiles.Owner());
        EXPECT_EQ(row->Buttons().size(), Stations::Ui::StationTilesPerRow);
    }
    for (const auto& header : panel.Headers()) {
        ASSERT_NE(header, nullptr);
        objects.insert(&header->Object());
    }
    EXPECT_EQ(objects.size(),
              Stations::Ui::StationBlueprintPanel::RowCount + Stations::Ui::StationBlueprintPanel::HeaderCount);
    // Level 0 fills a row of four and one of two; the blocked level 2 starts a third.
    const auto shown = [](const Stations::Ui::StationBlueprintTilePanel& row) {
        // Looks at each button's own flag, not its parents', so hiding a whole row would not lower
        // this count. That is why the unused fourth row is checked separately through its object.
        std::size_t count = 0;
        for (auto* button : row.Buttons()) count += button->Owner().ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(*panel.Rows()[0]), 4u);
    EXPECT_EQ(shown(*panel.Rows()[1]), 2u);
    EXPECT_EQ(shown(*panel.Rows()[2]), 1u);
    // No recipes are left for the fourth row, so the row object itself is switched off instead of
    // showing empty tiles.
    EXPECT_FALSE(panel.Rows()[3]->Object().ActiveSelf());
    EXPECT_EQ(panel.Headers()[0]->View().LevelText->Text(), "Level 0");
    EXPECT_EQ(panel.Headers()[1]->View().LevelText->Text(), "Level 2");
    // The level the station has not reached is marked twice, by the block icon and by the red text
    // type.
    EXPECT_TRUE(panel.Headers()[1]->View().BlockIcon->ActiveSelf());
    EXPECT_EQ(panel.Headers()[1]->View().Colored->Type, Ui::Styles::ETextType::Red);

    // A second opening reuses what the first made.
    panel.Initialize(tiles, [](const Blueprints::BlueprintId&) {});
    // The objects of the first opening still exist, so a newly built row would have an address
    // outside the set.
    for (const auto& row : panel.Rows()) EXPECT_TRUE(objects.contains(&row->Object()));
}

// Builds the panel on a bare object and then checks the references the view needs, from the list
// container down to each slot's buttons. Pointers are asserted before use, so a missing part ends
// the test with a failure instead of a crash.
TEST_F(StationTemplatesTest, TheStationPanelTemplateHoldsTheListAndAQueueOfFiveSlots) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("StationPanel");
    Stations::Ui::BuildStationPanelObjects(object, tweens, scheduler);
    auto* view = object.GetBehaviour<Stations::Ui::StationPanelView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->BlueprintListPanel.Get(), nullptr);
    EXPECT_NE(view->BlueprintListPanel->BlueprintContainer.Get(), nullptr);
    Stations::Ui::StationBlueprintQueuePanelView* shownQueue = view->BlueprintQueuePanel.Get();
    ASSERT_NE(shownQueue, nullptr);
    ASSERT_EQ(shownQueue->BlueprintQueueElements.size(), Stations::Ui::StationQueueSlots);
    for (const auto& slot : shownQueue->BlueprintQueueElements) {
        // Both buttons must exist on every slot whatever its state, since a slot changes between
        // its faces by showing and hiding, as the steps below do.
        const auto* found = slot.Get();
        ASSERT_NE(found, nullptr);
        ASSERT_NE(found->ClaimButton(), nullptr);
        ASSERT_NE(found->UnlockButton(), nullptr);
    }
    // Only the face a slot shows takes a touch: the unlock of a locked slot, the claim of a used one.
    Stations::Ui::BlueprintQueueElementBehaviour& first = *shownQueue->BlueprintQueueElements.front().Get();
    // The checks use the state in the hierarchy, which counts the parents too, so they hold
    // whether the button or an object above it is switched.
    first.Lock();
    EXPECT_TRUE(first.UnlockButton()->Owner().ActiveInHierarchy());
    EXPECT_FALSE(first.ClaimButton()->Owner().ActiveInHierarchy());
    // Called on the slot that was just locked, so it also shows that filling undoes the lock: the
    // unlock button must go as the claim button appears.
    first.Fill(nullptr, true, 1.0f, 0, true);
    EXPECT_TRUE(first.ClaimButton()->Owner().ActiveInHierarchy());
    EXPECT_FALSE(first.UnlockButton()->Owner().ActiveInHierarchy());
    // The craft and track widgets build the elements the panel's state names.
    const auto* found2 = shownQueue->CraftWidget.Get();
    ASSERT_NE(found2, nullptr);
    EXPECT_EQ(found2->Name(), "CraftButton");
    const auto* found3 = shownQueue->TrackWidget.Get();
    ASSERT_NE(found3, nullptr);
    EXPECT_EQ(found3->Name(), "TrackButton");
    EXPECT_NE(view->StationName.Get(), nullptr);
    EXPECT_NE(view->UpgradeButton.Get(), nullptr);
    // The objects were built with the scheduler, a fixture member that is destroyed before the
    // base holding the engine. Destroying and collecting them here keeps them from outliving it.
    object.Destroy();
    engine.host.CollectDestroyed();
}

} // namespace
