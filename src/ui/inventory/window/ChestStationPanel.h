#pragma once

// The chest's right-hand panel ("ChestPanel"): its description (name, icon, stage, rename and
// upgrade), its cells in a scroll view, take all and put all.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>

class StructureEntity;

namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Organizers {

class ChestDescriptionModel;
class ChestDescriptionPresenter;
class ChestItemsModel;
class ChestItemsPresenter;
class ChestStationModel;
class ChestStationPresenter;
class OrganizerPanelPresenter;

inline constexpr std::string_view ChestStationPanelAddress = "Ui/ChestStationPanel";

// Its elements are all widgets; the panel reads and writes them by name.
class ChestStationPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// Builds the chest panel's view on the object: the buttons, the description's group, icon and
// labels, and the scroll view holding "ItemsContainer".
void BuildChestStationPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler);

// What ChestDescriptionPanel keeps.
struct ChestDescriptionPanelNeeds {
    ChestDescriptionPresenter& _presenter;
    ChestDescriptionModel& _model;
};

class ChestDescriptionPanel final : private Platform::Di::Keeps<ChestDescriptionPanelNeeds> {
public:
    using Keeps::Keeps;

    // Element names are the panel's name followed by the part's.
    void BindView(DuderoContext& context, const std::string& panel);
    void BindModel();

private:
    DuderoEntity* Element(std::string_view suffix) const;

    DuderoContext* _context = nullptr;
    std::string _panel;
};

// What ChestItemsPanel keeps.
struct ChestItemsPanelNeeds {
    ChestItemsPresenter& _presenter;
    ChestItemsModel& _model;
};

class ChestItemsPanel final : private Platform::Di::Keeps<ChestItemsPanelNeeds> {
public:
    using Keeps::Keeps;

    void BindView(DuderoContext& context, const std::string& panel);
    void BindModel();

private:
    DuderoEntity* Element(std::string_view suffix) const;
    void OnScrollClick();

    DuderoContext* _context = nullptr;
    std::string _panel;
};

// What ChestStationPanel keeps.
struct ChestStationPanelNeeds {
    ChestItemsPanel& _items;
    ChestStationModel& _model;
    ChestStationPresenter& _presenter;
    ChestDescriptionPanel& _description;
    ChestDescriptionPresenter& _descriptionPresenter;
    ChestItemsPresenter& _itemsPresenter;
    OrganizerPanelPresenter& _organizerPanelPresenter;
};

class ChestStationPanel final : public Tarvesk::Windows::APanelBuilder,
                                private Platform::Di::Keeps<ChestStationPanelNeeds> {
public:
    static constexpr const char* ElementName = "ChestPanel";

    using Keeps::Keeps;

    std::string PanelName() const override { return ElementName; }
    // The chest the window opens on.
    void SetStation(StructureEntity& chest);

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
};

} // namespace Ui::Organizers
