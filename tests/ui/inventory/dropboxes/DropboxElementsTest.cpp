// The reward elements of the drop box screens: how a drop box's rows become elements, the marks of
// received guaranteed items, the pool they go back to, and the widget that draws one.

#include "DropboxWorld.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/framework/styles/ColorExtensions.h"
#include "ui/framework/tweeneditor/TweenAnimationAssets.h"
#include "ui/inventory/dropboxes/DropboxRewardElements.h"
#include "ui/inventory/dropboxes/DropboxTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace DropboxTests {
namespace {

using Ecs::Duderos::EHintType;
using Strings = std::vector<std::string>;

class DropboxElementsTest : public ::testing::Test {
protected:
    DropboxElementsTest() {
        Zelk::Storekeeper::Item rifle = Support::Items::Kind("Rifle", 1);
        rifle.Type = Zelk::Storekeeper::EItemType::Weapon;
        rifle.Grade = EGrade::Epic;
        rifle.Level = 3;
        world.items.AddKind(rifle);
        world.Box("Loot.Mixed", {Trade::LootBoxItem(Trade::TradeItemId("Rifle"), 1, 1.0f),
                                 Trade::LootBoxItem(Trade::TradeItemId("Currency.Coins"), 2, 1.0f)});
    }

    std::vector<DuderoEntity*> Build(const DropboxEntry& entry) {
        factory.CreateAllRewards(entry, guaranteed, possible, "Root.Dropbox.DropboxPanel");
        return guaranteed.Entities;
    }

    void Received(const std::string& box, std::vector<std::int32_t> indices) {
        Ecs::Shared::DropboxRewardIndices rewards;
        rewards.Set(DropboxId(box), std::move(indices));
        world.player->ReplaceGuaranteedDropboxRewards(rewards);
    }

    World world;
    Platform::Di::Container container{"Elements"};
    Ui::Dropboxes::DropboxRewardItemFactory widgets{container};
    Canvases canvases{nullptr};
    Pool pool{widgets, world.dudero, canvases};
    Ui::Dropboxes::DropboxElementsFactory factory{pool, world.items, world.lootBoxes, world.sharedProvider};
    Ui::Dropboxes::DropboxRewardsEntry guaranteed;
    Ui::Dropboxes::DropboxRewardsEntry possible;
};

// The guaranteed row holds the guaranteed loot boxes' items, the possible row the possible ones',
// each loot box's items in table order; every element carries its row index at its name's end.
TEST_F(DropboxElementsTest, BothRowsAreBuiltFromTheLootBoxesInOrder) {
    Build(World::Entry(EDropboxType::GuaranteedReward, {{"Loot.Rare", 0.5f}, {"Loot.Common", 0.1f}},
                       {"Loot.Epic", "Loot.Missing"}));
    EXPECT_EQ(pool.taken,
              (Strings{"Root.Dropbox.DropboxPanel.GuaranteedReward_0", "Root.Dropbox.DropboxPanel.GuaranteedReward_1",
                       "Root.Dropbox.DropboxPanel.PossibleReward_0", "Root.Dropbox.DropboxPanel.PossibleReward_1",
                       "Root.Dropbox.DropboxPanel.PossibleReward_2", "Root.Dropbox.DropboxPanel.PossibleReward_3",
                       "Root.Dropbox.DropboxPanel.PossibleReward_4"}));
    ASSERT_EQ(possible.Entities.size(), 5u);
    ASSERT_EQ(possible.Items.size(), 5u);
    Strings icons;
    for (DuderoEntity* element : possible.Entities) icons.push_back(element->iconId().Value);
    EXPECT_EQ(icons, (Strings{"Gun.Rare", "Knife.Rare", "Gun.Rare", "Gun.Common", "Gun.Common"}));
    EXPECT_EQ(guaranteed.Items.size(), 2u);
}

// The value table of one element: an equipment item takes its grade, level and the item hint; a
// trade item that is no item (a currency) takes None, 0 and the resource hint. Every element shows.
TEST_F(DropboxElementsTest, AnElementCarriesItsItemsValues) {
    Build(World::Entry(EDropboxType::Random, {{"Loot.Mixed", 1.0f}}));
    ASSERT_EQ(possible.Entities.size(), 2u);
    const struct {
        const char* icon;
        std::int32_t quantity;
        EGrade grade;
        std::int32_t level;
        EHintType hint;
    } rows[] = {{"Rifle", 1, EGrade::Epic, 3, EHintType::ItemInfo},
                {"Currency.Coins", 2, EGrade::None, 0, EHintType::ResourceInfo}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].icon);
        const DuderoEntity* element = possible.Entities[i];
        EXPECT_EQ(element->iconId().Value, rows[i].icon);
        EXPECT_EQ(element->index().Value, rows[i].quantity);
        EXPECT_TRUE(element->boolean().Value);
        EXPECT_EQ(element->grade().Value, rows[i].grade);
        EXPECT_EQ(element->level().Value, rows[i].level);
        EXPECT_EQ(element->itemId().Id.Value(), rows[i].icon);
        EXPECT_EQ(element->hintType().Type, rows[i].hint);
    }
}

// A cleared row hands its elements back without their marks and selection, forgets its items and
// indices but keeps its container; built again it numbers from 0 with the same elements.
TEST_F(DropboxElementsTest, ARebuiltRowNumbersFromZero) {
    const DropboxEntry entry = World::Entry(EDropboxType::Random, {{"Loot.Epic", 1.0f}});
    Build(entry);
    const std::vector<DuderoEntity*> first = possible.Entities;
    first[0]->ReplaceMark(true);
    first[1]->isSelected(true);
    possible.RewardIndexes = {1};
    factory.ClearItems(possible);
    EXPECT_EQ(pool.returned,
              (Strings{"Root.Dropbox.DropboxPanel.PossibleReward_0", "Root.Dropbox.DropboxPanel.PossibleReward_1"}));
    EXPECT_EQ(pool.marksOnReturn, (std::vector<bool>{false, false}));
    EXPECT_EQ(pool.selectedOnReturn, (std::vector<bool>{false, false}));
    EXPECT_TRUE(possible.Entities.empty());
    EXPECT_TRUE(possible.Items.empty());
    EXPECT_TRUE(possible.RewardIndexes.empty());

    pool.taken.clear();
    guaranteed.Clear();
    Build(entry);
    EXPECT_EQ(pool.taken,
              (Strings{"Root.Dropbox.DropboxPanel.PossibleReward_0", "Root.Dropbox.DropboxPanel.PossibleReward_1"}));
    EXPECT_EQ(possible.Entities.size(), 2u);
}

// The row of items just won is named "Current" and keeps no items of its own.
TEST_F(DropboxElementsTest, TheCurrentRowIsNamedCurrentAndKeepsNoItems) {
    Ui::Dropboxes::DropboxRewardsEntry current;
    factory.CreateCurrentRewards({Prize("Gun.Rare"), Prize("Gun.Epic")}, current, "Root.Dropbox.DropboxPanel");
    EXPECT_EQ(pool.taken,
              (Strings{"Root.Dropbox.DropboxPanel.CurrentReward_0", "Root.Dropbox.DropboxPanel.CurrentReward_1"}));
    EXPECT_EQ(current.Entities.size(), 2u);
    EXPECT_TRUE(current.Items.empty());
    EXPECT_EQ(current.Entities[1]->grade().Value, EGrade::Epic);
}

// Without its panel's element (or its row's container) no element can be made: the build is
// refused, naming the element, and the row keeps what it had.
TEST_F(DropboxElementsTest, ARowWithoutItsPanelIsRefused) {
    pool.refuse = true;
    Ui::Dropboxes::DropboxRewardsEntry current;
    try {
        factory.CreateCurrentRewards({Prize("Gun.Rare")}, current, "Root.Gone");
        ADD_FAILURE() << "built";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Root.Gone.CurrentReward_0"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(current.Entities.empty());
}

// The received list marks its indices. A mark already equal is not written again (its listeners
// stay quiet); without a list every set mark is cleared and the others are left as they were.
TEST_F(DropboxElementsTest, ReceivedGuaranteedItemsAreMarkedOnlyWhenTheirMarkChanges) {
    const std::vector<DuderoEntity*> row =
        Build(World::Entry(EDropboxType::GuaranteedReward, {{"Loot.Common", 1.0f}}, {"Loot.Rare"}));
    ASSERT_EQ(row.size(), 3u);
    Received("Dropbox.Test", {0, 2});
    factory.BlockUsedGuaranteedRewards(DropboxId("Dropbox.Test"), guaranteed);
    EXPECT_EQ((std::vector<bool>{row[0]->mark().Value, row[1]->mark().Value, row[2]->mark().Value}),
              (std::vector<bool>{true, false, true}));

    // Each mark's component object is kept when nothing changes.
    const void* kept[] = {&row[0]->mark(), &row[1]->mark(), &row[2]->mark()};
    factory.BlockUsedGuaranteedRewards(DropboxId("Dropbox.Test"), guaranteed);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(&row[i]->mark(), kept[i]) << i;

    world.player->RemoveGuaranteedDropboxRewards();
    factory.BlockUsedGuaranteedRewards(DropboxId("Dropbox.Test"), guaranteed);
    EXPECT_EQ((std::vector<bool>{row[0]->mark().Value, row[1]->mark().Value, row[2]->mark().Value}),
              (std::vector<bool>{false, false, false}));
    EXPECT_EQ(&row[1]->mark(), kept[1]) << "an unset mark that was false is left alone";

    // Another drop box's list marks nothing of this one.
    Received("Dropbox.Other", {1});
    factory.BlockUsedGuaranteedRewards(DropboxId("Dropbox.Test"), guaranteed);
    EXPECT_FALSE(row[1]->mark().Value);
}

// The real pool puts a returned element under the canvas, behind the screen, hidden and nameless.
TEST(DropboxRewardItemPoolTest, AReturnedElementWaitsBehindTheScreenUnderTheCanvas) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    Platform::Engine::SceneObject& canvasObject = engine.host.CreateObject("Canvas");
    auto& canvas = canvasObject.AddBehaviour<Platform::Ui::Canvas>();
    Platform::Engine::SceneObject& row = engine.host.CreateObject("Row");
    Platform::Engine::SceneObject& object = row.CreateChild("Reward");
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    object.LocalPosition({10.0f, 20.0f, 0.0f});

    DuderoContext dudero;
    Platform::Di::Container container{"Pool"};
    Ui::Dropboxes::DropboxRewardItemFactory widgets{container};
    Canvases canvases{&canvas};
    Ui::Dropboxes::DropboxRewardItemPool pool{widgets, dudero, canvases};
    DuderoEntity* element = dudero.CreateEntity();
    element->ReplaceName("Root.Dropbox.DropboxPanel.PossibleReward_0");
    element->ReplaceRectTransform(object.GetBehaviourRefTo(rect));
    element->ReplaceBoolean(true);
    element->isVisible(true);
    element->isActive(true);

    pool.Return(*element);
    EXPECT_EQ(object.Parent(), &canvasObject);
    EXPECT_EQ(object.LocalPosition(), Platform::Vector3(-5000.0f, -5000.0f, 0.0f));
    EXPECT_FALSE(element->boolean().Value);
    EXPECT_FALSE(element->hasName());
    EXPECT_FALSE(element->isVisible());
    EXPECT_FALSE(element->isActive());
    EXPECT_EQ(pool.ParkedCount(), 1u);
}

// The widget's value table, on the shipped reward element.
class DropboxRewardWidgetTest : public ::testing::Test {
protected:
    DropboxRewardWidgetTest() {
        engine.host.AddScene("Ui");
        engine.loop.Tweens(&tweens);
        Ui::Dropboxes::BuildDropboxRewardWidget(object, tweens, animations);
        widget = object.GetBehaviour<Ui::Dropboxes::DropboxRewardWidget>();
        element = dudero.CreateEntity();
        element->ReplaceName("Reward");
    }

    Platform::Engine::SceneObject& PartNamed(Platform::Engine::SceneObject& parent, const std::string& name) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (parent.Child(i).Name() == name) return parent.Child(i);
        throw Platform::Exception("no part " + name);
    }
    ~DropboxRewardWidgetTest() override { engine.loop.Tweens(nullptr); }

    // Frames of 0.1 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }
    float Scale() const { return object.LocalScale().x; }

    Support::Engine::HeadlessEngine engine;
    Platform::Tween::TweenManager tweens{engine.time};
    // The shipped animation assets.
    Zelk::TweenEditor::TweenAnimationAssets animations = Zelk::TweenEditor::TweenAnimationAssets::Load(
        std::filesystem::path(VARNHOLT_CONTENT_DIR) / "ui" / Zelk::TweenEditor::TweenAnimationAssets::FileName);
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Reward");
    Ui::Dropboxes::DropboxRewardWidget* widget = nullptr;
    DuderoContext dudero;
    DuderoEntity* element = nullptr;
};

TEST_F(DropboxRewardWidgetTest, TheQuantityShowsAboveOneTheGradeColoursTheFrameTheLevelLightsStars) {
    ASSERT_NE(widget, nullptr);
    auto& quantity = *PartNamed(object, "Quantity").GetBehaviour<Platform::Ui::Label>();
    for (auto [value, shown] : {std::pair{1, false}, {2, true}, {0, false}}) {
        element->ReplaceIndex(value);
        widget->OnIndexChanged(*element);
        EXPECT_EQ(quantity.Owner().ActiveSelf(), shown) << value;
    }
    element->ReplaceIndex(2);
    widget->OnIndexChanged(*element);
    EXPECT_EQ(quantity.Text(), "2");

    element->ReplaceGrade(EGrade::Legendary);
    widget->OnGradeChanged(*element);
    const Platform::Ui::Image* grade = PartNamed(object, "Grade").GetBehaviour<Platform::Ui::Image>();
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->GetColor(), Ui::Styles::ColorExtensions::GradeCellColor(EGrade::Legendary));

    element->ReplaceLevel(2);
    widget->OnLevelChanged(*element);
    Platform::Engine::SceneObject& stars = PartNamed(object, "Stars");
    std::vector<bool> lit;
    for (std::size_t i = 0; i < stars.ChildCount(); ++i) lit.push_back(stars.Child(i).Child(0).ActiveSelf());
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false, false}));
}

// Boolean false hides (and the group stops taking touches); true shows, or for a received item
// undoes the hide without the show. Flag and Selected play only on true; Mark true plays the
// rewarded pulse and false resets it.
TEST_F(DropboxRewardWidgetTest, TheRollsValuesPlayTheAnimations) {
    Platform::Ui::CanvasGroup* found = object.GetBehaviour<Platform::Ui::CanvasGroup>();
    ASSERT_NE(found, nullptr);
    Platform::Ui::CanvasGroup& group = *found;
    element->ReplaceBoolean(false);
    widget->OnBooleanChanged(*element);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    Frames(3);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);

    // A received item: the hide is reset at once, with no show (which would start small).
    element->ReplaceMark(true);
    element->ReplaceBoolean(true);
    widget->OnBooleanChanged(*element);
    EXPECT_TRUE(group.Interactable());
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(tweens.PlayingCount(), 0u);

    // Otherwise the show fades in from nothing as it grows.
    element->ReplaceMark(false);
    widget->OnBooleanChanged(*element);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    Frames(3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    struct Case {
        const char* name;
        bool value;
        bool bumps;
    };
    for (const Case& c : {Case{"pick false", false, false}, Case{"pick true", true, true},
                          Case{"select false", false, false}, Case{"select true", true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.name[0] == 'p') {
            element->ReplaceFlag(c.value);
            widget->OnFlagChanged(*element);
        } else {
            element->isSelected(c.value);
            widget->OnSelectedChanged(*element);
        }
        Frames(1);
        EXPECT_EQ(Scale() > 1.0f, c.bumps);
        Frames(3);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        EXPECT_EQ(tweens.PlayingCount(), 0u);
    }

    // The pulse runs until the mark is taken away, which puts the element back at its size.
    element->ReplaceMark(true);
    widget->OnMarkChanged(*element);
    Frames(20);
    EXPECT_EQ(tweens.PlayingCount(), 1u);
    element->ReplaceMark(false);
    widget->OnMarkChanged(*element);
    EXPECT_EQ(tweens.PlayingCount(), 0u);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// At build the widget becomes a hint of an item, listens to the roll's values and applies the
// selection once: a fresh element is not selected, so nothing plays.
TEST_F(DropboxRewardWidgetTest, TheBuildListensAndAppliesTheSelectionOnce) {
    DuderoEntity* parent = dudero.CreateEntity();
    parent->ReplaceName("Root.Dropbox.DropboxPanel");
    parent->ReplaceId(InstanceId(1));
    parent->isActive(true);
    DuderoEntity* built = widget->BuildHierarchy(dudero, parent);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->hintType().Type, EHintType::ItemInfo);
    EXPECT_TRUE(built->hasOnSelectedChangedListener());
    EXPECT_TRUE(built->hasOnMarkChangedListener());
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

} // namespace
} // namespace DropboxTests
