// The resource purchasing panel's layout: every element the panel draws into, each on its own
// object.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/stations/purchasing/ResourcePurchasingPanel.h"

#include <string>

namespace Ui::ResourcePurchasing {

namespace ResourcePurchasingPanelTemplate {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// The buy button: its Level, the total in coins, written as a number on its caption.
class TotalButtonWidget final : public Dudero::ButtonWidget, public Ecs::Duderos::IOnLevelChangedListener {
public:
    // The base class builds the element first; the listener can be added only to that finished
    // element. From then on a change of its Level reaches OnLevelChanged.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override {
        DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
        element->AddOnLevelChangedListener(this);
        return element;
    }
    void OnLevelChanged(DuderoEntity& element) override {
        // A Level of 250 writes "250". Without a label set through SetTotal the change is ignored.
        if (Platform::Ui::Label* total = _total.Get()) total->Text(std::to_string(element.level().Value));
    }
    void SetTotal(Platform::Ui::Label& total) { _total = RefTo<Platform::Ui::Label>(total); }

private:
    Platform::Engine::Ref<Platform::Ui::Label> _total;
};

// A holder the panel fills with elements of its own: the ingredient cells, the cost rows.
class HolderWidget final : public Dudero::AWidget {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
};

// A widget on a new child object, named after it, listed among the view's elements.
template <typename TWidget>
TWidget& Element(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    // One string names both the scene object and the widget, so the two cannot drift apart.
    SceneObject& child = ChildRect(parent, object).Owner();
    auto& widget = child.AddBehaviour<TWidget>();
    widget.SetName(object);
    // The reference is stored as the common base type, which lets buttons, the icon and the
    // holders share one list.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

} // namespace ResourcePurchasingPanelTemplate

// Builds on the object it is given: the rect and the view come first, because Element adds every
// widget to that view's list. The returned view is a behaviour of the object, so the caller gets a
// reference and no ownership.
ResourcePurchasingPanelView& BuildResourcePurchasingPanelView(Platform::Engine::SceneObject& object,
                                                              Platform::Tween::TweenManager& tweens,
                                                              Platform::Tasks::MainThreadScheduler& scheduler) {
    using namespace ResourcePurchasingPanelTemplate;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ResourcePurchasingPanelView>(tweens, scheduler);
    auto& buy = Element<TotalButtonWidget>(view, object, "BuyButton");
    buy.Owner().AddBehaviour<Platform::Ui::Image>();
    buy.SetButton(buy.Owner().AddBehaviour<Platform::Ui::Button>());
    // The caption sits on a child object of the button, apart from the button's own Image. Handing
    // it to SetTotal is what connects the widget's Level to visible text.
    buy.SetTotal(ChildRect(buy.Owner(), "Total").Owner().AddBehaviour<Platform::Ui::Label>());
    // A plain ButtonWidget is enough here: this button shows no number, so it needs neither a
    // Level listener nor a caption.
    auto& where = Element<Dudero::ButtonWidget>(view, object, "WhereToFindButton");
    where.Owner().AddBehaviour<Platform::Ui::Image>();
    where.SetButton(where.Owner().AddBehaviour<Platform::Ui::Button>());
    auto& icon = Element<Ecs::Duderos::IconWidget>(view, object, "Icon");
    icon.SetIcon(icon.Owner().AddBehaviour<Platform::Ui::Image>());
    // Both holders are created without children, and the returned widgets are dropped because
    // nothing on them needs wiring.
    Element<HolderWidget>(view, object, "IngredientsContainer");
    Element<HolderWidget>(view, object, "IngredientCostsContainer");
    return view;
}

void RegisterResourcePurchasingPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                     Platform::Tasks::MainThreadScheduler& scheduler) {
    // The lambda keeps references to the tween manager and the scheduler, so both must outlive the
    // registered template. The view returned by the builder is ignored, as it stays reachable
    // through the object.
    assets.RegisterTemplate(std::string(ResourcePurchasingPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildResourcePurchasingPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::ResourcePurchasing
