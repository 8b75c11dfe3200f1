#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/AWidget.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class Image;
}
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}

// Layouts and fitters where the toolkit's own groups do not fit: a flowing group that wraps its
// children into rows, the offer preview grid, and fitters that copy, square, stack or clamp
// rectangles. Positions are in the parent rectangle's local units.
namespace Ui::Behaviours {

// Each frame: active children left to right from the top left, a new row whenever the next child
// would pass the right edge (also for a row's first child).
class FlexibleLayoutGroup final : public Platform::Engine::ABehaviour {
public:
    explicit FlexibleLayoutGroup(Platform::Engine::FrameLoop& loop);

    void Layout();

    void Padding(const Platform::Ui::RectOffset& padding) { _padding = padding; }
    void Space(const Platform::Vector2& space) { _space = space; }
    void IsPreferredHeight(bool value) { _isPreferredHeight = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ui::RectOffset _padding;
    Platform::Vector2 _space;
    bool _isChanged = false;
    bool _isPreferredHeight = false;
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
};

// Index is the number of offer products shown: their cells follow the settings' line pattern.
class OfferPreviewLayoutGroupWidget final : public Dudero::AWidget, public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIndexChanged(DuderoEntity& element) override;
    // A pattern of more cells than children stops at the last child, with one log line.
    void Layout(std::int32_t count);

    void Space(const Platform::Vector2& space) { _space = space; }
    void Database(std::shared_ptr<const Ui::Offers::Database::OfferSettingsDatabase> database) {
        _database = std::move(database);
    }

private:
    Platform::Vector2 _space;
    std::shared_ptr<const Ui::Offers::Database::OfferSettingsDatabase> _database;
};

// Stacks each child above the one before and sizes the target to the stack.
class UiVerticalContentFitter final : public Platform::Engine::ABehaviour {
public:
    void Refresh();
    // Authoring: the target is its own rectangle, the children every rectangle from its own down.
    void Reset();

    Platform::Engine::Ref<Platform::Ui::RectTransform> target;
    std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>> children;
    std::int32_t space = 0;
};

// The border image's pixels-per-unit multiplier scales the border from its current to its target size.
class UiBorderSizeFitterBehaviour final : public Platform::Engine::ABehaviour {
public:
    void Apply();
    // Authoring: the border is its own image.
    void Reset();

    void Sizes(float targetSize, float currentSize) {
        _targetSize = targetSize;
        _currentSize = currentSize;
    }

private:
    Platform::Engine::Ref<Platform::Ui::Image> _border;
    float _targetSize = 0.0f;
    float _currentSize = 3.0f;
};

// Each frame after the updates, the target takes the source's placement.
class AutoSizeBackgroundBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit AutoSizeBackgroundBehaviour(Platform::Engine::FrameLoop& loop);
    ~AutoSizeBackgroundBehaviour() override;

    // World position, size delta, pivot, maximum anchor, minimum anchor, in that order.
    void Copy();
    // Authoring: the source is its own rectangle.
    void Reset();
    void Target(Platform::Ui::RectTransform& rect) { _target = rect.Owner().GetBehaviourRefTo(rect); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::Ref<Platform::Ui::RectTransform> _target;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _source;
    Platform::Engine::FrameLoop& _loop;
    std::uint64_t _token = 0;
};

// Keeps its rectangle square: the height follows the width whenever its size changes.
class UiPreferRatioBehaviour final : public Platform::Engine::ABehaviour, public Platform::Ui::IRectDimensionsListener {
public:
    void OnRectTransformDimensionsChange() override;

private:
    bool _applying = false; // its own resize reports back
};

// Each frame the target takes the smaller width or height of the two parents.
class ArenaParameterBlockAutoPositionBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit ArenaParameterBlockAutoPositionBehaviour(Platform::Engine::FrameLoop& loop);

    void Clamp();

    Platform::Engine::Ref<Platform::Ui::RectTransform> MinSizeParent;
    Platform::Engine::Ref<Platform::Ui::RectTransform> MaxSizeParent;
    Platform::Engine::Ref<Platform::Ui::RectTransform> Target;
    bool ClampHorizontal = false;
    bool ClampVertical = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
};

} // namespace Ui::Behaviours
