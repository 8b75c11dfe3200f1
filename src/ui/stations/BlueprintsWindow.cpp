/*
 * Assembles the blueprints window from a fixed table that pairs each panel's name with the
 * function that adds it. AddPanels walks the table in order, and the add functions also remember
 * the blueprints panel and the header panel. ShowTab and OpenAt work through those two remembered
 * pointers and skip a panel whose pointer is null.
 */
#include "items/use/BlueprintsWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/inventory/cells/TemporaryMessagePanel.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/stations/BlueprintCraftPanel.h"
#include "ui/stations/BlueprintsPanel.h"
#include "ui/stations/FilterPanel.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <type_traits>

namespace Ui::Blueprints {

BlueprintsWindow::BlueprintsWindow() = default;

// One signature for every panel type lets the table hold plain function pointers. The type tests
// are resolved at compile time, since assigning the pointer of any other panel type would not
// compile.
template <typename TPanel>
void BlueprintsWindow::Add(BlueprintsWindow& window) {
    TPanel& panel = window.AddController<TPanel>();
    if constexpr (std::is_same_v<TPanel, Stations::Ui::BlueprintsPanel>) window._panel = &panel;
    if constexpr (std::is_same_v<TPanel, ::Ui::Organizers::OrganizerHeaderPanel>) window._header = &panel;
}

// The table is built once, on the first call. Its row order is the order in which the panels are
// added, and RowCount must grow with it, as surplus rows do not compile.
const std::array<BlueprintsPanelRow, BlueprintsWindow::RowCount>& BlueprintsWindow::Rows() {
    static const std::array<BlueprintsPanelRow, RowCount> rows{{
        {"OrganizerBackgroundPanel", &Add<::Ui::Store::OrganizerBackgroundPanel>},
        {"BlueprintsPanel", &Add<Stations::Ui::BlueprintsPanel>},
        {"BlueprintCraftPanel", &Add<Stations::Ui::BlueprintCraftPanel>},
        {"FilterPanel", &Add<Stations::Ui::FilterPanel>},
        {"TopBorderPanel", &Add<::Ui::Hud::TopBorderPanel>},
        {"OrganizerHeaderPanel", &Add<::Ui::Organizers::OrganizerHeaderPanel>},
        {"CurrencyPanel", &Add<::Ui::Hud::CurrencyPanel>},
        {"StorageButtonPanel", &Add<::Ui::Hud::StorageButtonPanel>},
        {"BackButtonPanel", &Add<::Ui::Organizers::BackButtonPanel>},
        {"TemporaryMessagePanel", &Add<::Ui::InventoryUi::TemporaryMessagePanel>},
        {"TestHelperPanel", &Add<::Ui::TestHelpers::TestHelperPanel>},
    }};
    return rows;
}

// Names the rows that have no add function, which AddPanels passes over silently.
std::vector<std::string_view> BlueprintsWindow::MissingPanels() {
    std::vector<std::string_view> missing;
    for (const BlueprintsPanelRow& row : Rows())
        if (row.Add == nullptr) missing.push_back(row.Panel);
    return missing;
}

void BlueprintsWindow::AddPanels() {
    for (const BlueprintsPanelRow& row : Rows())
        if (row.Add != nullptr) row.Add(*this);
}

void BlueprintsWindow::ShowTab() {
    if (_header != nullptr) _header->SetSelector(::Ui::Hud::EOrganizerHeaderButtonsType::Blueprints);
}

// The header's tab is switched even when the panel then finds no such blueprint.
void BlueprintsWindow::OpenAt(const ::Blueprints::BlueprintId& id) {
    ShowTab();
    if (_panel != nullptr) _panel->Open(id);
}

} // namespace Ui::Blueprints
