/*
 * Turns a table of panels into the controllers of one window and hands the opened mutation on to
 * them. AddControllers walks the table and runs the function of each row that has one, an instance
 * of Add, which also notes the two panels that Open talks to later. Open keeps the selection and
 * passes it to whichever of those two were added, so before AddControllers has run it only stores
 * the pair.
 */
#include "ui/inventory/window/MutationUpgradeWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/mutations/MutationUpgradePanel.h"

#include <type_traits>

namespace Ui {

template <typename TPanel>
void MutationUpgradeWindow::Add(MutationUpgradeWindow& window) {
    TPanel& panel = window.AddController<TPanel>();
    // Decided at compile time: an instance for another panel type holds neither assignment and
    // leaves both pointers alone.
    if constexpr (std::is_same_v<TPanel, Mutations::MutationUpgradePanel>) window._panel = &panel;
    if constexpr (std::is_same_v<TPanel, Hud::TopLabelPanel>) window._topLabel = &panel;
}

const std::array<MutationUpgradePanelRow, MutationUpgradeWindow::RowCount>& MutationUpgradeWindow::Rows() {
    // Built once, on the first call. More than RowCount rows would not compile, while fewer would
    // leave blank rows with a null Add, which MissingPanels would list under an empty name.
    static const std::array<MutationUpgradePanelRow, RowCount> rows{{
        {"OrganizerBackgroundPanel", &Add<Store::OrganizerBackgroundPanel>},
        {"TopBorderPanel", &Add<Hud::TopBorderPanel>},
        {"TopLabelPanel", &Add<Hud::TopLabelPanel>},
        {"MutationUpgradePanel", &Add<Mutations::MutationUpgradePanel>},
        {"CurrencyPanel", &Add<Hud::CurrencyPanel>},
        // One line for every window: the first to build it makes its element, the others share it.
        {"TutorialMessagePanel", &Add<Hints::TutorialMessagePanel>},
        {"BackButtonPanel", &Add<::Ui::Organizers::BackButtonPanel>},
    }};
    return rows;
}

std::vector<std::string_view> MutationUpgradeWindow::MissingPanels() {
    std::vector<std::string_view> missing;
    for (const MutationUpgradePanelRow& row : Rows())
        if (row.Add == nullptr) missing.push_back(row.Panel);
    return missing;
}

std::string MutationUpgradeWindow::NameKey(const Ecs::Umpire::MutationId& mutation) {
    return mutation.Value() + ".Name";
}

void MutationUpgradeWindow::AddControllers() {
    for (const MutationUpgradePanelRow& row : Rows())
        if (row.Add != nullptr) row.Add(*this);
}

void MutationUpgradeWindow::Open(const MutationSelection& selection) {
    _selection = selection;
    if (_panel != nullptr) {
        _panel->Open(selection.first, selection.second);
    }
    if (_topLabel != nullptr) _topLabel->Set(TopLabelIcon, NameKey(selection.second));
}

} // namespace Ui
