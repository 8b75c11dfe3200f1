/*
 * Builds the window from a table: each row ties a panel's name and element to a function that adds
 * that panel. AddControllers walks the rows in order, so the table alone decides which panels
 * exist and how they stack.
 */
#include "world/building/ui/BuildingWindow.h"

#include "world/building/ui/BuildingConstructionPanel.h"
#include "world/building/ui/BuildingContextMenuPanel.h"
#include "world/building/ui/BuildingDescriptionPanel.h"
#include "world/building/ui/BuildingExitPanel.h"
#include "world/building/ui/BuildingFilterPanel.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/ui/BuildingRecipesPanel.h"
#include "world/building/ui/BuildingSidePanels.h"
#include "world/building/ui/BuildingTouchPanel.h"

namespace Buildings::Ui {

// Turns a panel type into a plain function pointer that fits a table row. The definition can stay
// here because only Rows instantiates it.
template <typename TPanel>
void BuildingWindow::Add(BuildingWindow& window) {
    window.AddController<TPanel>();
}

const std::array<BuildingPanelRow, BuildingWindow::RowCount>& BuildingWindow::Rows() {
    // The touch surface comes first so that the other panels lie above it. A tenth row would not
    // compile until RowCount grows, while a dropped row would leave an empty one at the end, with
    // no name and a null Add.
    static const std::array<BuildingPanelRow, RowCount> rows{{
        {"BuildingTouchPanel", "Touch", &Add<Ecs::Building::Ui::BuildingTouchPanel>},
        {"BuildingContextMenuPanel", "ContextMenu", &Add<Ecs::Building::Ui::BuildingContextMenuPanel>},
        {"BuildingMessagePanel", "Message", &Add<Ecs::Building::Ui::BuildingMessagePanel>},
        {"BuildingConstructionPanel", "BuildingConstruction", &Add<Ecs::Building::Ui::BuildingConstructionPanel>},
        {"BuildingRecipesPanel", "BuildingRecipesPanel", &Add<Ecs::Building::Ui::BuildingRecipesPanel>},
        {"BuildingDescriptionPanel", "Information", &Add<Ecs::Building::Ui::BuildingDescriptionPanel>},
        {"BuildingFilterPanel", "Filter", &Add<Ecs::Building::Ui::BuildingFilterPanel>},
        {"BuildingCurrencyPanel", "BuildingCurrencyPanel", &Add<Ecs::Building::Ui::BuildingCurrencyPanel>},
        {"BuildingExitPanel", "ClosePanel", &Add<Ecs::Building::Ui::BuildingExitPanel>},
    }};
    return rows;
}

// Every row now has its function, so the list is empty.
std::vector<std::string_view> BuildingWindow::MissingPanels() {
    std::vector<std::string_view> missing;
    for (const BuildingPanelRow& row : Rows())
        if (row.Add == nullptr) missing.push_back(row.Panel);
    return missing;
}

void BuildingWindow::AddControllers() {
    for (const BuildingPanelRow& row : Rows())
        if (row.Add != nullptr) row.Add(*this);
}

void BuildingWindow::Open() { _presenter.OnPreOpen.Fire(); }

} // namespace Buildings::Ui
