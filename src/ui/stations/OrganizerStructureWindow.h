#pragma once

// The base of the screens opened on a structure whose own panel stands beside the player's side in
// the organizer (a found crate, the chest, the motorcycle): their shared panel list, title, checks
// and the context menu tracker's steps.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>

class DuderoEntity;
class StructureEntity;

namespace Tarvesk::Windows {
class APanelBuilder;
}
namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Organizers {
class ContextMenuTracker;
}

namespace Stations::Ui {

// What AOrganizerStructureWindow keeps.
struct OrganizerStructureWindowNeeds {
    ::Ui::Organizers::ContextMenuTracker& _tracker;
};

// A prebuilt window opened on a structure: the organizer's background and panels, the structure's
// panel before or after the inventory's, the title, currencies, storage button, context menu, drag
// layer and root button, in that order. Opening it checks the structure and the panel, hands the
// structure on, links the element and clears the tracker; showing it sets the title and tells the
// tracker whether the panel is up, as losing focus and going back do.
class AOrganizerStructureWindow : public Tarvesk::Windows::APrebuildWindow,
                                  public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                                  protected Platform::Di::Keeps<OrganizerStructureWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    // Where the structure's panel stands in the list.
    enum class EPanelPlace { BeforeInventory, AfterInventory };

    // What tells one such window from another.
    struct Look {
        const char* Name;      // the window's name
        const char* Owner;     // its class, which starts its messages
        const char* Structure; // what it is opened on, in "opened with no ..."
        const char* TopIcon;
        const char* TopKey;
        EPanelPlace Place;
    };

    ~AOrganizerStructureWindow() override;

    const std::string& Name() const final { return _name; }
    void Open(StructureEntity* const& structure) final;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) final;
    void OnFocusLost() final;

protected:
    AOrganizerStructureWindow(const OrganizerStructureWindowNeeds& needs, const Look& look);

    // Adds the structure's own panel (one AddController call) and keeps it.
    virtual Tarvesk::Windows::APanelBuilder& AddStructurePanel() = 0;
    virtual bool IsPanelActive() const = 0;
    // Hands the opened structure to the panel and keeps what the element is to be linked to.
    virtual void OpenOn(StructureEntity& structure) = 0;
    // Links the element to what OpenOn kept, once both exist.
    virtual void LinkTo(DuderoEntity* element) = 0;

    void AddControllers() final;
    void Open() final;
    void Back(bool isOpenedAsMain, bool isCurrentPopup) final;

private:
    Look _look;
    std::string _name;
    Tarvesk::Windows::APanelBuilder* _panel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
};

} // namespace Stations::Ui
