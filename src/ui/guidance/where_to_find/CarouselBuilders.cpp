/*
 * Deals a presenter's entries out to a carousel's widgets and tells the carousel element the
 * result. Both builders first let the presenter settle its data, then work out entry indexes in a
 * scratch list, hide the surplus widgets and have the presenter hold one entry for each shown
 * widget. The names, entry count and repeat flag go to the carousel element at the end. The
 * builders differ in which indexes they pick and in whether drawing comes before or after the
 * names.
 */
#include "ui/guidance/where_to_find/CarouselBuilders.h"

#include "core/math/ScalarMath.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cstddef>

namespace Ui::Carousels {

namespace CarouselBuildersDetail {

// Empties a builder's scratch list however the build ends, so the next build starts clean.
class ScratchGuard {
public:
    explicit ScratchGuard(std::vector<std::int32_t>& buffer) : _buffer(buffer) {}
    ScratchGuard(const ScratchGuard&) = delete;
    ScratchGuard& operator=(const ScratchGuard&) = delete;
    ~ScratchGuard() { _buffer.clear(); }

private:
    std::vector<std::int32_t>& _buffer;
};

// Keeps the element's own list object and empties it, so the list handed over later is that object.
std::vector<std::string>& EmptiedNames(DuderoEntity& carousel) {
    if (!carousel.hasStringList()) carousel.AddStringList(std::vector<std::string>{});
    std::vector<std::string>& names = carousel.stringList().Value;
    names.clear();
    return names;
}

// Moves the filled list out and puts it back through ReplaceStringList, so the element gets the
// finished list in one change. Call it after the last name is added, as the reference from
// EmptiedNames is to the list moved away here.
void HandOverNames(DuderoEntity& carousel) {
    std::vector<std::string> names = std::move(carousel.stringList().Value);
    carousel.ReplaceStringList(std::move(names));
}

// The count is that of the entries after any repetition, not of the widgets.
void HandOverRange(DuderoEntity& carousel, std::int32_t count, bool repeatable) {
    carousel.ReplaceIndex(count);
    carousel.ReplaceBoolean(repeatable);
}

} // namespace CarouselBuildersDetail

std::vector<std::int32_t> CircularCarouselBuilder::_buffer;
std::vector<std::int32_t> LinearCarouselBuilder::_buffer;

// Empty without a rect transform or when its object is gone; the builders add the empty name all
// the same, so names keep step with the shown widgets.
std::string CarouselWidgetName(const DuderoEntity& widget) {
    if (!widget.hasRectTransform()) return {};
    const Platform::Ui::RectTransform* rect = widget.rectTransform().Reference.Get();
    return rect != nullptr ? rect->Owner().Name() : std::string();
}

void CircularCarouselBuilder::Build(ICarouselBuildTarget& presenter) {
    using namespace CarouselBuildersDetail;
    using Zelk::Extensions::IntExtension::Repeat;
    const ScratchGuard guard(_buffer);
    const std::vector<DuderoEntity*>& widgets = presenter.WidgetElements();
    const auto n = static_cast<std::int32_t>(widgets.size());
    // May swap in a longer list, so it must precede every Hold: the indexes below are positions in
    // the list it leaves behind.
    const std::int32_t count = presenter.RepeatData();
    const std::int32_t a = std::min(n, count);
    const std::int32_t index = presenter.DataIndex();
    // With 5 widgets, 8 entries and index 0 this gives -2 to 2, which Repeat turns into 6, 7, 0,
    // 1, 2. An even number yields one value too many, which the loop below does not reach.
    for (std::int32_t v = index - a / 2; v <= index + a / 2; ++v) _buffer.push_back(v);

    DuderoEntity& carousel = presenter.CarouselElement();
    std::vector<std::string>& names = EmptiedNames(carousel);
    for (std::int32_t i = 0; i < n; ++i) {
        DuderoEntity& widget = *widgets[static_cast<std::size_t>(i)];
        // With 5 widgets and 3 entries the last two are hidden, hold nothing and add no name.
        widget.isVisible(i < count);
        if (i >= count) continue;
        presenter.Hold(widget, Repeat(_buffer[static_cast<std::size_t>(i)], count));
        names.push_back(CarouselWidgetName(widget));
    }
    // Emptied ahead of the guard, so that a build started from the drawing action in RefreshAll
    // finds the shared list empty.
    _buffer.clear();
    presenter.RefreshAll();
    HandOverNames(carousel);
    HandOverRange(carousel, count, presenter.Repeatable());
}

void LinearCarouselBuilder::Build(ICarouselBuildTarget& presenter) {
    using namespace CarouselBuildersDetail;
    using Zelk::Extensions::IntExtension::Repeat;
    const ScratchGuard guard(_buffer);
    const std::vector<DuderoEntity*>& widgets = presenter.WidgetElements();
    const auto n = static_cast<std::int32_t>(widgets.size());
    const std::int32_t count = presenter.RepeatData();
    const std::int32_t a = std::min(n, count);
    const std::int32_t index = presenter.DataIndex();
    // With 3 widgets, 5 entries and index 4 this gives 4, 0, 1, sorted to 0, 1, 4. Only as many
    // indexes as there are shown widgets are made, so no entry position comes twice.
    for (std::int32_t i = 0; i < a; ++i) _buffer.push_back(Repeat(index + i, count));
    std::sort(_buffer.begin(), _buffer.end());

    DuderoEntity& carousel = presenter.CarouselElement();
    std::vector<std::string>& names = EmptiedNames(carousel);
    for (std::int32_t i = 0; i < n; ++i) {
        DuderoEntity& widget = *widgets[static_cast<std::size_t>(i)];
        widget.isVisible(i < count);
        if (i >= count) continue;
        presenter.Hold(widget, _buffer[static_cast<std::size_t>(i)]);
        names.push_back(CarouselWidgetName(widget));
    }
    _buffer.clear();
    HandOverNames(carousel);
    presenter.RefreshAll();
    HandOverRange(carousel, count, presenter.Repeatable());
}

} // namespace Ui::Carousels
