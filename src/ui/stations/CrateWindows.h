#pragma once

// The screens of a found crate and of a dead body's loot, opened on the structure's entity: the
// player's side on the left, the found container's panel on the right. Their elements are linked
// to the structure they show.

#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>

class StructureEntity;

namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Organizers {
class ContextMenuFlipper;
class ContextMenuTracker;
class CorpseLootPanel;
class CratePanel;
class CratePanelPresenter;
class InventoryFlipper;
} // namespace Ui::Organizers

namespace Stations::Ui {

// Puts the structure's id and name on the window's element once it exists, then forgets it.
class StructureLink {
public:
    explicit StructureLink(const char* owner);
    ~StructureLink();
    StructureLink(const StructureLink&) = delete;
    StructureLink& operator=(const StructureLink&) = delete;

    void Keep(StructureEntity& structure);
    // Warns once when the kept structure is gone by then, and forgets it.
    void LinkTo(DuderoEntity* element);

private:
    const char* _owner;
    Platform::Ecs::EntityRef<StructureEntity> _structure;
    bool _kept = false;
};

// What CrateWindow keeps.
struct CrateWindowNeeds {
    ::Ui::Organizers::ContextMenuTracker& _tracker;
    ::Ui::Organizers::CratePanelPresenter& _presenter;
};

class CrateWindow final : public Tarvesk::Windows::APrebuildWindow,
                          public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                          private Platform::Di::Keeps<CrateWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Crate";
    static constexpr const char* TopKey = "Ui.TopPanel.Found";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    explicit CrateWindow(const CrateWindowNeeds& needs);
    ~CrateWindow() override;

    const std::string& Name() const override { return _name; }
    void Open(StructureEntity* const& crate) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFocusLost() override;

    ::Ui::Organizers::CratePanel* Panel() const { return _cratePanel; }

protected:
    void AddControllers() override;
    void Open() override;
    void Back(bool isOpenedAsMain, bool isCurrentPopup) override;

private:
    bool IsPanelActive() const;

    std::string _name = "Crate";
    StructureLink _crate{"CrateWindow"};
    ::Ui::Organizers::CratePanel* _cratePanel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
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
    void Open(StructureEntity* const& body) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    ::Ui::Organizers::CorpseLootPanel* Panel() const { return _corpseLootPanel; }

protected:
    void AddControllers() override;
    void Open() override;
    void Hide() override;

private:
    std::string _name = "CorpseLoot";
    StructureLink _body{"CorpseLootWindow"};
    ::Ui::Organizers::CorpseLootPanel* _corpseLootPanel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
};

} // namespace Stations::Ui
