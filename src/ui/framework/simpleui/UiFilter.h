#pragma once

#include "platform/di/Injection.h"
#include "platform/ui/EventSystem.h"

#include <cstdint>
#include <vector>

namespace Imra::SimpleUi {

// Restricts which interface objects react to touches.
class IUiFilter {
public:
    virtual ~IUiFilter() = default;
    // Adds these scene objects' instance ids to the touchable ones.
    virtual void SetFilter(const std::vector<std::int32_t>& ids) = 0;
    // Every object is touchable again.
    virtual void DropFilter() = 0;
};

// The canvas raycaster with a filter: while the filter holds ids, only the hits on those objects
// are kept; with an empty filter every hit stays.
class CustomGraphicRaycaster : public Platform::Ui::GraphicRaycaster, public IUiFilter {
public:
    void Raycast(const Platform::Ui::PointerEventData& data,
                 std::vector<Platform::Ui::RaycastResult>& results) override;
    void SetFilter(const std::vector<std::int32_t>& ids) override;
    void DropFilter() override;

    const std::vector<std::int32_t>& Filter() const { return _filter; }

private:
    std::vector<std::int32_t> _filter;
};

// What UiFilterManager keeps.
struct UiFilterManagerNeeds {
    IUiFilter& _filter;
};

// The scene's filter, for features that restrict touches (tutorial steps).
class UiFilterManager final : private Platform::Di::Keeps<UiFilterManagerNeeds> {
public:
    using Keeps::Keeps;

    void SetFilter(const std::vector<std::int32_t>& ids) { _filter.SetFilter(ids); }
    void DropFilter() { _filter.DropFilter(); }
};

} // namespace Imra::SimpleUi
