/*
 * Lets the base raycaster collect its hits, then strips those whose object is not in the id list.
 * The list grows with SetFilter and is emptied only by DropFilter.
 */
#include "ui/framework/simpleui/UiFilter.h"

#include <algorithm>

namespace Imra::SimpleUi {

void CustomGraphicRaycaster::Raycast(const Platform::Ui::PointerEventData& data,
                                     std::vector<Platform::Ui::RaycastResult>& results) {
    // With two results already in the list and three new hits, only indexes 2 to 4 are tested.
    const std::size_t before = results.size();
    GraphicRaycaster::Raycast(data, results);
    if (_filter.empty()) return;
    // Only this raycast's own hits are filtered; what the list held before stays.
    const auto kept =
        std::remove_if(results.begin() + static_cast<std::ptrdiff_t>(before), results.end(),
                       [this](const Platform::Ui::RaycastResult& hit) {
                           // A hit without an object has no id to match, so an active filter drops
                           // it too.
                           return hit.gameObject == nullptr || std::find(_filter.begin(), _filter.end(),
                                                                         hit.gameObject->InstanceId()) == _filter.end();
                       });
    results.erase(kept, results.end());
}

void CustomGraphicRaycaster::SetFilter(const std::vector<std::int32_t>& ids) {
    // Ids add up over calls; a repeated id changes nothing, and an empty list leaves the filter as
    // it was.
    _filter.insert(_filter.end(), ids.begin(), ids.end());
}

void CustomGraphicRaycaster::DropFilter() { _filter.clear(); }

} // namespace Imra::SimpleUi
