#pragma once

// The window that upgrades one mutation of the player's tree, opened with its branch and id: the
// upgrade panel gets the pair and the top label names the mutation.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/hud/PlayerMutationWindow.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Mutations {
class MutationUpgradePanel;
}

namespace Ui {

class MutationUpgradeWindow;

// One panel of the window, in the order the panels are added.
struct MutationUpgradePanelRow {
    std::string_view Panel;
    // Adds the panel to the window; none while its class can't be bound yet.
    void (*Add)(MutationUpgradeWindow& window) = nullptr;
};

class MutationUpgradeWindow final : public Tarvesk::Windows::AWindow,
                                    public Tarvesk::Windows::IOpenWindow<MutationSelection> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<MutationSelection>>;

    static constexpr std::size_t RowCount = 7;
    static constexpr const char* TopLabelIcon = "UiIcons.Mutations";

    // The window's panels, in table order.
    static const std::array<MutationUpgradePanelRow, RowCount>& Rows();
    // The rows skipped, in table order.
    static std::vector<std::string_view> MissingPanels();
    // The top label's key of a mutation: "{0}.Name" with its id.
    static std::string NameKey(const Ecs::Umpire::MutationId& mutation);

    const std::string& Name() const override { return _name; }
    void Open(const MutationSelection& selection) override;

    // The pair the window was last opened with.
    const std::optional<MutationSelection>& Selection() const { return _selection; }

protected:
    void AddControllers() override;

private:
    template <typename TPanel>
    static void Add(MutationUpgradeWindow& window);

    std::string _name = "MutationUpgrade";
    std::optional<MutationSelection> _selection;
    Ui::Mutations::MutationUpgradePanel* _panel = nullptr;
    Ui::Hud::TopLabelPanel* _topLabel = nullptr;
};

} // namespace Ui
