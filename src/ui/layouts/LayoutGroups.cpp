#include "ui/layouts/LayoutGroups.h"

#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Ui::Behaviours {

using Platform::Ui::EAxis;
using Platform::Ui::RectTransform;

// The flowing group ----------------------------------------------------------------------------------

FlexibleLayoutGroup::FlexibleLayoutGroup(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

void FlexibleLayoutGroup::Layout() {
    auto* group = Owner().GetBehaviour<RectTransform>();
    if (group == nullptr) return;
    const float width = group->GetRect().width;
    const auto left = static_cast<float>(_padding.left);
    const auto top = static_cast<float>(_padding.top);
    float x = left;
    float y = -top;
    float rowHeight = -top;
    float lastRowHeight = 0.0f;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        Platform::Engine::SceneObject& child = Owner().Child(i);
        auto* rect = child.ActiveSelf() ? child.GetBehaviour<RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        rect->AnchorMin({0.0f, 1.0f});
        rect->AnchorMax({0.0f, 1.0f});
        rect->Pivot({0.0f, 1.0f});
        const Platform::Vector2 size = rect->Size();
        if (x + size.x > width) {
            x = left;
            y -= rowHeight + _space.y;
            rowHeight = -top;
            lastRowHeight = 0.0f;
        }
        rowHeight = std::max(rowHeight, size.y);
        rect->AnchoredPosition({x, y});
        x += size.x + _space.x;
        lastRowHeight = std::max(lastRowHeight, size.y);
    }
    _isChanged = false;
    if (_isPreferredHeight) {
        group->SetSizeWithCurrentAnchors(EAxis::Vertical,
                                         std::fabs(y) + lastRowHeight + static_cast<float>(_padding.bottom));
    }
}

void FlexibleLayoutGroup::OnEnable() {
    _step.Start(_loop, [this] { Layout(); });
}

void FlexibleLayoutGroup::OnDisable() { _step.Stop(); }

// The offer preview grid -----------------------------------------------------------------------------

DuderoEntity* OfferPreviewLayoutGroupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIndexChangedListener(this);
    return element;
}

void OfferPreviewLayoutGroupWidget::OnIndexChanged(DuderoEntity& element) {
    if (element.hasIndex()) Layout(element.index().Value);
}

void OfferPreviewLayoutGroupWidget::Layout(std::int32_t count) {
    if (_database == nullptr) return;
    const auto& grid = _database->GridSettings;
    const std::vector<std::int32_t>& lines = grid.GetSettings(count).CellsInLine;
    const std::size_t children = Owner().ChildCount();
    float top = 0.0f;
    std::size_t next = 0;
    for (const std::int32_t cells : lines) {
        const auto size = static_cast<float>(grid.GetSize(cells));
        for (std::int32_t j = 0; j < cells; ++j, ++next) {
            if (next >= children) {
                Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                                    "[OfferPreviewLayoutGroupWidget] \"" + Owner().Name() + "\" has " +
                                                        std::to_string(children) + " children for the pattern of " +
                                                        std::to_string(count) + " products; the rest are left out");
                return;
            }
            auto* rect = Owner().Child(next).GetBehaviour<RectTransform>();
            if (rect == nullptr) continue;
            rect->SizeDelta({size, size});
            const auto column = static_cast<float>(j);
            rect->AnchoredPosition({_space.x * column + column * size, top});
        }
        top -= size + _space.y;
    }
}

// Fitters -------------------------------------------------------------------------------------------

void UiVerticalContentFitter::Refresh() {
    for (std::size_t i = 1; i < children.size(); ++i) {
        RectTransform* child = children[i].Get();
        const RectTransform* before = children[i - 1].Get();
        if (child == nullptr || before == nullptr) continue;
        const float y = before->AnchoredPosition().y + before->GetRect().height + static_cast<float>(space);
        child->AnchoredPosition({child->AnchoredPosition().x, y});
    }
    RectTransform* own = target.Get();
    if (own == nullptr) return;
    const RectTransform* last = children.size() < 2 ? nullptr : children.back().Get();
    const float height = last != nullptr ? last->AnchoredPosition().y + last->GetRect().height : 0.0f;
    own->SetSizeWithCurrentAnchors(EAxis::Vertical, height);
}

void UiVerticalContentFitter::Reset() {
    if (auto* own = Owner().GetBehaviour<RectTransform>()) target = Owner().GetBehaviourRefTo(*own);
    children.clear();
    for (RectTransform* rect : Owner().GetBehavioursInChildren<RectTransform>(true)) {
        children.push_back(rect->Owner().GetBehaviourRefTo(*rect));
    }
}

void UiBorderSizeFitterBehaviour::Apply() {
    Platform::Ui::Image* border = _border.Get();
    if (border == nullptr) return;
    border->PixelsPerUnitMultiplier(_currentSize / _targetSize);
    border->FillCenter(false);
    border->SetVerticesDirty();
}

void UiBorderSizeFitterBehaviour::Reset() {
    if (auto* own = Owner().GetBehaviour<Platform::Ui::Image>()) _border = Owner().GetBehaviourRefTo(*own);
}

AutoSizeBackgroundBehaviour::AutoSizeBackgroundBehaviour(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

AutoSizeBackgroundBehaviour::~AutoSizeBackgroundBehaviour() { OnDisable(); }

void AutoSizeBackgroundBehaviour::Copy() {
    RectTransform* target = _target.Get();
    const RectTransform* source = _source.Get();
    if (target == nullptr || source == nullptr) return;
    Platform::Engine::SetWorldPosition(target->Owner(), Platform::Engine::PoseOf(source->Owner()).position);
    target->SizeDelta(source->SizeDelta());
    target->Pivot(source->Pivot());
    target->AnchorMax(source->AnchorMax());
    target->AnchorMin(source->AnchorMin());
}

void AutoSizeBackgroundBehaviour::Reset() {
    if (auto* own = Owner().GetBehaviour<RectTransform>()) _source = Owner().GetBehaviourRefTo(*own);
}

// The copy runs each frame after all the frame's updates, so it sees where they left the source.
void AutoSizeBackgroundBehaviour::OnEnable() {
    if (_token == 0) _token = _loop.OnLateUpdate().Subscribe([this] { Copy(); });
}

void AutoSizeBackgroundBehaviour::OnDisable() {
    if (_token != 0) _loop.OnLateUpdate().Unsubscribe(_token);
    _token = 0;
}

void UiPreferRatioBehaviour::OnRectTransformDimensionsChange() {
    auto* rect = Owner().GetBehaviour<RectTransform>();
    if (rect == nullptr || _applying) return;
    _applying = true;
    rect->SetSizeWithCurrentAnchors(EAxis::Vertical, rect->GetRect().width);
    Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (RectTransform* parent = rect->ParentRect()) {
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
        if (RectTransform* grandparent = parent->ParentRect())
            Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*grandparent);
    }
    _applying = false;
}

ArenaParameterBlockAutoPositionBehaviour::ArenaParameterBlockAutoPositionBehaviour(Platform::Engine::FrameLoop& loop)
    : _loop(loop) {}

void ArenaParameterBlockAutoPositionBehaviour::Clamp() {
    RectTransform* target = Target.Get();
    const RectTransform* low = MinSizeParent.Get();
    const RectTransform* high = MaxSizeParent.Get();
    if (target == nullptr || low == nullptr || high == nullptr) return;
    if (ClampHorizontal) {
        target->SetSizeWithCurrentAnchors(EAxis::Horizontal, std::min(low->GetRect().width, high->GetRect().width));
    }
    if (ClampVertical) {
        target->SetSizeWithCurrentAnchors(EAxis::Vertical, std::min(low->GetRect().height, high->GetRect().height));
    }
}

void ArenaParameterBlockAutoPositionBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Clamp(); });
}

void ArenaParameterBlockAutoPositionBehaviour::OnDisable() { _step.Stop(); }

} // namespace Ui::Behaviours
