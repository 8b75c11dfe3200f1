// The storage button in a window that carries it: hidden new-item mark, the shop on its mail
// category, and no press while a drop box blocks it.

#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "economy/store/OnlyShopWindow.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

namespace StorageButtonPanelTest {

namespace {

using CommonPanels::CommonPanelScene;
using CommonPanels::HudWindow;
using CommonPanels::TestWindow;

class StorageButtonPanelTest : public ::testing::Test, public CommonPanelScene {
protected:
    Ui::Store::OnlyShopWindow& Shop() { return scene.container.Resolve<Ui::Store::OnlyShopWindow>(); }
    Platform::Ui::Button& Button() const { return *storageView->Button.Get(); }
};

TEST_F(StorageButtonPanelTest, ItsElementStandsUnderTheWindowWithTheMarkHiddenAndATapOpensTheMailbox) {
    Open<HudWindow>();
    Open<TestWindow>();
    ASSERT_NE(storageView, nullptr);
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Test.StorageButtonPanel");
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(storageView->NewMark->ActiveSelf());
    EXPECT_FALSE(Shop().OpenedCategory.has_value());

    Button().Click();
    scene.Frames(60);
    EXPECT_EQ(Top(), "OnlyShop");
    EXPECT_EQ(Shop().OpenedCategory, Trade::EProductCategory::Mail);
}

TEST_F(StorageButtonPanelTest, TheButtonCanBePressedExactlyWhileNotBlocked) {
    // Blocked before the panel was ever built: the value shows only from its next change.
    storagePresenter.StorageButtonBlocked.Value(true);
    Open<HudWindow>();
    Open<TestWindow>();
    EXPECT_TRUE(Button().Interactable());

    storagePresenter.StorageButtonBlocked.Value(false);
    storagePresenter.StorageButtonBlocked.Value(true);
    EXPECT_FALSE(Button().Interactable());
    Button().Click();
    scene.Frames(60);
    EXPECT_EQ(Top(), "Test") << "a blocked button opens nothing";
    EXPECT_FALSE(Shop().OpenedCategory.has_value());

    storagePresenter.StorageButtonBlocked.Value(false);
    EXPECT_TRUE(Button().Interactable());
    Button().Click();
    scene.Frames(60);
    EXPECT_EQ(Top(), "OnlyShop");
}

TEST_F(StorageButtonPanelTest, ADisposedPanelNoLongerOpensTheShop) {
    Open<HudWindow>();
    Open<TestWindow>();
    scene.container.Resolve<Ui::Hud::StorageButtonPanel>().Dispose();
    Button().Click();
    scene.Frames(60);
    EXPECT_EQ(Top(), "Test");
}

} // namespace

} // namespace StorageButtonPanelTest
