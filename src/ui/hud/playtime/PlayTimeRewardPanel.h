#pragma once

// The play-time reward window's panel: the presenter it draws, the per-state texts and button
// style, its view and the builder that binds the presenter to the named elements. The numbers come
// from the panel model, which lives with the rewards and is reached through IPlayTimeRewardPanelModel.

#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardsState.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/stations/keys/Ingredient.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class Sprite;
}
namespace Ui::Styles {
class StyleConfig;
class UiButtonBehaviour;
} // namespace Ui::Styles

namespace Ui::PlayTimeReward {

// Elements in list order; a new list object each time the lists are rebuilt.
using ElementList = std::shared_ptr<std::vector<DuderoEntity*>>;

class PlayTimeRewardPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~PlayTimeRewardPanelPresenter() override;

    Dudero::EventProperty<void> OnEventButtonClicked;
    // The bar jumps to its value, without easing.
    Dudero::EventProperty<void> ImmediatelyUpdateProgressBar;
    Dudero::MutableProperty<EPlayTimeRewardsState> UiState;
    // Localization keys.
    Dudero::MutableProperty<std::string> EventButtonLabel;
    Dudero::MutableProperty<std::string> RewardLabel;
    // The reward shown, which the button claims.
    Dudero::MutableProperty<::Blueprints::Ingredient> CurrentRewardItem;
    Dudero::MutableProperty<std::shared_ptr<const Platform::Ui::Sprite>> CurrentRewardItemSprite;
    // Whole seconds played.
    Dudero::MutableProperty<std::int32_t> PlayTime;
    Dudero::MutableProperty<std::int32_t> DelimiterCount;
    Dudero::MutableProperty<float> RewardsProgress;
    Dudero::MutableProperty<DuderoEntity*> Parent;
    Dudero::MutableProperty<ElementList> RewardsList;
    Dudero::MutableProperty<ElementList> TimesList;
    Dudero::MutableProperty<Ui::Styles::EUiButtonType> ButtonType;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// What the window shows in a state.
struct PlayTimeRewardUiData {
    std::string RewardLabelKey;
    std::string EventButtonLabelKey;
    Ui::Styles::EUiButtonType EventButtonType = Ui::Styles::EUiButtonType::Orange;

    // Throws for a value that is none of the three states.
    static PlayTimeRewardUiData Of(EPlayTimeRewardsState state);
};

// The panel model as the panel drives it.
class IPlayTimeRewardPanelModel {
public:
    virtual ~IPlayTimeRewardPanelModel() = default;
    virtual void OnInitialize() = 0;
    virtual void OnStateChanged(const EPlayTimeRewardsState& state) = 0;
    virtual void OnEventButtonClicked() = 0;
};

// The panel's scene view: the styled event button; its other parts are widgets that build their
// own elements.
class PlayTimeRewardPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> EventButtonBehaviour;
};

// What PlayTimeRewardPanel keeps.
struct PlayTimeRewardPanelNeeds {
    PlayTimeRewardPanelPresenter& _presenter;
    IPlayTimeRewardPanelModel& _model;
};

// Builds its element "Panel" once under the window and activates on every opening: the state is
// drawn again and the model rebuilds the reward cells and snaps the bar.
class PlayTimeRewardPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<PlayTimeRewardPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~PlayTimeRewardPanel() override;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Open(EPlayTimeRewardsState state);
    void Dispose() override { _disposed = true; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;

private:
    enum class EPart : std::size_t {
        RewardLabel,
        ButtonLabel,
        VisibleGroupWidget,
        PlayTimeWidget,
        RewardItem,
        ProgressBarDelimiters,
        ProgressBar,
        RewardsPlaceWidget,
        TimesPlaceWidget,
    };

    DuderoEntity* Child(EPart part) const;

    std::string _name;
    std::array<std::string, 9> _partNames;
    DuderoContext* _dudero = nullptr;
    bool _disposed = false;
};

inline constexpr std::string_view PlayTimeRewardPanelAddress = "Ui/PlayTimeRewardPanel";

// The panel's layout, with every element it draws into. The style paints the event button.
PlayTimeRewardPanelView& BuildPlayTimeRewardPanelView(Platform::Engine::SceneObject& object,
                                                      Platform::Tween::TweenManager& tweens,
                                                      Platform::Tasks::MainThreadScheduler& scheduler,
                                                      Platform::Engine::FrameLoop& loop,
                                                      const Ui::Styles::StyleConfig* style);
// The templates share the style, which lives as long as the asset system may copy them.
void RegisterPlayTimeRewardPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                                 std::shared_ptr<const Ui::Styles::StyleConfig> style);

} // namespace Ui::PlayTimeReward
