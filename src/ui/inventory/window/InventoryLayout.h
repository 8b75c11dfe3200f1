#pragma once

// The inventory windows' layout helpers: which column the player's inventory panel stands in, and
// which right-column panel the item context menu takes the place of while an item is selected.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Tarvesk::Windows {
class APanelBuilder;
}

namespace Ui::Organizers {

class InventoryPanel;
class OrganizerPanelPresenter;

// What InventoryFlipper keeps.
struct InventoryFlipperNeeds {
    OrganizerPanelPresenter& _organizer;
    InventoryPanel& _inventory;
};

// Puts the inventory panel's view under the current organizer window's left or right column; an
// anchor not published yet leaves the view where it is.
class InventoryFlipper final : private Platform::Di::Keeps<InventoryFlipperNeeds> {
public:
    using Keeps::Keeps;

    void SetLeft();
    void SetRight();
};

// The right-column panel the context menu hides while an item is selected, if any.
class ContextMenuFlipper final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    void Register(Tarvesk::Windows::APanelBuilder& panel) { _panel = &panel; }
    void Show();
    void Hide();
    // Hides the registered panel, then forgets it.
    void Clear();
    void Dispose() override { _panel = nullptr; }

    Tarvesk::Windows::APanelBuilder* Registered() const { return _panel; }

private:
    Tarvesk::Windows::APanelBuilder* _panel = nullptr;
};

// What ContextMenuTracker keeps.
struct ContextMenuTrackerNeeds {
    ContextMenuFlipper& _contextMenu;
    InventoryFlipper& _flipper;
};

// Remembers whether the right-column panel was shown when the window opened or lost focus, so a
// back step hides it only when it was not.
class ContextMenuTracker final : private Platform::Di::Keeps<ContextMenuTrackerNeeds> {
public:
    using Keeps::Keeps;

    void OnOpen(bool isPanelActive, Tarvesk::Windows::APanelBuilder& panel);
    void Register(Tarvesk::Windows::APanelBuilder& panel);
    void OnBeforeHide(bool isPanelActive) { _isPanelActive = isPanelActive; }
    void Clear() { _isPanelActive = false; }
    void OnBack();

    bool IsPanelActive() const { return _isPanelActive; }

private:
    bool _isPanelActive = false;
};

} // namespace Ui::Organizers
