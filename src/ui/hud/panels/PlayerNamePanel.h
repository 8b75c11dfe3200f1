#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/HudPanels.h"

#include <string>

namespace Shared {
class SharedContextProvider;
class SoundContextProvider;
} // namespace Shared
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::EnterName {
struct EnterNameResult;
}

namespace Ui::Hud {

class PlayerNamePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> OnRefresh;
    Dudero::EventProperty<void> OnChangeNamePressed;
    Dudero::MutableProperty<std::string> PlayerName;
    Dudero::MutableProperty<EStatePositionType> StatePosition{EStatePositionType::Regular};

    void Dispose() override {
        OnRefresh.Dispose();
        OnChangeNamePressed.Dispose();
        PlayerName.Dispose();
        StatePosition.Dispose();
    }
};

// What PlayerNamePanelModel keeps.
struct PlayerNamePanelModelNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    ::Shared::SoundContextProvider& _sound;
    ::Shared::SharedContextProvider& _shared;
    PlayerNamePanelPresenter& _presenter;
};

// The player's stored name, and renaming through the name-entry window.
class PlayerNamePanelModel final : private Platform::Di::Keeps<PlayerNamePanelModelNeeds> {
public:
    // The character key of the player's name.
    static constexpr const char* PlayerKey = "Player";

    using Keeps::Keeps;

    void Refresh();
    // Opens the name entry with the current name, then plays the button sound; an accepted name is
    // stored, and reaches the panel through the name feed.
    void Rename();

private:
    void Complete(const EnterName::EnterNameResult& result);
};

class PlayerNamePanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
};

// What PlayerNamePanel keeps.
struct PlayerNamePanelNeeds {
    PlayerNamePanelPresenter& _presenter;
    PlayerNamePanelModel& _model;
};

class PlayerNamePanel final : public Tarvesk::Windows::APanelBuilder,
                              public IMovablePanel,
                              private Platform::Di::Keeps<PlayerNamePanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMovablePanel>;

    using Keeps::Keeps;

    // Tutorials point at its rename button as "Root.Hud.StatePanel.ChangeNameButton".
    std::string PanelName() const override { return "StatePanel"; }
    void ChangePosition(EStatePositionType state) override { _presenter.StatePosition.Value(state); }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnShowBegin() override;

private:
    DuderoContext* _context = nullptr;
    std::string _name;
};

} // namespace Ui::Hud
