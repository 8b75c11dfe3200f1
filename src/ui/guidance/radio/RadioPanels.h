#pragma once

// The radio window's body ("Root.Radio"): the task list ("Elements"), the card bar ("Progress", in
// RadioProgressBarPanel.h) and the selected task's details ("Description"), each placed into its
// container of the body's view, and the header's count label, which stays hidden.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/radio/RadioPresenters.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Dudero {
class AUiElementBehaviour;
}

namespace Ui::Radio {

class RadioAnalytics;
class RadioDescriptionPanelModel;
class RadioPanelModel;
class RadioProgressBarPanel;

// Moves the panel's view under every parent the property is given and shows it there.
void FollowParent(Dudero::MutableProperty<Transform>& parent, Tarvesk::Windows::APanelBuilder& panel,
                  const std::shared_ptr<bool>& alive);

class RadioPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Transform QuestsContainer;
    Transform ProgressBarContainer;
    Transform DescriptionContainer;
    Platform::Engine::Ref<Dudero::AUiElementBehaviour> CompleteLabel;
};

// The task list's view: its task buttons are its widgets.
class RadioElementsPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

class RadioDescriptionPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What RadioElementsPanel keeps.
struct RadioElementsPanelNeeds {
    RadioElementsPanelPresenter& _presenter;
    RadioPanelPresenter& _window;
};

class RadioElementsPanel final : public Tarvesk::Windows::APanelBuilder,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<RadioElementsPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~RadioElementsPanel() override;

    std::string PanelName() const override { return "Elements"; }
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;

private:
    std::vector<std::unique_ptr<RadioQuestButtonPresenter>> _buttons;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// What RadioDescriptionPanel keeps.
struct RadioDescriptionPanelNeeds {
    RadioDescriptionPanelPresenter& _presenter;
    RadioDescriptionPanelModel& _model;
    RadioPanelModel& _panelModel;
    RadioAnalytics& _analytics;
};

class RadioDescriptionPanel final : public Tarvesk::Windows::APanelBuilder,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<RadioDescriptionPanelNeeds> {
public:
    static constexpr const char* Root = "Root.Radio.Description";
    // The buttons, in the order they are hidden.
    static constexpr std::array<std::string_view, 8> Buttons{
        ".Update", ".InProgress", ".Accept", ".GetReward", ".DonateResources", ".Open", ".Start", ".SelectTask"};

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~RadioDescriptionPanel() override;

    std::string PanelName() const override { return "Description"; }
    void Dispose() override;
    // The buttons a state shows; a value out of the enumeration throws.
    static std::vector<std::string_view> ShownButtons(ERadioPanelState state);
    // Hides the eight buttons, then shows those of the state.
    void SetButtonsVisibility(ERadioPanelState state);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;

private:
    DuderoEntity* Child(std::string_view name) const;

    DuderoContext* _dudero = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// What RadioPanel keeps.
struct RadioPanelNeeds {
    RadioPanelPresenter& _presenter;
    RadioHeaderPresenter& _header;
    RadioElementsPanelPresenter& _elementsPresenter;
    RadioProgressBarPresenter& _progressPresenter;
    RadioDescriptionPanelPresenter& _descriptionPresenter;
    RadioElementsPanel& _elements;
    RadioProgressBarPanel& _progress;
    RadioDescriptionPanel& _description;
    RadioPanelModel& _model;
    RadioAnalytics& _analytics;
};

class RadioPanel final : public Tarvesk::Windows::APanelBuilder,
                         public Platform::Di::IDisposable,
                         private Platform::Di::Keeps<RadioPanelNeeds> {
public:
    static constexpr const char* CompleteKey = "Ui.Share.Complete";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~RadioPanel() override;

    // Its own view, then each sub-panel's, in order.
    Platform::Tasks::Task<> LoadPanel() override;
    // Built once under the window's element, which it takes as its own; later calls hand it back.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    DuderoEntity* Element() const { return _element.Get(); }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    Platform::Tasks::Task<> Loading();
    std::vector<Tarvesk::Windows::APanelBuilder*> SubPanels() const;

    Platform::Ecs::EntityRef<DuderoEntity> _element{"RadioPanel", Platform::Ecs::EOnDestroyed::LetGo};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Platform::Tasks::CancellationSource _loads;
};

inline constexpr std::string_view RadioPanelAddress = "Ui/RadioPanel";
inline constexpr std::string_view RadioElementsPanelAddress = "Ui/RadioElementsPanel";
inline constexpr std::string_view RadioDescriptionPanelAddress = "Ui/RadioDescriptionPanel";

} // namespace Ui::Radio
