#include "ui/layouts/CurveLayouts.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/LogSink.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Ui::Behaviours {

namespace CurveLayout {

void Place(const Platform::Ui::RectTransform& group, std::vector<Platform::Ui::RectTransform*>& buffer,
           const Platform::Tween::AnimationCurve& curve) {
    const std::size_t n = buffer.size();
    const Platform::Vector2 size = group.SizeDelta();
    for (std::size_t i = 0; i < n; ++i) {
        const float m = n == 1 ? 0.5f : std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.0f, 1.0f);
        Platform::Ui::RectTransform& child = *buffer[i];
        const Platform::Vector2 own = child.SizeDelta();
        child.Owner().LocalPosition({size.x * m + own.x * 0.5f, size.y * curve.Evaluate(m) + own.y, 0.0f});
    }
    buffer.clear();
}

} // namespace CurveLayout

// By names -----------------------------------------------------------------------------------------

DuderoEntity* CurveLayoutGroupBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    element->AddGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<std::string>>()));
    element->AddOnGenericObjectChangedListener(this);
    if (auto* own = Owner().GetBehaviour<Platform::Ui::RectTransform>()) _transform = Owner().GetBehaviourRefTo(*own);
    return element;
}

void CurveLayoutGroupBehaviour::OnGenericObjectChanged(DuderoEntity& element) {
    const auto names =
        element.hasGenericObject() ? element.genericObject().Value.As<std::vector<std::string>>() : nullptr;
    const Platform::Ui::RectTransform* group = _transform.Get();
    if (names == nullptr || group == nullptr) return;
    for (const auto& child : _children) {
        Dudero::AUiElementBehaviour* live = child.Get();
        if (live == nullptr) continue;
        // Shown exactly when its element's own name is in the list.
        const bool shown = std::find(names->begin(), names->end(), live->Name()) != names->end();
        live->Owner().SetActive(shown);
        if (!shown) continue;
        if (auto* rect = live->Owner().GetBehaviour<Platform::Ui::RectTransform>()) _buffer.push_back(rect);
    }
    CurveLayout::Place(*group, _buffer, _curve);
}

void CurveLayoutGroupBehaviour::AddChild(Dudero::AUiElementBehaviour& child) {
    _children.push_back(child.Owner().GetBehaviourRefTo(child));
}

// By booleans --------------------------------------------------------------------------------------

DuderoEntity* HorizontalLayoutCurveGroup::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    element->AddGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<bool>>()));
    element->AddOnGenericObjectChangedListener(this);
    return element;
}

HorizontalLayoutCurveGroup::HorizontalLayoutCurveGroup(Platform::Ui::RectTransform& own) {
    _transform = own.Owner().GetBehaviourRefTo(own);
    own.Pivot({0.0f, 0.0f});
    for (std::size_t i = 0; i < own.Owner().ChildCount(); ++i) {
        if (auto* rect = own.Owner().Child(i).GetBehaviour<Platform::Ui::RectTransform>()) rect->Pivot({1.0f, 1.0f});
    }
    _initialized = true;
}

void HorizontalLayoutCurveGroup::OnGenericObjectChanged(DuderoEntity& element) {
    const auto shown = element.hasGenericObject() ? element.genericObject().Value.As<std::vector<bool>>() : nullptr;
    if (shown != nullptr) Draw(*shown);
}

void HorizontalLayoutCurveGroup::Draw(const std::vector<bool>& shown) {
    Platform::Ui::RectTransform* group = _transform.Get();
    if (group == nullptr) return;
    group->Pivot({0.0f, 0.0f});
    const std::size_t children = Owner().ChildCount();
    if (shown.size() > children) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                            "[HorizontalLayoutCurveGroup] \"" + Owner().Name() + "\" has " +
                                                std::to_string(children) + " children for " +
                                                std::to_string(shown.size()) + " flags; the rest are ignored");
    }
    for (std::size_t i = 0; i < shown.size() && i < children; ++i) {
        Platform::Engine::SceneObject& child = Owner().Child(i);
        child.SetActive(shown[i]);
        if (!shown[i]) continue;
        if (auto* rect = child.GetBehaviour<Platform::Ui::RectTransform>()) {
            rect->Pivot({0.0f, 0.0f});
            _buffer.push_back(rect);
        }
    }
    CurveLayout::Place(*group, _buffer, _curve);
}

void HorizontalLayoutCurveGroup::UpdateGroup() {
    const Platform::Ui::RectTransform* group = _transform.Get();
    if (!_initialized || group == nullptr) return;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        Platform::Engine::SceneObject& child = Owner().Child(i);
        if (!child.ActiveSelf()) continue;
        if (auto* rect = child.GetBehaviour<Platform::Ui::RectTransform>()) _buffer.push_back(rect);
    }
    CurveLayout::Place(*group, _buffer, _curve);
}

} // namespace Ui::Behaviours
