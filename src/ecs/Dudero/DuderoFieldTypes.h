#pragma once

// Field types of the Dudero components: handles of the engine and toolkit objects that elements
// refer to, callbacks, and values of any type. An element never owns or frees what a handle
// points at; handles of scene objects read as gone once the engine destroyed them.

#include "platform/core/CompositeDisposable.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UiFwd.h"
#include "ui/elements/keys/IRewardItemsView.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/framework/properties/IEventProperty.h"
#include "ui/hud/keys/TouchEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

class DuderoEntity;

namespace Platform::Tween {
class AnimationCurve;
}

namespace Ecs::Duderos {

// The rectangle of an interface object, read as gone once its object is destroyed.
using RectTransformRef = Platform::Engine::Ref<Platform::Ui::RectTransform>;
// The input module keeps a pointer's record while the pointer is down or hovering.
using PointerEventDataRef = std::weak_ptr<const Platform::Ui::PointerEventData>;
// Pictures belong to the picture databases; an empty handle is no picture.
using SpriteRef = std::weak_ptr<const Platform::Ui::Sprite>;
// Curves are shared assets.
using AnimationCurveRef = std::shared_ptr<const Platform::Tween::AnimationCurve>;
using UiElementRef = Dudero::UiElementRef;
using RewardItemsViewRef = Platform::Engine::Ref<Dudero::IRewardItemsView>;
// Presenters and elements share an event property; it lives while either holds it.
using EventPropertyRef = std::shared_ptr<Dudero::IEventProperty<>>;
using CompositeDisposableRef = std::shared_ptr<Platform::CompositeDisposable>;

// A (priority, world position) request of the guidance arrow.
using PriorityPoint = std::pair<std::int32_t, Platform::Vector3>;

using ElementCallback = std::function<void(DuderoEntity&)>;
using TouchCallback = std::function<void(DuderoEntity&, const Ui::Hud::TouchEvent&)>;

// A value of any type, shared with whoever wrote it. Two handles are equal when they hold the same
// object, so replacing a slot with an equal-looking but different object still reads as a change.
class AnyObject {
public:
    AnyObject() = default;

    template <typename T>
    static AnyObject Of(std::shared_ptr<T> object) {
        static_assert(!std::is_const_v<T>, "hold a mutable object; readers take what they need");
        AnyObject handle;
        if (object) handle._type = &typeid(T);
        handle._object = std::move(object);
        return handle;
    }

    // The object when it is a T, else null.
    template <typename T>
    std::shared_ptr<T> As() const {
        if (!_object || *_type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(_object);
    }

    bool HasValue() const { return _object != nullptr; }
    explicit operator bool() const { return HasValue(); }

    friend bool operator==(const AnyObject& a, const AnyObject& b) { return a._object == b._object; }

private:
    std::shared_ptr<void> _object;
    const std::type_info* _type = nullptr;
};

} // namespace Ecs::Duderos
