#pragma once

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Assert.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/pooledlist/IPooledScrollRectMediator.h"
#include "ui/framework/pooledlist/ScrollListParts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace Zelk::PooledScrollList {

// A scroll view that keeps only the elements in sight: the mediator hands out elements for data
// indices, spacers fill the scrolled-away room so the layout keeps the shown ones in place, and a
// scroll moves elements from one end of the shown run to the other and has them redrawn.
template <typename T>
class APooledScrollBehaviour : public Platform::Engine::ABehaviour {
public:
    enum class ReorientMethod : std::int32_t { TopToBottom = 0, BottomToTop = 1 };

    // The mediator outlives the list, as the screen that implements it owns the list's object.
    void Initialize(IPooledScrollRectMediator<T>& mediator) {
        // Built once; a second initialize finds it built, which is as wanted.
        (void)Construct();
        _mediator = &mediator;
        _lastElementsCulledAbove = -1;
        ResetPosition();
        Refresh();
    }
    void Refresh() { UpdateContent(_lastElementsCulledAbove); }
    // Every shown element is taken back and fetched anew.
    void FullRefresh() {
        _refresh = true;
        Refresh();
    }
    void UpdateActiveElements() {
        if (_mediator == nullptr) return;
        auto& active = _mediator->ActiveElements();
        for (std::size_t i = 0; i < active.size(); ++i) {
            _mediator->UpdateActiveElement(*active[i], static_cast<std::int32_t>(i) + _lastElementsCulledAbove);
        }
    }
    float ElementSize() const { return _elementSize; }
    // A vertical list to its top, a horizontal one to its start.
    virtual void ResetPosition() {
        if (Platform::Ui::ScrollRect* scroll = _scrollRect.Get()) Parts::ResetPosition(*scroll);
    }
    // normalizedValue keeps the scroll view's meaning: 1 is the top of a vertical list.
    void OffsetBy(std::int32_t elementCount, float normalizedValue) {
        if (Platform::Ui::ScrollRect* scroll = _scrollRect.Get()) Parts::SetPosition(*scroll, normalizedValue);
        _lastElementsCulledAbove = elementCount;
        _refresh = true;
        UpdateContent(_lastElementsCulledAbove);
    }

    // Set in the asset.
    void ScrollRect(Platform::Ui::ScrollRect& scroll) { _scrollRect = scroll.Owner().GetBehaviourRefTo(scroll); }
    void ElementSize(float value) { _elementSize = value; }

    std::int32_t LastElementsCulledAbove() const { return _lastElementsCulledAbove; }

protected:
    // True means stop: constructed before, or construction failed.
    virtual bool Construct() {
        if (_isConstructed) return true;
        _isConstructed = true;
        if (Platform::Ui::ScrollRect* scroll = _scrollRect.Get()) {
            _scrollToken = scroll->OnValueChanged().Subscribe([this](const Platform::Vector2&) { ScrollMoved(); });
        }
        return false;
    }
    virtual void UpdateContent(std::int32_t& lastElementsCulledAbove) = 0;
    // The destruction hook: the shown elements are forgotten, not returned.
    void OnDestroy() override {
        if (Platform::Ui::ScrollRect* scroll = _scrollRect.Get()) scroll->OnValueChanged().Unsubscribe(_scrollToken);
        _scrollToken = 0;
        if (_mediator != nullptr) _mediator->ActiveElements().clear();
    }

    void ScrollMoved() { Refresh(); }

    std::int32_t Count() const {
        const std::int32_t count = _mediator != nullptr ? _mediator->Count() : 0;
        return count > 0 ? count : 0;
    }
    std::int32_t ShownCount() const {
        return _mediator != nullptr ? static_cast<std::int32_t>(_mediator->ActiveElements().size()) : 0;
    }
    bool Vertical() const {
        const Platform::Ui::ScrollRect* scroll = _scrollRect.Get();
        return scroll != nullptr && scroll->Vertical();
    }

    void InitializeElements(std::int32_t requiredElementsInList, std::int32_t elementsCulledAbove) {
        auto& active = _mediator->ActiveElements();
        for (std::size_t i = 0; i < active.size(); ++i) {
            _mediator->ReturnElement(static_cast<std::int32_t>(i), *active[i]);
        }
        active.clear();
        const std::int32_t count = Count();
        for (std::int32_t i = 0; i < requiredElementsInList && elementsCulledAbove + i < count; ++i) {
            IElementDrawer<T>* element = _mediator->GetElement(elementsCulledAbove + i);
            VARNHOLT_ASSERT(element != nullptr, "A pooled list's mediator handed out no element");
            active.push_back(element);
        }
    }

    // Moves step elements from one end of the shown run to the other. A step larger than the run
    // rotates it more than once; the elements moved last end with the right indices.
    void ReorientElement(ReorientMethod method, std::int32_t elementsCulledAbove, std::int32_t step) {
        auto& active = _mediator->ActiveElements();
        const auto n = static_cast<std::int32_t>(active.size());
        if (n <= 1) return;
        switch (method) {
        case ReorientMethod::TopToBottom:
            for (std::int32_t i = 0; i < step; ++i) {
                // The first element goes last, the list keeping its storage.
                std::rotate(active.begin(), active.begin() + 1, active.end());
                IElementDrawer<T>* element = active.back();
                element->SetSiblingIndex(active[static_cast<std::size_t>(n - 2)]->GetSiblingIndex() + 1);
                _mediator->RedrawElement(*element, elementsCulledAbove + i + n - step);
            }
            return;
        case ReorientMethod::BottomToTop:
            for (std::int32_t i = 0; i < step; ++i) {
                std::rotate(active.rbegin(), active.rbegin() + 1, active.rend());
                IElementDrawer<T>* element = active.front();
                element->SetSiblingIndex(active[1]->GetSiblingIndex());
                _mediator->RedrawElement(*element, elementsCulledAbove + step - 1 - i);
            }
            return;
        }
        throw Platform::ArgumentOutOfRangeException(
            "reorientMethod", "Unknown reorient method " + std::to_string(static_cast<std::int32_t>(method)));
    }

    // Rebuilds when the shown count must change or a refresh is due; otherwise moves the shown run.
    // Before the first update (last -1) the shown run belongs to no position, so it is rebuilt too:
    // moving it by one would leave elements of an earlier run with wrong indices.
    void Rearrange(std::int32_t required, std::int32_t culled, std::int32_t& last) {
        if (_refresh || last < 0 || required != ShownCount()) {
            InitializeElements(required, culled);
            _refresh = false;
        } else if (culled != last) {
            const auto step = static_cast<std::int32_t>(std::llabs(static_cast<long long>(last) - culled));
            ReorientElement(culled <= last ? ReorientMethod::BottomToTop : ReorientMethod::TopToBottom, culled, step);
        }
        last = culled;
    }

    Platform::Engine::Ref<Platform::Ui::ScrollRect> _scrollRect;
    float _elementSize = 0.0f;
    IPooledScrollRectMediator<T>* _mediator = nullptr; // not owned
    float _layoutSpacing = 0.0f;
    Platform::Ui::RectOffset _padding;
    std::int32_t _lastElementsCulledAbove = -1;
    bool _refresh = false;
    bool _isConstructed = false;

private:
    Platform::Event<const Platform::Vector2&>::Token _scrollToken = 0;
};

} // namespace Zelk::PooledScrollList
