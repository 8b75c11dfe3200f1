// The values the HUD's systems write every frame, changed or not, reach the actions panel's
// elements without allocating once each has been written; and the kept child names they are found by.

#include "HudScene.h"
#include "combat/keys/EWeaponType.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/HudPanels.h"
#include "ui/hud/HudWindow.h"

// The program counts through the allocator that IconCountableViewTest.cpp replaces.
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::Shared::EWeaponType;
using HudTests::HudScene;
using Ui::Hud::HudChildNames;
using Ui::Hud::HudWindow;

const std::string Panel = "Root.Hud.ActionsHudPanel.";

TEST(HudPanelAllocation, TheActionsPanelsFrameValuesAllocateNothingOnceWritten) {
    HudScene hud;
    hud.Open<HudWindow>();
    auto& presenter = hud.Get<Ui::Hud::ActionHudPanelPresenter>();
    // As the execution, reload, durability and primary-progress systems write them each frame.
    const auto frame = [&](bool on, float progress) {
        presenter.CanExecute.Value(on);
        presenter.Reloading.Value(on);
        presenter.ShowAmmo.Value(on);
        presenter.ReloadProgress.Value(progress);
        presenter.WeaponDurability.Value(progress);
        presenter.PrimaryProgress.Value(progress);
        presenter.WeaponType.Value(on ? EWeaponType::Ranged : EWeaponType::Melee);
    };
    frame(true, 0.5f);
    frame(false, 0.25f);
    struct Case {
        bool on;
        float progress;
    };
    // Unchanged, then changed each time.
    const Case cases[] = {{false, 0.25f}, {false, 0.25f}, {true, 0.75f}, {false, 0.1f}, {true, 1.0f}};
    for (const Case& c : cases) {
        std::size_t allocations = 0;
        {
            const Support::Counting::Scope counted;
            frame(c.on, c.progress);
            allocations = counted.Count();
        }
        EXPECT_EQ(allocations, 0u) << c.on << ' ' << c.progress;
        // Still written: a lookup that found nothing would allocate nothing too.
        EXPECT_EQ(hud.Find(Panel + "ExecuteIcon")->isVisible(), c.on);
        EXPECT_EQ(hud.Find(Panel + "SwitchTargetButton")->isVisible(), c.on);
        EXPECT_FLOAT_EQ(hud.Find(Panel + "PrimaryProgress")->float_().Value, c.progress);
    }
}

TEST(HudChildNames, NamesEachChildUnderItsPanelAndKeepsTheNamesInPlaceUntilThePanelChanges) {
    HudChildNames names;
    names.Panel("Root.Hud.ActionsHudPanel");
    const std::string& icon = names.Of("ExecuteIcon");
    // Enough further children that a growing array would have moved the first name.
    for (int i = 0; i < 40; ++i) {
        const std::string child = "Child" + std::to_string(i);
        EXPECT_EQ(names.Of(child), "Root.Hud.ActionsHudPanel." + child);
    }
    EXPECT_EQ(icon, "Root.Hud.ActionsHudPanel.ExecuteIcon");
    EXPECT_EQ(&names.Of("ExecuteIcon"), &icon);

    // The same panel again keeps its names; another panel names them afresh.
    names.Panel("Root.Hud.ActionsHudPanel");
    EXPECT_EQ(&names.Of("ExecuteIcon"), &icon);
    names.Panel("Root.Result.ActionsHudPanel");
    EXPECT_EQ(names.Panel(), "Root.Result.ActionsHudPanel");
    EXPECT_EQ(names.Of("ExecuteIcon"), "Root.Result.ActionsHudPanel.ExecuteIcon");
    EXPECT_EQ(names.Of("Child3"), "Root.Result.ActionsHudPanel.Child3");
}

} // namespace
