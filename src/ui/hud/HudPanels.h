#pragma once

// What the HUD's panels share: the places a movable panel stands in, the element writes of the
// presenter bindings, the kept names of a panel's children, and the HUD's own (unused) panel view.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

class DuderoContext;
class DuderoEntity;

namespace Platform::Ui {
class RectTransform;
}

namespace Ui::Hud {

enum class EStatePositionType : std::int32_t {
    Regular = 0,
    LocationResult = 1,
};

// A panel that the HUD shares with the location-result window, which moves it elsewhere.
class IMovablePanel {
public:
    virtual ~IMovablePanel() = default;
    virtual void ChangePosition(EStatePositionType state) = 0;
};

struct StatePositions final {
    StatePositions() = delete;

    // Anchors the container at the state's point (minimum and maximum alike) and offsets it:
    // top left at (0, 0), or top centre at (-1060, -60) on the location result.
    static void Apply(Platform::Ui::RectTransform& container, EStatePositionType state);
    // Subscribes the panel (without an immediate call) to its position, applying each state to the
    // rectangle the getter finds at that moment.
    static void Follow(const Tarvesk::Windows::APanelBuilder& panel,
                       Dudero::MutableProperty<EStatePositionType>& position,
                       std::function<Platform::Ui::RectTransform&()> container);
};

// How the panels write their presenters' values: into the element named the panel's element name,
// ".", the child's name. A child its template does not have is skipped.
struct HudElements final {
    HudElements() = delete;

    static DuderoEntity* Child(DuderoContext& context, const std::string& panel, std::string_view child);
    static void SetFloat(DuderoContext& context, const std::string& panel, std::string_view child, float value);
    static void SetString(DuderoContext& context, const std::string& panel, std::string_view child,
                          const std::string& value);
    static void SetLabel(DuderoContext& context, const std::string& panel, std::string_view child,
                         const std::string& value);
    static void SetBoolean(DuderoContext& context, const std::string& panel, std::string_view child, bool value);
};

// The full names of one panel's children, each made on its first use and kept, so that a binding
// fired every frame (with its value unchanged, too) finds its element without building the name.
class HudChildNames final {
public:
    // The panel whose children are named from now on; the names of another panel are forgotten.
    void Panel(std::string_view panel);
    const std::string& Panel() const { return _panel; }
    // The panel's name, ".", the child's name. The reference stays valid until the panel changes.
    const std::string& Of(std::string_view child);

private:
    struct Named {
        std::string Child;
        std::string FullName;
    };
    std::string _panel;
    // A deque keeps the names in place as more are added; a panel has a handful of children.
    std::deque<Named> _names;
};

// The HUD's panel view with an inventory and a recipes button; no panel of the HUD uses it.
class HudPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    Platform::Engine::Ref<Platform::Ui::Button> InventoryButton;
    Platform::Engine::Ref<Platform::Ui::Button> RecipesButton;
};

} // namespace Ui::Hud
