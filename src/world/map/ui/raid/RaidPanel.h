#pragma once

// The raid station's window and its panel: the camps of today's raid, the tank's fuel and the
// selected camp's details, with the attack, refill and search buttons; and the panel's view as
// the interface asset ships it.

#include "commands/states/interaction/OpenerStandIns.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/AWidget.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class CanvasGroup;
class Image;
class Label;
} // namespace Platform::Ui
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ecs::Raids {
class RaidPanelPresenter;
}
namespace Ecs::Analytics {
class RaidAnalytics;
}
namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Raid {

class IRaidProcessor;
class RaidPanelModel;

// A camp of the raid panel: its preset's name, difficulty, fuel cost and whether it is done.
class RaidCampWidget final : public Dudero::AWidget,
                             public Ecs::Duderos::IOnGenericObjectChangedListener,
                             public Ecs::Duderos::IOnSelectedChangedListener,
                             public Ecs::Duderos::IOnIconChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::RaidElement; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Takes the camp entity the element was given, then clears it from the element.
    void OnGenericObjectChanged(DuderoEntity& element) override;
    void OnSelectedChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;

    // Scene assets set these.
    void SetParts(Platform::Engine::SceneObject& selector, Platform::Engine::SceneObject& notCompleted,
                  Platform::Engine::SceneObject& completed, Platform::Ui::Image& image,
                  Platform::Ui::CanvasGroup& group);
    void SetLabels(Zelk::Localization::LocalizationBehaviour& raidName,
                   Zelk::Localization::LocalizationBehaviour& difficulty, Platform::Ui::Label& difficultyColor,
                   Platform::Ui::Label& fuelCount);
    void SetStyle(const Ui::Styles::StyleConfig& style) { _style = &style; }

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _selector;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _notCompleted;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _completed;
    Platform::Engine::Ref<Platform::Ui::Image> _image;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _raidName;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _difficulty;
    Platform::Engine::Ref<Platform::Ui::Label> _difficultyColor;
    Platform::Engine::Ref<Platform::Ui::Label> _fuelCount;
    const Ui::Styles::StyleConfig* _style = nullptr;
};

// The raid panel's view: the widgets of its asset.
class RaidPanelView : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What RaidPanel keeps.
struct RaidPanelNeeds {
    Ecs::Raids::RaidPanelPresenter& _presenter;
    RaidPanelModel& _model;
    IRaidProcessor& _processor;
    Ecs::Analytics::RaidAnalytics& _analytics;
};

// Built once under the window ("{window}.Panel"); each build of the window's hierarchy opens the
// panel again, and each show redraws the fuel.
class RaidPanel final : public Tarvesk::Windows::APanelBuilder,
                        public Platform::Di::IDisposable,
                        private Platform::Di::Keeps<RaidPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    // The panel has three camp slots and three tool icons.
    static constexpr std::int32_t Camps = 3;
    static constexpr std::int32_t ToolIcons = 3;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    void Open(StructureEntity& station);

    // The built panel's element name; empty before the first build.
    const std::string& BuiltName() const { return _panelName; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    Platform::CompositeDisposable _disposable;
    std::string _panelName;
    DuderoContext* _context = nullptr;
};

// The raid station window ("Raid"), opened with the station's Structure entity.
class RaidWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IOpenWindow<StructureEntity*> {
public:
    static constexpr const char* TopIcon = "UiIcons.Raid";
    static constexpr const char* TopKey = "Ui.Raid.Title";

    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    const std::string& Name() const override { return _name; }
    void Open(StructureEntity* const& station) override;
    RaidPanel* Panel() const { return _panel; }

protected:
    void AddControllers() override;
    void Open() override;

private:
    std::string _name = "Raid";
    RaidPanel* _panel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
};

// What RaidOpener keeps.
struct RaidOpenerNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
};

// A vehicle station's action opens the raid window on it.
class RaidOpener final : public ::Map::IRaidOpener, private Platform::Di::Keeps<RaidOpenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Map::IRaidOpener>;
    using Keeps::Keeps;

    void Open(StructureEntity& vehicle) override;
};

inline constexpr std::string_view RaidPanelAddress = "Ui/RaidPanel";

// The layout on the object with a widget on each part the panel writes: the three buttons and
// their prices, the camp buttons and camp widgets, the timer, the counters, the tool icons, the
// rewards, the host, the fuel bar and count, and the two states of the right panel.
RaidPanelView& BuildRaidPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                  const Ui::Styles::StyleConfig& style);
void RegisterRaidPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler,
                       std::shared_ptr<const Ui::Styles::StyleConfig> style);

} // namespace Ui::Raid
