#pragma once

// The blueprints window's craft panel: the selected blueprint's result, parameters, ingredients and
// the control its craft check allows, and the short bar that runs after a craft.

#include "ecs/Dudero/DuderoContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tween/TweenHandle.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/stations/BlueprintElement.h"
#include "world/stations/craft/ECanProduce.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class CanvasGroup;
class RectTransform;
} // namespace Platform::Ui
namespace Zelk::Localization {
class ILocalization;
}

namespace Stations::Ui {

class BlueprintCraftModel;

class BlueprintCraftPanelView final : public Tarvesk::Windows::PanelView {
public:
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float FillAtSeconds = 0.1f;
    static constexpr float FillSeconds = 0.75f;
    static constexpr float HoldSeconds = 0.2f;

    BlueprintCraftPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler);

    // The fill's horizontal scale is the bar's fill; the group's alpha shows the bar.
    void Bar(Platform::Ui::RectTransform& fill, Platform::Ui::CanvasGroup& bar);
    // Pauses a running bar, empties it, fades it in while it fills, holds, and fades it out.
    void ShowFakeProgress();
    bool Running() const { return _sequence.IsActive(); }

private:
    Platform::Tween::TweenManager& _tweens;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _progressBarFill;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _progressBar;
    Platform::Tween::SequenceHandle _sequence;
};

// What BlueprintCraftPanel keeps.
struct BlueprintCraftPanelNeeds {
    BlueprintCraftModel& _model;
    BlueprintCraftPresenter& _presenter;
    DuderoContext& _dudero;
    const ::Zelk::Localization::ILocalization& _localization;
};

// "Root.Blueprints.BlueprintCraftPanel".
class BlueprintCraftPanel final : public Tarvesk::Windows::APanelBuilder,
                                  private Platform::Di::Keeps<BlueprintCraftPanelNeeds> {
public:
    static constexpr const char* NeedLevelKey = "Ui.Blueprint.NeedLevel.Player";
    static constexpr const char* RequireDrawingKey = "Ui.Drawings.RequireDrawingLearnt.Label";
    static constexpr const char* TrackIcon = "UiIcons.Track";
    static constexpr const char* UntrackIcon = "UiIcons.Untrack";

    using Keeps::Keeps;

    // The state elements of each craft check, by full name; a state without a row shows none.
    const std::map<::Blueprints::ECanProduce, std::vector<std::string>>& States() const { return _states; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;

private:
    DuderoEntity* Child(std::string_view suffix) const;
    void OnBlueprintChanged(const BlueprintElementPtr& element);
    void OnCanProduceStateChanged(::Blueprints::ECanProduce state);
    void OnTracking(bool tracking);

    std::map<::Blueprints::ECanProduce, std::vector<std::string>> _states;
    std::string _name;
};

} // namespace Stations::Ui
