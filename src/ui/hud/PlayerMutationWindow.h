#pragma once

// The player's mutation tree, one of the organizer windows. Opened plainly (the HUD's organizer
// button, the header's tab, the level-up window) it shows the mutation tab; opened with a branch
// and a mutation it selects that mutation in the tree.
//
// The HUD and the organizer buttons open it by its type, so the class is known here; its panels
// belong to the inventory windows, which add them (ui/inventory/window/PlayerMutationWindow.cpp).
// Its virtual members stay inline so that naming its type needs nothing of those screens.

#include "combat/keys/Umpire/BranchId.h"
#include "combat/keys/Umpire/MutationId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ui::Organizers {
class OrganizerHeaderPanel;
}
namespace Ui::Mutations {
class PlayerMutationPanel;
}

namespace Ui {

// The mutation to show selected: its branch and its id.
using MutationSelection = std::pair<Ecs::Umpire::BranchId, Ecs::Umpire::MutationId>;

class PlayerMutationWindow;

// One panel of the window, in the order the panels are added.
struct PlayerMutationPanelRow {
    std::string_view Panel;
    // Adds the panel to the window; none while its class does not exist yet.
    void (*Add)(PlayerMutationWindow& window) = nullptr;
};

class PlayerMutationWindow final : public Tarvesk::Windows::APrebuildWindow,
                                   public Tarvesk::Windows::IOpenWindow<MutationSelection> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<MutationSelection>>;

    static constexpr std::size_t RowCount = 9;

    PlayerMutationWindow();

    // The window's panels, in table order.
    static const std::array<PlayerMutationPanelRow, RowCount>& Rows();
    // The rows skipped, in table order: their panel class does not exist yet, or (the tutorial's
    // message line) its element would move from the HUD into this window.
    static std::vector<std::string_view> MissingPanels();

    const std::string& Name() const override { return _name; }
    // The organizer header shows the mutation tab.
    void Open() override { ShowTab(); }
    // The tree shows that mutation of that branch selected.
    void Open(const MutationSelection& selection) override { Select(selection); }

    Ui::Mutations::PlayerMutationPanel* Panel() const { return _panel; }

protected:
    void AddControllers() override { AddPanels(); }

private:
    template <typename TPanel>
    static void Add(PlayerMutationWindow& window);

    void AddPanels();
    void ShowTab();
    void Select(const MutationSelection& selection);

    std::string _name = "PlayerMutation";
    Ui::Mutations::PlayerMutationPanel* _panel = nullptr;
    Ui::Organizers::OrganizerHeaderPanel* _header = nullptr;
};

} // namespace Ui
