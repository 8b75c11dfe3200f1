#pragma once

// The character creation screen ("Root.PlayerCreating.CreateCharacter"): its view, the panel that
// builds the view's widgets and binds them to the presenter and the model, the window that shows it
// over the organizer's background, and the opener in the tutorial's city.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <memory>
#include <string>
#include <string_view>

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
namespace Ui::Controls {
class DragBehaviour;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::PlayerCreation {

class CreateCharacterPanelModel;
class CreateCharacterPanelPresenter;
class PlayerCreatingModel;
class PlayerCreatingSettings;

class CreateCharacterPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    // The drag area over the figure.
    Platform::Engine::Ref<Controls::DragBehaviour> CharacterDrag;
};

// What CreateCharacterPanel keeps.
struct CreateCharacterPanelNeeds {
    const PlayerCreatingSettings& _settings;
    const PlayerCreatingModel& _defaultModel;
    GameContext& _game;
    CreateCharacterPanelPresenter& _presenter;
    CreateCharacterPanelModel& _model;
};

class CreateCharacterPanel final : public Tarvesk::Windows::APanelBuilder,
                                   public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<CreateCharacterPanelNeeds> {
public:
    static constexpr const char* ElementName = "CreateCharacter";
    // The swatches of each colour row are named 1 to this.
    static constexpr int Swatches = 7;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    std::string PanelName() const override { return ElementName; }
    // Built once: the element, the view's widgets under it, the bindings, then the default look.
    // Throws when the view lacks an element the screen writes or taps.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposables->Dispose(); }

    // The clicked swatch's Index becomes the choice, then its sound plays.
    void OnSkinColor(DuderoEntity& swatch);
    void OnHairColor(DuderoEntity& swatch);

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    CreateCharacterPanelView& View() const;
    // The element under the panel's with that suffix, which the build has checked is there.
    DuderoEntity* Child(std::string_view suffix) const;
    void Require(std::string_view suffix) const;
    void BindView(CreateCharacterPanelView& view);
    void BindModel();
    void OnData();

    std::shared_ptr<Platform::CompositeDisposable> _disposables = std::make_shared<Platform::CompositeDisposable>();
    std::string _name;
    DuderoContext* _dudero = nullptr;
};

// "PlayerCreating": built before it is first shown, and the world keeps going beneath it.
class CreateCharacterWindow final : public Tarvesk::Windows::APrebuildWindow, public Tarvesk::Windows::INoPauseWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::INoPauseWindow>;

    static constexpr const char* WindowName = "PlayerCreating";

    const std::string& Name() const override { return _name; }

protected:
    // The organizer's background, then the panel.
    void AddControllers() override;

private:
    std::string _name = WindowName;
};

inline constexpr std::string_view CreateCharacterPanelAddress = "Ui/CreateCharacterPanel";

// The view: gender buttons, the hair and beard selectors with the blank, two rows of seven swatches,
// the random, confirm and clothes buttons, the sign-in row and the drag area.
void RegisterCreateCharacterScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                                    std::shared_ptr<const Styles::StyleConfig> style);

} // namespace Ui::PlayerCreation
