/*
 * Hands used widgets back to their pools: each element is parked under the canvas first, and only
 * then passed to the base pool.
 */
#include "ui/elements/pools/WidgetPools.h"

#include <string>

namespace Ecs::Duderos::Pools {

template class ACanvasParkedPool<Dudero::RepairButtonWidget>;
template class ACanvasParkedPool<Dudero::ItemParameterWidget>;

void RepairButtonPool::Return(DuderoEntity& element) {
    Park(element);
    ADuderoPool::Return(element);
}

void ItemParameterPool::Return(DuderoEntity& element) {
    Park(element);
    element.ReplaceString(std::string(ParkedValue));
    ADuderoPool::Return(element);
}

} // namespace Ecs::Duderos::Pools
