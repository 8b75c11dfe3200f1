#pragma once

// The aura row on the play screen ("Root.Hud.AuraPanel"): one pooled icon for every aura on the
// player that has an icon, in the order the auras came, pulsing while the aura has a level; a tap
// opens the aura's information.

#include "combat/keys/Umpire/AuraId.h"
#include "core/pools/APrefabPool.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenHandle.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/icons/IIconDatabase.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DuderoContext;
class DuderoEntity;
class UmpireContext;

namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class Button;
class Image;
class RectTransform;
} // namespace Platform::Ui
namespace Ui::Styles {
class StyleConfig;
struct AuraStyle;
} // namespace Ui::Styles

namespace Ui::Hud {

// Shows an aura's information when its icon is tapped: the aura popup's processor, in the guidance
// screens above the HUD.
class IAuraInfoPopup {
public:
    virtual ~IAuraInfoPopup() = default;
    virtual void Show(const Ecs::Umpire::AuraId& id) = 0;
};

class AuraPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // True while the panel is shown.
    Dudero::MutableProperty<bool> IsActive{false};

    void Dispose() override { IsActive.Dispose(); }
};

class AuraPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    // The parent of the icons.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
};

// What AuraIconView keeps.
struct AuraIconViewNeeds {
    Platform::Tween::TweenManager& _tweens;
};

// One icon's picture: the coloured background, the aura's picture and the tap button.
class AuraIconView final : public Platform::Engine::ABehaviour, private Platform::Di::Keeps<AuraIconViewNeeds> {
public:
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseSeconds = 0.5f;

    using Keeps::Keeps;

    Platform::Engine::Ref<Platform::Ui::Image> _background;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Button> Button;

    // Last in its row and shown, in the style's colours; a level above 0 pulses for as long as it
    // shows.
    void Set(const Ui::IconSprite& sprite, const Ui::Styles::AuraStyle& style, int level);
    // Stops the pulse where it stands, back at scale 1, hidden.
    void Clear();
    // Stops the pulse where it stands, without completing it.
    void StopPulse();
    bool IsPulsing() const { return _pulse.IsActive(); }

private:
    Platform::Tween::TweenHandle _pulse;
};

// What AuraIcon uses.
struct AuraIconNeeds {
    const Ui::IIconDatabase& _icons;
    const Ui::Styles::StyleConfig& _styles;
    IAuraInfoPopup& _auraInfoPopupProcessor;
};

// An icon of the row: rides on its view's object, goes back to the pool when its aura ends and may
// show another aura next.
class AuraIcon final : public Platform::Engine::ABehaviour,
                       public Zelk::IPoolablePrefab,
                       public Dudero::IUiElement,
                       private Platform::Di::Keeps<AuraIconNeeds> {
public:
    class Factory;

    static constexpr const char* ElementPrefix = "Aura";

    // Puts the view under the parent.
    AuraIcon(const AuraIconNeeds& needs, AuraIconView& view, Platform::Engine::SceneObject* parent);

    Ecs::Umpire::AuraId AuraId;

    AuraIconView* View() const { return _view.Get(); }
    // Shows the aura and makes a tap open its information (only its).
    void SetAura(const Ecs::Umpire::AuraId& id, int level);
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Clear() override;
    // The element "Aura" + the aura's id under the panel's element; an element kept from an earlier
    // icon of that aura is pointed at this one.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

private:
    Platform::Engine::Ref<AuraIconView> _view;
};

// Makes an icon from a parent: a new copy of the icon template, the icon on the view's object.
class AuraIcon::Factory final : public Platform::Di::Factory<AuraIcon, Platform::Engine::SceneObject*>,
                                public Zelk::IPrefabFactory<AuraIcon> {
public:
    using FactoryBase::FactoryBase;

    AuraIcon& Create(Platform::Engine::SceneObject* parent) override;
};

// The last icon returned is the first handed out again.
class AuraIconPool final : public Zelk::APrefabPool<AuraIcon> {
public:
    explicit AuraIconPool(AuraIcon::Factory& factory) : APrefabPool(factory) {}
};

// What AuraPanel keeps.
struct AuraPanelNeeds {
    UmpireContext& _umpire;
    AuraIconPool& _pool;
    AuraPanelPresenter& _presenter;
    DuderoContext& _dudero;
};

class AuraPanel final : public Tarvesk::Windows::APanelBuilder,
                        public Platform::Di::ITickable,
                        public Platform::Di::IDisposable,
                        private Platform::Di::Keeps<AuraPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~AuraPanel() override;

    static constexpr const char* ElementName = "Root.Hud.AuraPanel";

    std::string PanelName() const override { return "AuraPanel"; }
    // Builds once; a second call returns the element.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // While shown: icons for the player's new auras, and at most one ended aura's icon taken away.
    void Tick() override;
    // Lets go of the icons and stops their pulses; the icons stay with the scene.
    void Dispose() override;

    // The icons on screen in the order they came.
    const std::vector<std::pair<std::string, Platform::Engine::Ref<AuraIcon>>>& Icons() const { return _auras; }

protected:
    void OnShowBegin() override { _presenter.IsActive.Value(true); }
    void OnHideBegin() override { _presenter.IsActive.Value(false); }

private:
    void AddIcon(const Ecs::Umpire::AuraId& id, int level, DuderoEntity& element);
    bool Has(const std::string& id) const;

    // Insertion-ordered: aura id to its icon.
    std::vector<std::pair<std::string, Platform::Engine::Ref<AuraIcon>>> _auras;
    // The ids seen this frame.
    // The ids of the player's auras this frame, viewed in the list held for the walk.
    std::vector<std::string_view> _aurasActual;
    const std::string _elementName{ElementName};
};

} // namespace Ui::Hud
