#pragma once

// The dog's screen ("Root.Pet"): the player's inventory in one column and the pet panel in the
// right one. Tapping the dog opens it with the dog's creature, whose id and name the element
// carries; the HUD's pet button opens it without one.

#include "economy/store/IOrganizerWindow.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>

namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Organizers {
class ContextMenuTracker;
}

namespace Ui::Pet {

class PetInventoryPanel;
class PetInventoryPanelPresenter;

// What PetInventoryWindow keeps.
struct PetInventoryWindowNeeds {
    PetInventoryPanelPresenter& _presenter;
    ::Ui::Organizers::ContextMenuTracker& _tracker;
};

class PetInventoryWindow final : public Tarvesk::Windows::AWindow,
                                 public Tarvesk::Windows::IOpenWindow<GameEntity*>,
                                 public ::Ui::Organizers::IOrganizerWindow,
                                 private Platform::Di::Keeps<PetInventoryWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Dog";
    static constexpr const char* TopKey = "Ui.TopPanel.Dog";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<GameEntity*>,
                                               ::Ui::Organizers::IOrganizerWindow>;

    explicit PetInventoryWindow(const PetInventoryWindowNeeds& needs);
    ~PetInventoryWindow() override;

    const std::string& Name() const override { return _name; }
    // Links the element to the dog now, or once the element exists.
    void Open(GameEntity* const& pet) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFocusLost() override;

    PetInventoryPanel* Panel() const { return _pet; }

protected:
    void AddControllers() override;
    void Open() override;
    void Back(bool isOpenedAsMain, bool isCurrentPopup) override;

private:
    void Link(DuderoEntity& element, GameEntity& pet);

    std::string _name = "Pet";
    // The dog waiting for the window's element.
    Platform::Ecs::EntityRef<GameEntity> _entity{"PetInventoryWindow"};
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
    PetInventoryPanel* _pet = nullptr;
};

} // namespace Ui::Pet
