/*
 * Polls the screen and one statistic to lead the player from the inventory button to the eaten
 * meat and back to the HUD. Execute answers Success, InProgress or Failed from what is shown at
 * that moment. The steps lean on each other: a successful choice of the meat leaves the item
 * menu's equip area hidden, and the use step's Exit brings it back. The limits on the food are
 * lifted only when the last step exits.
 */
#include "progression/tutorial/chapters/base/BaseMealTutorialSteps.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/chapters/base/BaseCampfireTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseGuidance.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/window/InventoryPanel.h"

#include <span>

namespace Ecs::Tutorial::Base {

using Duderos::DuderoContextExtensions;
using Zelk::Storekeeper::ItemInstanceId;

namespace {

const std::string HudName = Duderos::Tutorial::DuderoUiElements::Hud;

// Asked first in three Execute methods, so a recorded meal outweighs any window state: a Total of
// 0 gives false, 1 gives true.
bool HasEaten(const Zelk::Statistics::IStatistics& statistics) {
    return statistics.GetEntry(Meal::EatenKey).Total > 0.0;
}

// Shows or hides the item menu's equip area; nothing while the menu has no element.
void ShowEquipArea(DuderoContext& dudero, const ::Ui::Repair::OrganizerContextMenuPresenter& menu, bool visible) {
    // The name is read afresh on each call. An empty one would turn the lookup into a bare
    // ".EquipContainer", so the call ends there.
    const std::string& panel = menu.PanelName.Value();
    if (panel.empty()) return;
    if (DuderoEntity* area = DuderoContextExtensions::Find(dudero, panel + Meal::EquipContainer))
        area->isVisible(visible);
}

} // namespace

// --- 6010 ---

void BaseOpenInventoryWindowTutorialStep::Exit() { DuderoContextExtensions::ResetUiPath(_dudero); }

EPathProcessResult BaseOpenInventoryWindowTutorialStep::Execute() {
    if (HasEaten(_statistics)) return EPathProcessResult::Success;
    const std::string& panel = _inventoryPanel.PanelName.Value();
    if (!panel.empty() && Duderos::DuderoContextExtensions::IsWindowActive(_dudero, panel))
        return EPathProcessResult::Success;
    // The path is set here and not in Enter because the button may not exist yet; a frame without
    // it leaves the path as it is.
    if (DuderoContextExtensions::Find(_dudero, Button) == nullptr) return EPathProcessResult::InProgress;
    KeepUiPathAt(_dudero, Button);
    return EPathProcessResult::InProgress;
}

// --- 6020 ---

void BaseSelectGrilledMeatTutorialStep::Enter() {
    // Counting first keeps a second entry, after a step back, from giving another meat: a count of
    // 0 adds one, a count of 1 adds nothing.
    if (_inventory.Count(Meal::GrilledMeat) <= 0) {
        // With no room the step finds no meat to point at and steps back until there is some.
        const Storekeeper::AddResult added = _inventory.Add(Meal::GrilledMeat, 1);
        if (!added.Fits()) D::Warning("[BaseSelectGrilledMeat]", "no room for", Meal::GrilledMeat.Value());
    }
    ASelectInventoryItemTutorialStep::Enter();
    ShowEquipArea(_dudero, _contextMenu, false);
}

void BaseSelectGrilledMeatTutorialStep::Exit() { ASelectInventoryItemTutorialStep::Exit(); }

EPathProcessResult BaseSelectGrilledMeatTutorialStep::Execute() {
    if (HasEaten(_statistics)) return EPathProcessResult::Success;
    const EPathProcessResult result = ASelectInventoryItemTutorialStep::Execute();
    // Only a failure shows the area again here. On Success it stays hidden for the use step.
    if (result == EPathProcessResult::Failed) ShowEquipArea(_dudero, _contextMenu, true);
    return result;
}

// --- 6030 ---

void BaseUseGrilledMeatTutorialStep::Enter() {
    const std::string& panel = _contextMenu.PanelName.Value();
    if (panel.empty()) return;
    const std::string button = panel + Meal::UseButton;
    DuderoContextExtensions::ReplaceUiPath(_dudero, std::span(&button, 1));
}

void BaseUseGrilledMeatTutorialStep::Exit() {
    DuderoContextExtensions::ResetUiPath(_dudero);
    ShowEquipArea(_dudero, _contextMenu, true);
}

EPathProcessResult BaseUseGrilledMeatTutorialStep::Execute() {
    // Comes before the menu checks: if the menu is gone once the meat is eaten, they would report
    // a failure.
    if (HasEaten(_statistics)) return EPathProcessResult::Success;
    const std::string& panel = _contextMenu.PanelName.Value();
    // The menu closed, or showing anything but the meat, sends the player back to choosing it.
    if (panel.empty() || !Duderos::DuderoContextExtensions::IsWindowActive(_dudero, panel))
        return EPathProcessResult::Failed;
    const ItemInstanceId& current = _contextMenu.CurrentItem.Value();
    // Only the item's kind is compared, so any instance of grilled meat will do, not just the one
    // chosen earlier.
    const bool showsMeat = !(current == ItemInstanceId::None()) && current.Target == Meal::GrilledMeat;
    return showsMeat ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

// --- 6040 ---

void BaseInventoryCloseTutorialStep::Enter() {
    DuderoContextExtensions::ReplaceUiPath(_dudero, std::span(&HudName, 1));
}

void BaseInventoryCloseTutorialStep::Exit() {
    DuderoContextExtensions::ResetUiPath(_dudero);
    // Both foods leave the unbreakable items, but only raw meat leaves the blocked ones. Doing
    // this in Exit keeps the limits in force while the step still waits for the HUD.
    Storekeeper::ItemsContextExtension::RemoveFromUnbreakableItems(_items, Foods);
    Storekeeper::ItemsContextExtension::RemoveFromBlockedUseItems(_items, Meal::RawMeat);
}

EPathProcessResult BaseInventoryCloseTutorialStep::Execute() {
    return Duderos::DuderoContextExtensions::IsWindowActive(_dudero, HudName) ? EPathProcessResult::Success
                                                                              : EPathProcessResult::InProgress;
}

} // namespace Ecs::Tutorial::Base
