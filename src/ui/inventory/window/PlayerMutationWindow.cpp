/*
 * Assembles the mutation window from a fixed table of panels, and forwards tab and selection
 * requests to two of them. AddPanels walks the table in order, and each row's function creates its
 * controller and keeps a pointer to it if it is the header or the mutation tree. ShowTab and
 * Select work through those pointers, so they have an effect only after AddPanels has run.
 */
#include "ui/hud/PlayerMutationWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/mutations/PlayerMutationPanel.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <type_traits>

namespace Ui {

PlayerMutationWindow::PlayerMutationWindow() = default;

// One instance per panel type serves as the table's function pointer. The type tests are settled
// at compile time, so only the two matching instances store a pointer.
template <typename TPanel>
void PlayerMutationWindow::Add(PlayerMutationWindow& window) {
    TPanel& panel = window.AddController<TPanel>();
    if constexpr (std::is_same_v<TPanel, Mutations::PlayerMutationPanel>) window._panel = &panel;
    if constexpr (std::is_same_v<TPanel, Organizers::OrganizerHeaderPanel>) window._header = &panel;
}

// RowCount has to follow the list: too many rows do not compile, while too few leave blank rows at
// the end, which MissingPanels would report.
const std::array<PlayerMutationPanelRow, PlayerMutationWindow::RowCount>& PlayerMutationWindow::Rows() {
    static const std::array<PlayerMutationPanelRow, RowCount> rows{{
        {"OrganizerBackgroundPanel", &Add<Store::OrganizerBackgroundPanel>},
        {"TopBorderPanel", &Add<Hud::TopBorderPanel>},
        {"PlayerMutationPanel", &Add<Mutations::PlayerMutationPanel>},
        {"OrganizerHeaderPanel", &Add<Organizers::OrganizerHeaderPanel>},
        {"CurrencyPanel", &Add<Hud::CurrencyPanel>},
        {"StorageButtonPanel", &Add<Hud::StorageButtonPanel>},
        {"BackButtonPanel", &Add<::Ui::Organizers::BackButtonPanel>},
        {"TestHelperPanel", &Add<TestHelpers::TestHelperPanel>},
        // Its element is built under the first window that builds it, which must stay the HUD: this
        // window is prebuilt before the HUD, so it would take the line's element from the HUD.
        {"TutorialMessagePanel"},
    }};
    return rows;
}

// Lists the rows without an Add function, which AddPanels skips; with the present table that is
// TutorialMessagePanel alone.
std::vector<std::string_view> PlayerMutationWindow::MissingPanels() {
    std::vector<std::string_view> missing;
    for (const PlayerMutationPanelRow& row : Rows())
        if (row.Add == nullptr) missing.push_back(row.Panel);
    return missing;
}

void PlayerMutationWindow::AddPanels() {
    for (const PlayerMutationPanelRow& row : Rows())
        if (row.Add != nullptr) row.Add(*this);
}

void PlayerMutationWindow::ShowTab() {
    if (_header != nullptr) _header->SetSelector(Hud::EOrganizerHeaderButtonsType::Mutation);
}

// The pair holds the branch first and the mutation second, the order OnSelect takes them in.
void PlayerMutationWindow::Select(const MutationSelection& selection) {
    if (_panel != nullptr) _panel->OnSelect(selection.first, selection.second);
}

} // namespace Ui
