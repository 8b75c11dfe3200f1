#pragma once

// The item-upgrade popup "UpgradeItem": opened with an item, it shows the step to the item's next
// level in its one panel.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Items/ItemsFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>

namespace Platform::Ui {
class RectTransform;
}

namespace Stations::Ui {

class UpgradeItemPanelModel;
class UpgradeItemPanelPresenter;

class UpgradeItemPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::RectTransform> ResourceContainer;
};

// What UpgradeItemPanel keeps.
struct UpgradeItemPanelNeeds {
    UpgradeItemPanelModel& _model;
    UpgradeItemPanelPresenter& _presenter;
    DuderoContext& _dudero;
};

// "Root.UpgradeItem.UpgradeItemPanel".
class UpgradeItemPanel final : public Tarvesk::Windows::APanelBuilder,
                               private Platform::Di::Keeps<UpgradeItemPanelNeeds> {
public:
    // The star places of each level row.
    static constexpr std::int32_t StarPlaces = 5;

    using Keeps::Keeps;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view suffix) const;
    // The ingredients with no reason, the reason's text otherwise; then the button.
    void OnReasonChanged(const std::string& text);
    // Pressable, and Orange, only with no reason and the craft allowed; SolidGray otherwise.
    void RefreshButton();

    std::string _name;
};

// What UpgradeItemWindow keeps.
struct UpgradeItemWindowNeeds {
    UpgradeItemPanelPresenter& _presenter;
};

class UpgradeItemWindow final : public Tarvesk::Windows::AWindow,
                                public Tarvesk::Windows::IPopUp,
                                public Tarvesk::Windows::IOpenWindow<ItemsEntity*>,
                                private Platform::Di::Keeps<UpgradeItemWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<ItemsEntity*>>;

    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    // The panel draws that item's next step once the popup shows.
    void Open(ItemsEntity* const& item) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "UpgradeItem";
};

} // namespace Stations::Ui
