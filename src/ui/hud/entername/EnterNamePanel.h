#pragma once

// The name entry's panel, shared by the "EnterName" and "FirstTimeEnterName" windows: a text input
// whose verdict gates the accept button, a header, a description and a cancel button. The entry
// stores nothing; it hands an EnterNameResult to the opener's action.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/StandInPresenters.h"
#include "ui/hud/entername/ChangeNameData.h"
#include "ui/hud/shared/AOwnedElementPanel.h"

#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::EnterName {

// What EnterNamePanelModel keeps.
struct EnterNamePanelModelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    EnterNamePanelPresenter& _presenter;
};

class EnterNamePanelModel final : private Platform::Di::Keeps<EnterNamePanelModelNeeds> {
public:
    using Keeps::Keeps;

    // Refused while the text is no valid name; otherwise the accepted result, then the close type's
    // step (None leaves the window to its caller).
    void OnAccept();
    // The name given at opening, not accepted, then one window back whatever the close type.
    void OnCancel();
    void OnTextChanged(const std::string&) {}
};

// Its template's children: "TextInput", "Header", "Description", "AcceptButton", "CancelButton".
class EnterNamePanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What EnterNamePanel keeps.
struct EnterNamePanelNeeds {
    EnterNamePanelPresenter& _presenter;
    EnterNamePanelModel& _model;
};

class EnterNamePanel final : public Hud::AOwnedElementPanel, private Platform::Di::Keeps<EnterNamePanelNeeds> {
public:
    static constexpr std::string_view TitlePrefix = "Ui.NameWindow.EnterName.Title.";
    static constexpr std::string_view DescriptionPrefix = "Ui.NameWindow.EnterName.Description.";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    void Open(const ChangeNameData& data);
    void SetCloseButtonVisibility(bool visible) { _presenter.IsCloseButton.Value(visible); }
    void Activate() override;

protected:
    Tarvesk::Windows::IElementsPanelView& OwnView() const override;
    void Bind(DuderoContext& context) override;
    // The opening's subscribers of the outcome go before the panel hides.
    void OnHideBegin() override;

private:
    // The views' and the model's listeners of the presenter, once; the elements' callbacks at each build.
    void BindPresenter();
    void BindElements();

    bool _presenterBound = false;
};

inline constexpr std::string_view EnterNamePanelAddress = "Ui/EnterNamePanel";

// The panel's layout: the name input with its placeholder, the two localized texts and the two
// buttons, each child an element widget.
EnterNamePanelView& BuildEnterNamePanelView(Platform::Engine::SceneObject& object,
                                            Platform::Tween::TweenManager& tweens,
                                            Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterEnterNamePanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::EnterName
