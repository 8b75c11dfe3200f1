/*
 * Shows short texts that appear over a cell and fade out, and pools them for reuse. The pool's Get
 * places a label under a parent; from then on the label's element drives the view through its
 * visibility, text, colour and float listeners. Becoming visible resets a clock, which a per-frame
 * step advances while it reads the alpha from a curve.
 */
#include "ui/inventory/cells/SmallLabels.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/simpleui/ICanvasProvider.h"

namespace Ui::InventoryUi {

DuderoEntity* SmallLabelView::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    _entity.Follow(*element);
    // Gives the element the view's own time as a starting value; a later change of the float comes
    // back through OnFloatChanged.
    element->ReplaceFloat(_visibleTime);
    element->AddOnVisibleChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnFloatChangedListener(this);
    // Set after the listeners are added, and taken from the scene object, so element and object
    // start out agreeing.
    element->isVisible(Owner().ActiveSelf());
    return element;
}

void SmallLabelView::OnVisibleChanged(DuderoEntity& element) {
    const bool visible = element.isVisible();
    Owner().SetActive(visible);
    // Showing a label again restarts its fade from the beginning; hiding leaves the clock as it
    // is.
    if (visible) _timeout = 0.0f;
}

void SmallLabelView::OnLocalizationValueChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* label = _label.Get())
        label->Text(element.hasLocalizationValue() ? element.localizationValue().Value : std::string());
}

void SmallLabelView::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* label = _label.Get(); label != nullptr && element.hasColor())
        label->SetColor(element.color().Value);
}

void SmallLabelView::OnFloatChanged(DuderoEntity& element) {
    if (element.hasFloat()) _visibleTime = element.float_().Value;
}

void SmallLabelView::Step(float deltaTime) {
    // The test comes before the clock advances, so one step still runs past the end and writes the
    // final alpha. With a visible time of 1 and frames of 0.3, the clock reads 0.3, 0.6, 0.9 and
    // 1.2, then rests. The curve is read in seconds, so a longer visible time does not stretch it.
    if (_timeout > _visibleTime) return;
    _timeout += deltaTime;
    if (Platform::Ui::CanvasGroup* group = _group.Get()) group->Alpha(_curve.Evaluate(_timeout));
}

void SmallLabelView::OnEnable() {
    _step.Start(_loop, [this] { Step(_loop.Time().DeltaTime()); });
}

SmallLabelPool::SmallLabelPool(SmallLabelFactory& factory, DuderoContext& dudero,
                               const Imra::SimpleUi::ICanvasProvider& canvases)
    : ADuderoPool(factory, dudero), _canvases(canvases) {}

DuderoEntity* SmallLabelPool::Get(const std::string& name, const std::string& parentName,
                                  Platform::Ui::RectTransform* parent) {
    DuderoEntity* parentElement = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, parentName);
    if (parentElement == nullptr) return nullptr;
    Platform::Ui::RectTransform* place = parent;
    // The place is chosen in order: the given transform, the parent element's own, then the
    // canvas. With none of them no label is made.
    if (place == nullptr && parentElement->hasRectTransform()) place = parentElement->rectTransform().Reference.Get();
    Platform::Engine::SceneObject* container = place != nullptr ? &place->Owner() : nullptr;
    if (container == nullptr) {
        if (Platform::Ui::Canvas* canvas = _canvases.Canvas()) container = &canvas->Owner();
    }
    if (container == nullptr) return nullptr;
    return ADuderoPool::Get(*container, *parentElement, name);
}

void SmallLabelPool::Return(DuderoEntity& element) {
    Platform::Ui::Canvas* canvas = _canvases.Canvas();
    // Moves the label off the object it was shown on before the pool takes it back. Without a
    // canvas or a transform it is returned where it stands.
    if (canvas != nullptr && element.hasRectTransform()) {
        if (Platform::Ui::RectTransform* rect = element.rectTransform().Reference.Get())
            rect->Owner().SetParent(&canvas->Owner());
    }
    ADuderoPool::Return(element);
}

void BuildSmallLabelView(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    auto& view = object.AddBehaviour<SmallLabelView>(loop);
    view._group = Platform::Ui::TemplateParts::RefTo(group);
    view._label =
        Platform::Ui::TemplateParts::RefTo(Platform::Ui::TemplateParts::Part<Platform::Ui::Label>(object, "Label"));
    // Full alpha up to 0.7 seconds, then down to 0 at 1.0, which matches the default visible time.
    view._curve.AddKey(0.0f, 1.0f);
    view._curve.AddKey(0.7f, 1.0f);
    view._curve.AddKey(1.0f, 0.0f);
}

} // namespace Ui::InventoryUi
