#pragma once

// The arena's result banner on the play screen ("Root.Hud.ArenaPanel"): the win or the loss of a
// fight with its token count, shown while the arena's win or surrender sequence runs.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>

namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Arena {

// IsActive (the presenter's own) shows the banner.
class ArenaHudPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~ArenaHudPanelPresenter() override;

    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<std::string> Caption;
    Dudero::MutableProperty<std::string> Description;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

class ArenaHudPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What ArenaHudPanel keeps.
struct ArenaHudPanelNeeds {
    ArenaHudPanelPresenter& _presenter;
};

class ArenaHudPanel final : public Tarvesk::Windows::APanelBuilder,
                            public Platform::Di::IDisposable,
                            private Platform::Di::Keeps<ArenaHudPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ArenaHudPanel() override;

    std::string PanelName() const override { return "ArenaPanel"; }
    // Built once; every later call sends IsActive again.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposed = true; }

protected:
    void BindViews(DuderoContext& context) override;
    void Activate() override;

private:
    DuderoEntity* Child(std::string_view name) const;

    std::string _name;
    DuderoContext* _dudero = nullptr;
    bool _disposed = false;
};

inline constexpr std::string_view ArenaHudPanelAddress = "Ui/ArenaHudPanel";

// The banner's layout, with every element the panel draws into.
void BuildArenaHudPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Arena
