#pragma once

// The build-station screen's panel and window: a station not built yet, its repair's ingredients and
// time and the button that starts it; the running repair's countdown, progress, advert skip and the
// unlock for coins.

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/stations/StructureLink.h"

#include <string>

class StructureEntity;

namespace Platform::Ui {
class RectTransform;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Organizers {
class ContextMenuTracker;
class OrganizerPanelPresenter;
} // namespace Ui::Organizers

namespace Stations::Ui {

class BuildStationPanelModel;
class BuildStationPanelPresenter;

// The panel's widgets (their elements are named by the widgets) and the ingredients' rectangle.
class BuildStationPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    Platform::Engine::Ref<Platform::Ui::RectTransform> ResourceContainer;
};

// What BuildStationPanel keeps.
struct BuildStationPanelNeeds {
    BuildStationPanelPresenter& _presenter;
    BuildStationPanelModel& _model;
    ::Ui::Organizers::OrganizerPanelPresenter& _organizer;
    const ::Ui::IIconDatabase& _icons;
    ::Ecs::IClock& _clock;
};

class BuildStationPanel final : public Tarvesk::Windows::APanelBuilder,
                                public Platform::Di::ITickable,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<BuildStationPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;

    explicit BuildStationPanel(const BuildStationPanelNeeds& needs);
    ~BuildStationPanel() override;

    // Its element is "Panel" under the window's.
    std::string PanelName() const override { return "Panel"; }
    // Built once; every later call only activates it again.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Open(StructureEntity& station);
    void Tick() override;
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;
    void SetVisible(std::string_view name, bool visible) const;
    void ShowStates() const;
    void ShowAds() const;

    DuderoContext* _context = nullptr;
    std::string _panelName;
    Platform::CompositeDisposable _disposable;
};

// What BuildStationWindow keeps.
struct BuildStationWindowNeeds {
    BuildStationPanelPresenter& _presenter;
    ::Ui::Organizers::ContextMenuTracker& _contextMenuTracker;
};

class BuildStationWindow final : public Tarvesk::Windows::AWindow,
                                 public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                                 private Platform::Di::Keeps<BuildStationWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Craft";

    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    explicit BuildStationWindow(const BuildStationWindowNeeds& needs);
    ~BuildStationWindow() override;

    const std::string& Name() const override { return _name; }
    void Open(StructureEntity* const& station) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFocusLost() override;

protected:
    // The organizer panel, its context menu and the draggable panel join the list when they exist.
    void AddControllers() override;
    void Open() override;
    void Back(bool isOpenedAsMain, bool isCurrentPopup) override;

private:
    std::string _name = "BuildStation";
    StructureLink _station{"BuildStationWindow"};
    BuildStationPanel* _panel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
};

} // namespace Stations::Ui
