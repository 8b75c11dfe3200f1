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

#include <string>

namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Organizers {
class ChestStationPanel;
class ChestStationPresenter;
class ContextMenuTracker;
} // namespace Ui::Organizers

namespace Stations::Ui {

// What ChestStationWindow keeps.
struct ChestStationWindowNeeds {
    StorekeeperContext& _storekeeper;
    StructureContext& _structure;
    ::Ui::Organizers::ContextMenuTracker& _tracker;
    ::Ui::Organizers::ChestStationPresenter& _presenter;
};

class ChestStationWindow final : public Tarvesk::Windows::APrebuildWindow,
                                 public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                                 private Platform::Di::Keeps<ChestStationWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Chest";
    // The chest shares the crate's title.
    static constexpr const char* TopKey = "Ui.TopPanel.Crate";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    explicit ChestStationWindow(const ChestStationWindowNeeds& needs);
    ~ChestStationWindow() override;

    const std::string& Name() const override { return _name; }
    void Open(StructureEntity* const& station) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFocusLost() override;

    ::Ui::Organizers::ChestStationPanel* Panel() const { return _chestStationPanel; }

protected:
    void AddControllers() override;
    void Open() override;
    void Back(bool isOpenedAsMain, bool isCurrentPopup) override;

private:
    // Links the element to the owner of the kept container, then forgets it.
    void LinkTo(DuderoEntity* element);

    std::string _name = "Chest";
    Platform::Ecs::EntityRef<StorekeeperEntity> _container{"ChestStationWindow"};
    ::Ui::Organizers::ChestStationPanel* _chestStationPanel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
};

} // namespace Stations::Ui
