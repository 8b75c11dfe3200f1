/*
 * Assembles the window from a fixed table of panels and keeps the context menu tracker informed as
 * the window opens, loses focus and goes back. AddControllers walks the table and remembers the
 * character panel's builder, which Open then hands to the tracker. AddControllers therefore has to
 * run before Open, or Open takes the branch for a window without that panel.
 */
#include "ui/inventory/window/InventoryWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/character/CharacterPanel.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/testhelpers/TestHelperPanel.h"

namespace Ui::Organizers {

// Every instantiation has the same plain signature, so its address fits the function pointer in a
// row, which a call to the member template could not do directly.
template <typename TPanel>
Tarvesk::Windows::APanelBuilder* InventoryWindow::Add(InventoryWindow& window) {
    return &window.AddController<TPanel>();
}

InventoryWindow::InventoryWindow(const InventoryWindowNeeds& needs) : Keeps(needs) {}

InventoryWindow::~InventoryWindow() = default;

const std::array<InventoryPanelRow, InventoryWindow::RowCount>& InventoryWindow::Rows() {
    // Built on the first call and shared afterwards. A thirteenth row would not compile until
    // RowCount grows, while a deleted row would leave a trailing one with an empty name and a null
    // Add, which MissingPanels would then report.
    static const std::array<InventoryPanelRow, RowCount> rows{{
        {"OrganizerBackgroundPanel", &Add<::Ui::Store::OrganizerBackgroundPanel>},
        {"OrganizerPanel", &Add<OrganizerPanel>},
        {"CharacterPanel", &Add<::Ui::Organizers::CharacterPanel>},
        {"InventoryPanel", &Add<InventoryPanel>},
        {"ItemContextMenuPanel", &Add<OrganizerContextMenuPanel>},
        {"DraggablePanel", &Add<::Ui::InventoryUi::DraggablePanel>},
        {"TopBorderPanel", &Add<::Ui::Hud::TopBorderPanel>},
        {"CurrencyPanel", &Add<::Ui::Hud::CurrencyPanel>},
        {"OrganizerHeaderPanel", &Add<OrganizerHeaderPanel>},
        {"StorageButtonPanel", &Add<::Ui::Hud::StorageButtonPanel>},
        {"BackButtonPanel", &Add<::Ui::Organizers::BackButtonPanel>},
        {"TestHelperPanel", &Add<::Ui::TestHelpers::TestHelperPanel>},
    }};
    return rows;
}

std::vector<std::string_view> InventoryWindow::MissingPanels() {
    std::vector<std::string_view> missing;
    // The returned views point at the table's string literals, so they stay valid after the call.
    // With all twelve rows filled in, the list is empty.
    for (const InventoryPanelRow& row : Rows())
        if (row.Add == nullptr) missing.push_back(row.Panel);
    return missing;
}

void InventoryWindow::AddControllers() {
    for (const InventoryPanelRow& row : Rows()) {
        if (row.Add == nullptr) continue;
        Tarvesk::Windows::APanelBuilder* panel = row.Add(*this);
        // The match is on the row's text, so renaming that row in the table leaves _characterPanel
        // null and sends Open down its else branch.
        if (row.Panel == "CharacterPanel") _characterPanel = panel;
    }
}

bool InventoryWindow::IsCharacterPanelActive() const {
    // The null test has to come first; a presenter without the property counts as inactive.
    return _presenter.IsActive != nullptr && _presenter.IsActive->Value();
}

void InventoryWindow::Open() {
    _organizerHeader.SetSelector(::Ui::Hud::EOrganizerHeaderButtonsType::Inventory);
    if (_characterPanel != nullptr) {
        _tracker.OnOpen(IsCharacterPanelActive(), *_characterPanel);
    } else {
        // Without the right-column panel there is nothing for the context menu to stand in for.
        _tracker.Clear();
        _flipper.SetLeft();
    }
}

void InventoryWindow::OnFocusLost() {
    APrebuildWindow::OnFocusLost();
    // The flag is read after the base call, so the tracker gets the state which that call leaves
    // behind.
    _tracker.OnBeforeHide(IsCharacterPanelActive());
}

void InventoryWindow::Back(bool isOpenedAsMain, bool isCurrentPopup) {
    APrebuildWindow::Back(isOpenedAsMain, isCurrentPopup);
    // Only (true, false), a main window with no popup current, skips the tracker; (true, true) and
    // both cases with isOpenedAsMain false reach it.
    if (!isOpenedAsMain || isCurrentPopup) _tracker.OnBack();
}

} // namespace Ui::Organizers
