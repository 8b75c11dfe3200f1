#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/ElementHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class CompositeDisposable;
}
namespace Platform::Ui {
class Button;
class Image;
class Label;
} // namespace Platform::Ui

// What the widgets share of their scene parts: handles to them, texts written by the number
// writers, icons, and the click subscriptions that end with their parent's disposables.
namespace Dudero {
class AWidget;
}

namespace Dudero::WidgetParts {

// The handle of a behaviour that reads as gone once its object is destroyed.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Fills an empty handle with the first T on the behaviour's own object (authoring).
template <typename T>
void TakeOwn(const Platform::Engine::ABehaviour& widget, Platform::Engine::Ref<T>& part) {
    if (part) return;
    if (T* own = widget.Owner().GetBehaviour<T>()) part = RefTo(*own);
}

// A label as the number writers see it: the characters are copied into the label's own buffer, so
// a label rewritten often allocates nothing once that has grown. A label whose object is gone takes
// nothing.
struct LabelText {
    const Platform::Engine::Ref<Platform::Ui::Label>& label;
    void SetCharArray(std::string_view text);
};

void WriteText(const Platform::Engine::Ref<Platform::Ui::Label>& label, const std::string& text);

// The image shows the element's Icon, or no picture once Icon was taken away.
void ShowIcon(const Platform::Engine::Ref<Platform::Ui::Image>& image, const DuderoEntity& element);

// A count that shows only when 0 or more, with its number; nothing once the label is gone.
void ShowCountFromZero(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::int32_t count);

// The image takes the caption's colour; nothing when either is gone.
void TakeCaptionColor(const Platform::Engine::Ref<Platform::Ui::Image>& image, const Platform::Ui::Label* caption);

// The parent's disposables that a widget's engine subscriptions end with. Checked before the widget
// builds its element, so a refused build leaves no element holding the name.
Platform::CompositeDisposable& ParentDisposables(std::string_view widget, const std::string& name,
                                                 const DuderoEntity* parent);

// The engine part a widget cannot work without, or a clear error naming the widget and the part.
[[noreturn]] void ThrowMissing(std::string_view widget, const std::string& name, std::string_view field);

template <typename T>
T& Required(const Platform::Engine::Ref<T>& part, std::string_view widget, const std::string& name,
            std::string_view field) {
    T* live = part.Get();
    if (live == nullptr) ThrowMissing(widget, name, field);
    return *live;
}

// A GenericObject of the wrong kind, refused with the widget, the element and what it expects.
[[noreturn]] void ThrowWrongValue(std::string_view widget, const DuderoEntity& element, std::string_view expected,
                                  std::string_view hint);

// A child widget's element under the parent, kept as a handle that reads as null once it went.
template <typename TWidget>
void BuildChildren(const std::vector<Platform::Engine::Ref<TWidget>>& widgets,
                   std::vector<std::unique_ptr<ElementHandle>>& elements, DuderoContext& context,
                   DuderoEntity* parent) {
    elements.clear();
    for (const Platform::Engine::Ref<TWidget>& widget : widgets) {
        auto handle = std::make_unique<ElementHandle>();
        if (TWidget* live = widget.Get()) {
            if (DuderoEntity* child = live->BuildHierarchy(context, parent)) handle->Follow(*child);
        }
        elements.push_back(std::move(handle));
    }
}

// Each click of the button sets Clicked on the widget's element while the widget and its element
// live; the subscription ends with the given disposables.
void SetClickedOnClick(Platform::Ui::Button& button, const AWidget& widget, Platform::CompositeDisposable& disposables);

} // namespace Dudero::WidgetParts
