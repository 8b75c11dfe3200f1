// The equipment figure's markers under "Root.Hud.EquipmentsStatus": shown while their slot is
// equipped and coloured by the slot's durability share.

#include "HudScene.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/feed/HudPresenters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the equipment markers through the presenter's two keyed sets, Durability and Equipped,
// and reads visibility and colour off the marker elements. A value is stored with Set and
// announced with Fire. Each test calls Prebuild first, because the markers are looked up by path.
class EquipmentsStatusView : public ::testing::Test {
protected:
    DuderoEntity& Marker(const std::string& key) { return *hud.Find("Root.Hud.EquipmentsStatus." + key); }

    HudTests::HudScene hud;
};

TEST_F(EquipmentsStatusView, EveryMarkerIsHiddenUntilItsSlotIsEquipped) {
    hud.Prebuild();
    for (const std::string& key : Ui::Hud::EquipmentsStatusPanelPresenter::SlotKeys()) {
        // Marker dereferences what Find returns, so a missing element has to stop the test here,
        // with the key printed.
        ASSERT_NE(hud.Find("Root.Hud.EquipmentsStatus." + key), nullptr) << key;
        EXPECT_FALSE(Marker(key).isVisible()) << key;
    }
}

TEST_F(EquipmentsStatusView, AnEquippedSlotShowsInTheGradientsColourAndADurabilityChangeRecolours) {
    hud.Prebuild();
    auto& presenter = hud.Get<Ui::Hud::EquipmentsStatusPanelPresenter>();
    // The share is stored without a Fire of its own, so the marker has to pick it up when Equipped
    // fires.
    presenter.Durability.Set("HeadDurability", 0.3f);
    presenter.Equipped.Set("HeadDurability", true);
    presenter.Equipped.Fire();
    ASSERT_TRUE(Marker("HeadDurability").isVisible());
    ASSERT_TRUE(Marker("HeadDurability").hasColor());
    // Red at 0, green at 1.
    EXPECT_NEAR(Marker("HeadDurability").color().Value.r, 0.7f, 1e-4f);
    // A share of 0.3 lies three tenths of the way from red to green: red is 1 - 0.3 = 0.7 and
    // green is 0.3.
    EXPECT_NEAR(Marker("HeadDurability").color().Value.g, 0.3f, 1e-4f);
    EXPECT_FALSE(Marker("BodyDurability").isVisible());

    presenter.Durability.Set("HeadDurability", 1.0f);
    // Equipped is not fired again: the durability change alone must recolour a marker that is
    // already shown.
    presenter.Durability.Fire();
    EXPECT_NEAR(Marker("HeadDurability").color().Value.g, 1.0f, 1e-4f);

    presenter.Equipped.Set("HeadDurability", false);
    presenter.Equipped.Fire();
    EXPECT_FALSE(Marker("HeadDurability").isVisible());
}

} // namespace
