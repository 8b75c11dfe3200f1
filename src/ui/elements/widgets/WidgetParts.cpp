/*
 * Helpers the widgets share for writing to labels and images, for tying subscriptions to a parent
 * element and for reporting bad setups. Those that write to a scene part resolve its ref on each
 * call and do nothing once it is gone. Those used while building throw instead, with the widget
 * and the cause in the message, so a wrong setup shows up at build time.
 */
#include "ui/elements/widgets/WidgetParts.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/AWidget.h"

namespace Dudero::WidgetParts {

void LabelText::SetCharArray(std::string_view text) {
    if (Platform::Ui::Label* live = label.Get()) live->SetCharArray(text);
}

void WriteText(const Platform::Engine::Ref<Platform::Ui::Label>& label, const std::string& text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(text);
}

void ShowIcon(const Platform::Engine::Ref<Platform::Ui::Image>& image, const DuderoEntity& element) {
    Platform::Ui::Image* live = image.Get();
    if (live == nullptr) return;
    // An element without Icon and an icon whose sprite no longer exists both hand over null, so
    // the old picture does not stay behind.
    live->SetSprite(element.hasIcon() ? element.icon().Sprite.lock() : nullptr);
}

void ShowCountFromZero(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::int32_t count) {
    Platform::Ui::Label* live = label.Get();
    if (live == nullptr) return;
    // A count of 0 still shows, while -1 deactivates the label's whole object. The text is written
    // in both cases and is simply not seen while hidden.
    live->Owner().SetActive(count >= 0);
    live->Text(std::to_string(count));
}

void TakeCaptionColor(const Platform::Engine::Ref<Platform::Ui::Image>& image, const Platform::Ui::Label* caption) {
    Platform::Ui::Image* live = image.Get();
    if (live != nullptr && caption != nullptr) live->SetColor(caption->GetColor());
}

Platform::CompositeDisposable& ParentDisposables(std::string_view widget, const std::string& name,
                                                 const DuderoEntity* parent) {
    // This test has to come first, since the next one reads the parent and puts its name in the
    // message.
    if (parent == nullptr) {
        throw Platform::Exception("[" + std::string(widget) + "] '" + name + "' has no parent element to build under");
    }
    // A component that is present but holds a null Reference counts as none, because the return
    // below dereferences it. The caller gets a reference to the parent's own disposables, not a
    // copy.
    if (!parent->hasCompositeDisposable() || parent->compositeDisposable().Reference == nullptr) {
        throw Platform::Exception("[" + std::string(widget) + "] '" + name +
                                      "' ends its subscriptions with its parent's, but '" + parent->name().Value +
                                      "' has no CompositeDisposable",
                                  "Build the widget under a window or panel element, which carry one");
    }
    return *parent->compositeDisposable().Reference;
}

void ThrowMissing(std::string_view widget, const std::string& name, std::string_view field) {
    throw Platform::Exception("[" + std::string(widget) + "] '" + name + "' has no " + std::string(field),
                              "Set it in the widget's scene asset");
}

void ThrowWrongValue(std::string_view widget, const DuderoEntity& element, std::string_view expected,
                     std::string_view hint) {
    throw Platform::Exception("[" + std::string(widget) + "] '" + element.name().Value +
                                  "' was given a GenericObject that is not " + std::string(expected),
                              std::string(hint));
}

void SetClickedOnClick(Platform::Ui::Button& button, const AWidget& widget,
                       Platform::CompositeDisposable& disposables) {
    // The callback captures a ref and not the widget itself, so a click that comes after the
    // widget was destroyed finds null and does nothing. The element is looked up at each click, so
    // the click reaches the one the widget has at that moment, if any.
    const Platform::Engine::Ref<AWidget> self = widget.Owner().GetBehaviourRefTo(widget);
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(button, [self] {
        const AWidget* live = self.Get();
        if (DuderoEntity* element = live != nullptr ? live->Element() : nullptr) element->isClicked(true);
    }).AddTo(disposables);
}

} // namespace Dudero::WidgetParts
