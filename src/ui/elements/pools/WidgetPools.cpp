#include "ui/elements/pools/WidgetPools.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/simpleui/ICanvasProvider.h"

#include <string>

namespace Ecs::Duderos::Pools {

template <typename T>
ACanvasParkedPool<T>::ACanvasParkedPool(Dudero::IBehaviourFactory<T>& factory, DuderoContext& dudero,
                                        const Imra::SimpleUi::ICanvasProvider& canvases)
    : Dudero::ADuderoPool<T>(factory, dudero) {
    // A scene without its canvas yet parks elements where they are.
    if (Platform::Ui::Canvas* canvas = canvases.Canvas()) _poolParent = canvas->Owner().GetRef();
}

template <typename T>
void ACanvasParkedPool<T>::Park(DuderoEntity& element) const {
    if (element.hasOnClickedSubscribers()) element.onClickedSubscribers().List.clear();
    Platform::Engine::SceneObject* parent = _poolParent.Get();
    if (parent == nullptr || !element.hasRectTransform()) return;
    if (Platform::Ui::RectTransform* rect = element.rectTransform().Reference.Get()) rect->Owner().SetParent(parent);
}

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
