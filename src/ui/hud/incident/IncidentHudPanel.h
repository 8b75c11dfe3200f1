#pragma once

// The running incident's banner on the play screen ("Root.Hud.Incident"): the task is done (or
// failed) and whom to go to. The incident HUD's model fills the presenter; the panel only draws it.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Color.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::IncidentHud {

enum class EIncidentHudState : std::int32_t {
    Hidden = 0,
    Complete = 1,
    Failed = 2,
};

// A finished text with the colour it is drawn in.
struct IncidentHudText {
    std::string Text;
    Platform::Color Color;

    friend bool operator==(const IncidentHudText&, const IncidentHudText&) = default;
};

// IsActive (the presenter's own) shows the banner. No property fires on subscription.
class IncidentHudPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~IncidentHudPanelPresenter() override;

    Dudero::MutableProperty<EIncidentHudState> State{EIncidentHudState::Hidden};
    // An icon id.
    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<IncidentHudText> Header;
    Dudero::MutableProperty<std::string> Description;
    Dudero::MutableProperty<IncidentHudText> NpcDescription;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

class IncidentHudPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What IncidentHudPanel keeps.
struct IncidentHudPanelNeeds {
    IncidentHudPanelPresenter& _presenter;
};

class IncidentHudPanel final : public Tarvesk::Windows::APanelBuilder,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<IncidentHudPanelNeeds> {
public:
    static constexpr std::string_view ElementName = "Incident";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~IncidentHudPanel() override;

    std::string PanelName() const override { return std::string(ElementName); }
    // Built once; every later call sends IsActive again, so the container follows it.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // From then on the presenter's changes reach nothing, whichever of the two goes first.
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void Activate() override;

private:
    DuderoEntity* Child(std::string_view name) const;
    void DrawIcon(const std::string& icon);
    void DrawHeader(const IncidentHudText& header);
    void DrawDescription(const std::string& description);
    void DrawNpcDescription(const IncidentHudText& line);
    void DrawActive(const bool& active);
    // A listener that calls Draw while the panel lives and does nothing after.
    template <typename T, void (IncidentHudPanel::*Draw)(const T&)>
    Dudero::Delegate<void(const T&)> Listener();

    std::string _name;
    DuderoContext* _dudero = nullptr;
    bool _bound = false;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

inline constexpr std::string_view IncidentHudPanelAddress = "Ui/IncidentHudPanel";

// The banner's layout: the container, hidden until the banner shows, holds the icon, the caption,
// the description and the quest giver's line. Nothing in it takes touches.
void BuildIncidentHudPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::IncidentHud
