/*
 * Two windows hold the structure they were opened on in a StructureLink and use it to link their
 * element. CrateWindow fills in the hooks of AOrganizerStructureWindow and leaves the order of
 * opening to that base, while CorpseLootWindow derives from AWindow directly and carries its own
 * open call, controller list and hiding. The panel pointers are null until the controllers are
 * added, so Panel() can return null before then.
 */
#pragma once

// The screens of a found crate and of a dead body's loot, opened on the structure's entity: the
// player's side on the left, the found container's panel on the right. Their elements are linked
// to the structure they show.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/stations/OrganizerStructureWindow.h"
#include "ui/stations/StructureLink.h"

#include <string>

// Forward declarations are enough here, because this header uses these types only through pointers
// and references.
class StructureEntity;

namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Organizers {
class ContextMenuFlipper;
class CorpseLootPanel;
class CratePanel;
class CratePanelPresenter;
class InventoryFlipper;
} // namespace Ui::Organizers

namespace Stations::Ui {

// What CrateWindow keeps.
struct CrateWindowNeeds {
    ::Ui::Organizers::CratePanelPresenter& _presenter;
};

class CrateWindow final : public AOrganizerStructureWindow, private Platform::Di::Keeps<CrateWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Crate";
    static constexpr const char* TopKey = "Ui.TopPanel.Found";

    CrateWindow(const OrganizerStructureWindowNeeds& organizer, const CrateWindowNeeds& needs);
    ~CrateWindow() override;

    ::Ui::Organizers::CratePanel* Panel() const { return _cratePanel; }

protected:
    Tarvesk::Windows::APanelBuilder& AddStructurePanel() override;
    bool IsPanelActive() const override;
    void OpenOn(StructureEntity& crate) override;
    // Relies on OpenOn having handed the crate to _crate, so the crate has to be opened before its
    // element can be linked.
    void LinkTo(DuderoEntity* element) override { _crate.LinkTo(element); }

private:
    StructureLink _crate{"CrateWindow"};
    ::Ui::Organizers::CratePanel* _cratePanel = nullptr;
};

// What CorpseLootWindow keeps.
struct CorpseLootWindowNeeds {
    ::Ui::Organizers::InventoryFlipper& _inventoryFlipper;
    ::Ui::Organizers::ContextMenuFlipper& _contextMenuFlipper;
};

class CorpseLootWindow final : public Tarvesk::Windows::AWindow,
                               public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                               private Platform::Di::Keeps<CorpseLootWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Backpack";
    static constexpr const char* TopKey = "Ui.TopPanel.DeadBackpack";

    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    explicit CorpseLootWindow(const CorpseLootWindowNeeds& needs);
    ~CorpseLootWindow() override;

    const std::string& Name() const override { return _name; }
    // Shares its name with the protected Open() below, which takes no body and sets up the title,
    // context menu and inventory side. A null body throws.
    void Open(StructureEntity* const& body) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    ::Ui::Organizers::CorpseLootPanel* Panel() const { return _corpseLootPanel; }

protected:
    void AddControllers() override;
    void Open() override;
    void Hide() override;

private:
    // A member and not a temporary, because Name() returns a reference to it.
    std::string _name = "CorpseLoot";
    StructureLink _body{"CorpseLootWindow"};
    ::Ui::Organizers::CorpseLootPanel* _corpseLootPanel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
};

} // namespace Stations::Ui
