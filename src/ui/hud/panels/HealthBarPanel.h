#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/HudPanels.h"

#include <string>

namespace Ui::Hud {

class HealthBarPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Health over its maximum, unrounded and unclamped.
    Dudero::MutableProperty<float> HealthProgress;
    Dudero::MutableProperty<float> HealthMaximum;
    Dudero::MutableProperty<float> HealthValue;
    Dudero::MutableProperty<EStatePositionType> StatePosition{EStatePositionType::Regular};

    void Dispose() override {
        HealthProgress.Dispose();
        HealthMaximum.Dispose();
        HealthValue.Dispose();
        StatePosition.Dispose();
    }
};

// Holds nothing; the bar has no input.
class HealthBarModel final {};

class HealthBarPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
};

// What HealthBarPanel keeps.
struct HealthBarPanelNeeds {
    HealthBarPresenter& _presenter;
};

// The player's health: a bar and the current and maximum numbers. It shows whatever the health
// listener last stored, also when it is built after the change.
class HealthBarPanel final : public Tarvesk::Windows::APanelBuilder,
                             public IMovablePanel,
                             private Platform::Di::Keeps<HealthBarPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMovablePanel>;

    using Keeps::Keeps;

    std::string PanelName() const override { return "HealthBarPanel"; }
    void ChangePosition(EStatePositionType state) override { _presenter.StatePosition.Value(state); }

protected:
    void BindViews(DuderoContext& context) override;
    void Activate() override;

private:
    DuderoContext* _context = nullptr;
    std::string _name;
};

} // namespace Ui::Hud
