#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/hud/paid/IHudPaidButton.h"

#include <string>

namespace Ui::Hud {

// What every button shares: its view, its joint and a tap going to OnClick.
class AHudPaidButton : public IHudPaidButton {
public:
    using Injection = Platform::Di::Interfaces<IHudPaidButton>;

    UiButtonElement* UiButton() const override;
    const std::string& Joint() const override { return _joint; }
    void SetView(HudPaidButtonPanelView& view) override;
    Zelk::Extensions::ClickSubscription Subscribe() override;
    void Clear() override {}
    void OnShow() override {}
    void Refresh() override {}
    bool IsActive() const override;

    virtual void OnClick() = 0;

protected:
    explicit AHudPaidButton(std::string joint) : _joint(std::move(joint)) {}

    // Called once the view is set.
    virtual void OnSetView(HudPaidButtonPanelView&) {}
    // None before SetView and once the view is gone.
    HudPaidButtonPanelView* View() const { return _view.Get(); }

private:
    std::string _joint;
    Platform::Engine::Ref<HudPaidButtonPanelView> _view;
};

} // namespace Ui::Hud
