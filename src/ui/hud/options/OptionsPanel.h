#pragma once

#include "persistence/saves/keys/EGraphicSetting.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Windows {

class OptionsPanelModel;
class OptionsPanelPresenter;

// A check box of the options: its button and the mark shown while it is on.
struct OptionsCheckBox {
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Mark;

    void Value(bool isOn) const;
};

// The options window's view. Its two toggle groups, "QualityToggle" and "FpsToggle", are element
// widgets; the rest are the parts the panel writes and listens to.
class OptionsPanelView : public Tarvesk::Windows::PanelView {
public:
    static constexpr float CopyFadeDuration = 0.2f;
    static constexpr float CopyHoldDuration = 1.0f;

    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Button> NextLanguageButton;
    Platform::Engine::Ref<Platform::Ui::Button> PreviousLanguageButton;
    OptionsCheckBox Music;
    OptionsCheckBox Sound;
    Platform::Engine::Ref<Platform::Ui::Label> CurrentLanguage;
    Platform::Engine::Ref<Platform::Ui::Label> UserIdLabel;
    Platform::Engine::Ref<Platform::Ui::Label> CopiedLabel;
    Platform::Engine::Ref<Platform::Ui::Button> Terms;
    Platform::Engine::Ref<Platform::Ui::Button> Policy;
    Platform::Engine::Ref<Platform::Ui::Button> AndroidSubscriptions;
    Platform::Engine::Ref<Platform::Ui::Button> Questionnaire;
    Platform::Engine::Ref<Platform::Ui::Button> UserId;
    Platform::Engine::Ref<Platform::Ui::Button> SaveProgress;
    Platform::Engine::Ref<Platform::Ui::Button> DisconnectAccount;

    // Completes a copy fade still running, then fades the copied label in, holds it and fades it out.
    void PlayCopyAnimation(Platform::Tween::TweenManager& tweens);
    const Platform::Tween::SequenceHandle& CopyTween() const { return _copyTween; }
    void StoreUserId(const std::string& id) { _userId = id; }
    // The id label catches up with the last known id; the placeholder stays while none is known.
    void RefreshUserId();

private:
    Platform::Tween::SequenceHandle _copyTween;
    std::string _userId;
};

// What OptionsPanel keeps.
struct OptionsPanelNeeds {
    OptionsPanelModel& _model;
    OptionsPanelPresenter& _presenter;
    Platform::Tween::TweenManager& _tweens;
};

// The options window's panel: the presenter's values on the view, the view's taps and toggles into
// the model.
class OptionsPanel final : public Tarvesk::Windows::APanelBuilder,
                           public Platform::Di::ITickable,
                           private Platform::Di::Keeps<OptionsPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;

    // The quality toggle's positions, best first.
    static constexpr std::array<Ecs::Shared::EGraphicSetting, 3> Quality{
        Ecs::Shared::EGraphicSetting::High, Ecs::Shared::EGraphicSetting::Medium, Ecs::Shared::EGraphicSetting::Low};

    using Keeps::Keeps;

    // The position of the setting on the quality toggle; none for a value it does not offer.
    static std::optional<std::int32_t> QualityPosition(Ecs::Shared::EGraphicSetting quality);

    void Tick() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;

private:
    void BindToggles(DuderoContext& context, const std::string& panelName);
};

// The options screen: the organizer background, the options, the top border, the title and the
// close button.
class OptionsWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;
    void Open() override;

private:
    std::string _name = "Options";
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
};

} // namespace Ui::Windows
