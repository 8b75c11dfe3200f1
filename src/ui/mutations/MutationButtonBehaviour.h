#pragma once

// The mutation tree's parts drawn in scene objects: a mutation's button with its state colours,
// lock, level counter and selection look, the shapes a button can take, a line to a mutation's
// parents, and a branch's column of rows.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class AGraphic;
class CanvasGroup;
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalizedBehaviourFactory;
class LocalizationBehaviour;
} // namespace Zelk::Localization

namespace Ui::Mutations {

enum class EMutationIconType : std::int32_t {
    Rectangle = 0,
    Circle = 1,
};

// One shape of a button: its border and background colours and its selection look.
class MutationTypeBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr float UnselectedAlpha = 0.5f;

    Platform::Engine::Ref<Platform::Ui::AGraphic> Border;
    Platform::Engine::Ref<Platform::Ui::AGraphic> Background;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Group;
    Platform::Engine::Ref<Platform::Engine::SceneObject> SelectorImage;
    EMutationIconType Type = EMutationIconType::Rectangle;
};

class MutationButtonBehaviour final : public Dudero::ButtonWidget,
                                      public Ecs::Duderos::IOnIndexChangedListener,
                                      public Ecs::Duderos::IOnIconChangedListener,
                                      public Ecs::Duderos::IOnBooleanChangedListener,
                                      public Ecs::Duderos::IOnColorChangedListener,
                                      public Ecs::Duderos::IOnGenericObjectChangedListener,
                                      public Ecs::Duderos::IOnIntRangeChangedListener,
                                      public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                      public Ecs::Duderos::IOnSelectedChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // The shape whose type is the index shows; the others hide.
    void OnIndexChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    // The lock when false, the level counter when true.
    void OnBooleanChanged(DuderoEntity& element) override;
    // Every shape's background.
    void OnColorChanged(DuderoEntity& element) override;
    // The state's colours (a MutationSettingsEntry).
    void OnGenericObjectChanged(DuderoEntity& element) override;
    // "held/max".
    void OnIntRangeChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    // Every shape's group: full alpha when selected, half otherwise.
    void OnSelectedChanged(DuderoEntity& element) override;

    // The colours of a state, of the style's text types; a style not given leaves them as they are.
    void SetColors(Ui::Styles::ETextType icon, Ui::Styles::ETextType border, Ui::Styles::ETextType level,
                   Ui::Styles::ETextType label);

    // Scene assets set the parts.
    struct Parts {
        Platform::Ui::Image* Icon = nullptr;
        Platform::Ui::Label* Label = nullptr;
        Platform::Engine::SceneObject* LockImage = nullptr;
        Platform::Ui::Label* CurrentLevel = nullptr;
        std::vector<MutationTypeBehaviour*> Types;
        Platform::Engine::SceneObject* ConnectionPoint = nullptr;
        Platform::Engine::SceneObject* LinePoint = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetStyle(const Ui::Styles::StyleConfig& style) { _style = &style; }

    // Where the lines to the parents are drawn from.
    Platform::Engine::SceneObject* LinePoint() const { return _linePoint.Get(); }
    MutationTypeBehaviour* CurrentType() const { return _currentType.Get(); }
    const std::vector<Platform::Engine::Ref<MutationTypeBehaviour>>& Types() const { return _types; }

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _label;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _lockImage;
    Platform::Engine::Ref<Platform::Ui::Label> _currentLevel;
    std::vector<Platform::Engine::Ref<MutationTypeBehaviour>> _types;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _connectionPoint;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _linePoint;
    Platform::Engine::Ref<MutationTypeBehaviour> _currentType;
    const Ui::Styles::StyleConfig* _style = nullptr;
};

// A line from a button to its mutation's parents: its graphics take the line's colour.
class MutationLineView final : public Dudero::AUiElementBehaviour {
public:
    Ecs::Duderos::EUiType Type() const override { return static_cast<Ecs::Duderos::EUiType>(15); }

    std::vector<Platform::Engine::Ref<Platform::Ui::AGraphic>> Graphics;
    void SetColor(const Platform::Color& color);
    // The colour last set; none before.
    const Platform::Color* LastColor() const { return _colored ? &_color : nullptr; }

private:
    bool _colored = false;
    Platform::Color _color{};
};

// Makes a copy of a line sample under the given object.
using MutationLineSample = std::function<MutationLineView&(Platform::Engine::SceneObject& parent)>;

// A branch's column: its name and its rows of buttons.
class MutationBranchBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Name;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Container;
    // Makes a new row (a horizontal layout) under the given object.
    std::function<Platform::Engine::SceneObject&(Platform::Engine::SceneObject& parent)> RowSample;

    // A new row under the container.
    Platform::Engine::SceneObject& CreateLine();
    void SetName(const std::string& key);
    void InitializeLocalization(Zelk::Localization::ILocalizedBehaviourFactory& factory);
    std::size_t RowCount() const { return _rows; }

private:
    std::size_t _rows = 0;
};

class MutationButtonsFactory final : public Dudero::ABehaviourFactory<MutationButtonBehaviour> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

// The tree's buttons, kept for the life of the scene.
class MutationButtonsPool final : public Ecs::Duderos::Pools::ACanvasParkedPool<MutationButtonBehaviour> {
public:
    MutationButtonsPool(MutationButtonsFactory& factory, DuderoContext& dudero,
                        const Imra::SimpleUi::ICanvasProvider& canvases)
        : ACanvasParkedPool(factory, dudero, canvases) {}

    void Return(DuderoEntity& element) override;
};

inline constexpr std::string_view MutationButtonAddress = "Ui/Widgets/MutationButton";

// The button's template: two shapes (a rectangle and a circle), the icon, label, lock, level counter
// and the points lines start from; the style colours it.
void BuildMutationButton(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);

} // namespace Ui::Mutations
