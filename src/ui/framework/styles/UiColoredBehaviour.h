#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <vector>

namespace Ui::Styles {

class StyleConfig;

// Gives a graphic the colour of a text role from the window style. The style configuration lives
// in the project container for the whole run, so the behaviour only points at it.
class UiColoredBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::AGraphic> Target;
    ETextType Type = ETextType::White;

    // Shows the graphic only for a role other than None and gives it that role's colour; None looks
    // nothing up, so a style without a None entry is fine. Throws when a role needs a colour and
    // the behaviour has no style.
    void Set();
    void Set(ETextType type);
    void Set(const StyleConfig& style);
    // The colour itself, the role left as it was.
    void Set(const Platform::Color& color);

    // Authoring: the graphic on this object, and the style of the window behaviour on this object
    // or above it, when there is one.
    void Initialize();

    const StyleConfig* Style() const { return _style; }

private:
    const StyleConfig* _style = nullptr;
};

// Sets one text role on several coloured behaviours.
class UiColoredGroupBehaviour final : public Platform::Engine::ABehaviour {
public:
    std::vector<Platform::Engine::Ref<UiColoredBehaviour>> _behaviours;

    void Set(ETextType type);
};

// The window's colours, applied from the scene editor to its images and, on request, its labels.
class UiWindowBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Background;
    Platform::Engine::Ref<Platform::Ui::Image> Border;
    Platform::Engine::Ref<Platform::Ui::Image> Vezura;
    const StyleConfig* Style = nullptr;
    bool _alsoSetLabels = false;

    // Throws when there is no style to apply.
    void Set();
    // Every coloured behaviour of the active objects from here down takes this window's style;
    // throws when there is none.
    void SetLabels();
};

} // namespace Ui::Styles
