#pragma once

// The player's chest screen ("Chest"), opened on the chest station's entity: the player's side on
// the left, the chest's panel on the right. Its element is linked to the structure that owns the
// chest's container.

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/stations/OrganizerStructureWindow.h"

#include <string>

namespace Ui::Organizers {
class ChestStationPanel;
class ChestStationPresenter;
} // namespace Ui::Organizers

namespace Stations::Ui {

// What ChestStationWindow keeps.
struct ChestStationWindowNeeds {
    StorekeeperContext& _storekeeper;
    StructureContext& _structure;
    ::Ui::Organizers::ChestStationPresenter& _presenter;
};

class ChestStationWindow final : public AOrganizerStructureWindow,
                                 private Platform::Di::Keeps<ChestStationWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Chest";
    // The chest shares the crate's title.
    static constexpr const char* TopKey = "Ui.TopPanel.Crate";

    ChestStationWindow(const OrganizerStructureWindowNeeds& organizer, const ChestStationWindowNeeds& needs);
    ~ChestStationWindow() override;

    ::Ui::Organizers::ChestStationPanel* Panel() const { return _chestStationPanel; }

protected:
    Tarvesk::Windows::APanelBuilder& AddStructurePanel() override;
    bool IsPanelActive() const override;
    void OpenOn(StructureEntity& station) override;
    // Links the element to the owner of the kept container, then forgets it.
    void LinkTo(DuderoEntity* element) override;

private:
    Platform::Ecs::EntityRef<StorekeeperEntity> _container{"ChestStationWindow"};
    ::Ui::Organizers::ChestStationPanel* _chestStationPanel = nullptr;
};

} // namespace Stations::Ui
