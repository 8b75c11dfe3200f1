#pragma once

// The burglar window's widgets: a case cell of the crate row, the main panel's crate area and the
// preview of the items a crate may give or gave.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/keys/IRewardItemsView.h"
#include "ui/elements/widgets/ButtonWidgets.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Ui::Hud {
class IconCountableViewBehaviour;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Inventory {

// What BurglarLootboxButtonBehaviour keeps.
struct BurglarLootboxButtonBehaviourNeeds {
    Platform::Engine::FrameLoop& _loop;
};

// One case cell: the crate's picture or the empty-slot graphic, the state's caption and colour,
// the clock of a running crate and the turning glow of a finished one; bigger while selected.
class BurglarLootboxButtonBehaviour final : public Dudero::ButtonWidget,
                                            public Ecs::Duderos::IOnIconChangedListener,
                                            public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                            public Ecs::Duderos::IOnBooleanChangedListener,
                                            public Ecs::Duderos::IOnLevelChangedListener,
                                            public Ecs::Duderos::IOnColorChangedListener,
                                            public Ecs::Duderos::IOnSelectedChangedListener,
                                            public Ecs::Duderos::IOnFlagChangedListener,
                                            private Platform::Di::Keeps<BurglarLootboxButtonBehaviourNeeds> {
public:
    // The glow turns by this much each frame it is shown.
    static constexpr float GlowDegreesPerFrame = 1.0f;

    using Keeps::Keeps;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::LootboxButton; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    void OnIconChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity&) override {}
    void OnColorChanged(DuderoEntity& element) override;
    void OnSelectedChanged(DuderoEntity& element) override;
    void OnFlagChanged(DuderoEntity& element) override;
    // The glow's per-frame turn.
    void Step();

    Platform::Engine::Ref<Platform::Ui::Label> _cellStatus;
    Platform::Engine::Ref<Platform::Ui::Image> _timerIcon;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _iconTransform;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _auraIcon;
    Platform::Engine::Ref<Platform::Ui::Image> _selectedImage;
    Platform::Color _selectedColor;
    Platform::Color _unselectedColor;
    std::int32_t _selectedSize = 0;
    std::int32_t _unselectedSize = 0;
    Platform::Engine::Ref<Platform::Ui::Image> _emptyImage;

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    void ApplyColor(const DuderoEntity& element);

    Platform::Ui::FrameStep _step;
};

// A main-panel background of one crate grade.
struct BurglarCrateBackground {
    std::string Type;
    Platform::Ui::SpriteRef Image;
};

// The main panel's crate area: the grade's caption, colour and picture, or the empty look.
class BurglarPanelBehaviour final : public Dudero::AWidget,
                                    public Ecs::Duderos::IOnColorChangedListener,
                                    public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                    public Ecs::Duderos::IOnIconChangedListener,
                                    public Ecs::Duderos::IOnStringChangedListener {
public:
    // The grade name of an empty slot.
    static constexpr const char* EmptyGrade = "None";

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    void OnColorChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;

    Platform::Engine::Ref<Platform::Ui::Label> _caseNameLabel;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Image> _background;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _crate;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _empty;
    std::vector<BurglarCrateBackground> _backgrounds;
};

// The item preview: its cells are the element's reward-items view, and its caption says whether
// the items may be found or were found.
class BurglarPreviewItemsBehaviour final : public Dudero::AWidget,
                                           public Dudero::IRewardItemsView,
                                           public Ecs::Duderos::IOnStringChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnStringChanged(DuderoEntity& element) override;
    std::span<const Platform::Engine::Ref<Ui::Hud::IconCountableViewBehaviour>> Items() const override {
        return _items;
    }

    std::vector<Platform::Engine::Ref<Ui::Hud::IconCountableViewBehaviour>> _items;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _findLabel;
};

} // namespace Ui::Inventory
