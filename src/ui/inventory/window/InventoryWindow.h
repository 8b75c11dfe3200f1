#pragma once

// The player's inventory window, opened from the HUD: the pockets and backpack on the left, the
// worn equipment (or, while an item is selected, its context menu) on the right, under the
// organizer header.

#include "economy/store/IOrganizerWindow.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvesk::Windows {
class APanelBuilder;
}

namespace Ui::Organizers {

class CharacterPanelPresenter;
class ContextMenuTracker;
class InventoryFlipper;
class InventoryWindow;
class OrganizerHeaderPanel;

// One panel of the window, in drawing order; Add is none while its class does not exist yet.
struct InventoryPanelRow {
    std::string_view Panel;
    Tarvesk::Windows::APanelBuilder* (*Add)(InventoryWindow& window) = nullptr;
};

// What InventoryWindow keeps.
struct InventoryWindowNeeds {
    OrganizerHeaderPanel& _organizerHeader;
    CharacterPanelPresenter& _presenter;
    ContextMenuTracker& _tracker;
    InventoryFlipper& _flipper;
};

class InventoryWindow final : public Tarvesk::Windows::APrebuildWindow,
                              public IOrganizerWindow,
                              private Platform::Di::Keeps<InventoryWindowNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow, IOrganizerWindow>;

    static constexpr std::size_t RowCount = 12;

    explicit InventoryWindow(const InventoryWindowNeeds& needs);
    ~InventoryWindow() override;

    static const std::array<InventoryPanelRow, RowCount>& Rows();
    // The rows skipped because their panel class does not exist yet, in table order.
    static std::vector<std::string_view> MissingPanels();

    const std::string& Name() const override { return _name; }
    void OnFocusLost() override;

    Tarvesk::Windows::APanelBuilder* CharacterPanel() const { return _characterPanel; }

protected:
    void AddControllers() override;
    void Open() override;
    void Back(bool isOpenedAsMain, bool isCurrentPopup) override;

private:
    template <typename TPanel>
    static Tarvesk::Windows::APanelBuilder* Add(InventoryWindow& window);
    bool IsCharacterPanelActive() const;

    std::string _name = "Inventory";
    Tarvesk::Windows::APanelBuilder* _characterPanel = nullptr;
};

} // namespace Ui::Organizers
