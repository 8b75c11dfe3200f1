/*
 * Carries values from an element's components into images, labels and level stars. BuildHierarchy
 * creates the element through the base class and registers the widget as a listener; a later
 * component write then arrives in the matching change method, which reads the element and updates
 * the scene parts. Loading by address adds a wait in between: a String write starts a load, a
 * coroutine waits for it, and the picture is set only if the widget still holds that same load.
 * The outcome goes back to the element through Empty and Changed. The mark can also be set
 * directly, without an element.
 */
#include "ui/elements/widgets/IconWidgets.h"

#include "core/text/RichTextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <utility>

namespace Ecs::Duderos {

namespace RichText = Zelk::Extensions::RichTextExtensions;
using Dudero::WidgetParts::LabelText;
using Dudero::WidgetParts::RefTo;
using Dudero::WidgetParts::ShowIcon;

// Plain icons -----------------------------------------------------------------------------------------

DuderoEntity* IconWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    return element;
}

void IconWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

void IconWidget::SetIcon(Platform::Ui::Image& image) { _icon = RefTo(image); }

void IconWidget::OnValidate() { Dudero::WidgetParts::TakeOwn(*this, _icon); }

DuderoEntity* IconWithChangedWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = IconWidget::BuildHierarchy(context, parent);
    // OnIconChanged sets Changed for the subscribers gathered in this component.
    element->AddOnChangeSubscribers({});
    return element;
}

void IconWithChangedWidget::OnIconChanged(DuderoEntity& element) {
    // The picture is updated before Changed is set, so a subscriber reacting to the flag finds the
    // new icon in place.
    IconWidget::OnIconChanged(element);
    element.isChanged(true);
}

DuderoEntity* IconWithLocalizationTextWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    return element;
}

void IconWithLocalizationTextWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

void IconWithLocalizationTextWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    LabelText text{_text};
    text.SetCharArray(element.localizationValue().Value);
}

void IconWithLocalizationTextWidget::SetIcon(Platform::Ui::Image& image) { _icon = RefTo(image); }

void IconWithLocalizationTextWidget::SetText(Platform::Ui::Label& label) { _text = RefTo(label); }

void IconWithLocalizationTextWidget::OnValidate() {
    // The two references are checked separately and only filled when empty, so validating again
    // does not replace a part that was assigned by hand.
    if (!_icon) {
        if (auto* image = Owner().GetBehaviourInChildren<Platform::Ui::Image>(true)) _icon = RefTo(*image);
    }
    if (!_text) {
        if (auto* label = Owner().GetBehaviourInChildren<Platform::Ui::Label>(true)) _text = RefTo(*label);
    }
}

// Popup icons -----------------------------------------------------------------------------------------

DuderoEntity* IconPopupColorizableWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    // The widget does not listen to LocalizationValue; it only makes sure the element has one.
    element->AddLocalizationValue("");
    element->AddOnLevelChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnLabelChangedListener(this);
    return element;
}

void IconPopupColorizableWidget::OnLevelChanged(DuderoEntity& element) {
    for (const IconLabelRef& count : _counts) {
        LabelText text{count};
        RichText::SetInt(text, element.level().Value);
    }
}

void IconPopupColorizableWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

void IconPopupColorizableWidget::OnColorChanged(DuderoEntity& element) {
    // The tint goes to the same image that shows Icon, but the two are written independently, so
    // either can change without the other.
    if (Platform::Ui::Image* image = _icon.Get()) image->SetColor(element.color().Value);
}

void IconPopupColorizableWidget::OnLabelChanged(DuderoEntity& element) {
    for (const IconLabelRef& label : _labels) {
        LabelText text{label};
        text.SetCharArray(element.label().Value);
    }
}

void IconPopupColorizableWidget::SetIcon(Platform::Ui::Image& image) { _icon = RefTo(image); }

void IconPopupColorizableWidget::AddLabel(Platform::Ui::Label& label) { _labels.push_back(RefTo(label)); }

void IconPopupColorizableWidget::AddCount(Platform::Ui::Label& label) { _counts.push_back(RefTo(label)); }

DuderoEntity* IconUpgradePopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->AddOnGenericObjectChangedListener(this);
    return element;
}

void IconUpgradePopupWidget::OnGenericObjectChanged(DuderoEntity& element) {
    const auto upgrade = element.genericObject().Value.As<IconUpgradeRecord>();
    if (!upgrade) {
        throw Platform::Exception("[IconUpgradePopupWidget] '" + element.name().Value +
                                      "' was given a GenericObject that is not an icon upgrade record",
                                  "Write an Ecs::Duderos::IconUpgradeRecord into the element's GenericObject.");
    }
    // The four parts are independent: one that is missing is skipped and the others still update.
    // A null sprite in the record is passed on as it is, and the image's object is not switched
    // off for it.
    if (Platform::Ui::Image* image = _icon1.Get()) image->SetSprite(upgrade->Sprite1);
    if (Platform::Ui::Image* image = _icon2.Get()) image->SetSprite(upgrade->Sprite2);
    if (auto* stars = _stars1.Get()) stars->SetCount(upgrade->Level1);
    if (auto* stars = _stars2.Get()) stars->SetCount(upgrade->Level2);
}

void IconUpgradePopupWidget::SetIcons(Platform::Ui::Image& before, Platform::Ui::Image& after) {
    // The first image pairs with Sprite1 and Level1 of the record, the second with Sprite2 and
    // Level2; SetStars keeps the same order.
    _icon1 = RefTo(before);
    _icon2 = RefTo(after);
}

void IconUpgradePopupWidget::SetStars(Ui::Blueprints::RecipeLevelStarBehaviour& before,
                                      Ui::Blueprints::RecipeLevelStarBehaviour& after) {
    _stars1 = RefTo(before);
    _stars2 = RefTo(after);
}

// Icons loaded by address -------------------------------------------------------------------------------

DuderoEntity* AddressableIconWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddLabel("");
    element->AddOnStringChangedListener(this);
    element->AddOnChangeSubscribers({});
    // Matches the widget holding no load yet. Clear returns early in that state and would not set
    // Empty itself.
    element->isEmpty(true);
    return element;
}

void AddressableIconWidget::OnVisibleChanged(DuderoEntity& element) {
    AWidget::OnVisibleChanged(element);
    // Hiding gives the load back, so becoming visible again does not restore the picture by
    // itself; that takes another String write or a call to Show.
    if (!element.isVisible()) Clear();
}

void AddressableIconWidget::OnStringChanged(DuderoEntity& element) {
    // A removed String counts the same as an empty one. Its presence is tested first because the
    // value is only read from a component that exists.
    if (!element.hasString() || element.string().Value.empty()) {
        Clear();
    } else {
        Show(element.string().Value);
    }
}

void AddressableIconWidget::Show(const std::string& address) {
    // Switched off until Complete runs, so the previous picture is not shown while the new address
    // loads.
    if (Platform::Ui::Image* image = _icon.Get()) image->Enabled(false);
    // Only the newest load may set the picture.
    if (_handle.IsValid()) _handle.Release();
    // A fresh load starts even when the address is the same as before, since addresses are not
    // compared.
    _handle = _assets.LoadAssetAsync(address);
    AwaitLoad(Owner().GetBehaviourRefTo(*this), _scheduler, _handle);
}

// Static, with self and load taken by value, so both live in the coroutine's frame across the
// wait. The widget may be destroyed meanwhile and is touched only after self.Get() has found it.
// The scheduler is held by reference and has to outlive the wait.
Platform::Tasks::Task<> AddressableIconWidget::AwaitLoad(Platform::Engine::Ref<AddressableIconWidget> self,
                                                         Platform::Tasks::MainThreadScheduler& scheduler, Load load) {
    co_await scheduler.Wait(load);
    if (!load.IsValid()) co_return; // superseded or cleared meanwhile
    AddressableIconWidget* widget = self.Get();
    // Comparing states tells whether this is still the widget's current load. If Show is called
    // for A and then for B before A is done, A's handle was released by Show and its coroutine
    // stops at the validity test above; B's state matches and goes on to Complete.
    if (widget == nullptr || widget->_handle.State() != load.State()) {
        load.Release();
        co_return;
    }
    widget->Complete();
}

// Runs on the load the widget still holds and keeps the handle afterwards, because the handle
// keeps the picture loaded. Show, Clear or OnDestroy gives it back later.
void AddressableIconWidget::Complete() {
    Platform::Ui::SpriteRef sprite;
    if (_handle.Succeeded()) {
        // any_cast on a pointer returns null for another type instead of throwing, so a result
        // that is not a sprite is treated like a failed load: the sprite stays null and the image
        // stays switched off.
        if (const auto* held = std::any_cast<Platform::Ui::SpriteRef>(&_handle.Result())) sprite = *held;
    }
    if (Platform::Ui::Image* image = _icon.Get()) {
        image->SetSprite(sprite);
        image->Enabled(sprite != nullptr);
    }
    if (DuderoEntity* element = Element()) {
        // Empty is written before Changed, so a subscriber reacting to Changed already reads the
        // new state.
        element->isEmpty(false);
        element->isChanged(true);
    }
}

void AddressableIconWidget::Clear() {
    // Without a load there is no picture to drop, so clearing twice reports Changed only once.
    if (!_handle.IsValid()) return;
    if (Platform::Ui::Image* image = _icon.Get()) image->SetSprite(nullptr);
    if (DuderoEntity* element = Element()) {
        element->isEmpty(true);
        element->isChanged(true);
    }
    // Released last, when the image no longer points at the sprite this handle keeps loaded.
    _handle.Release();
}

void AddressableIconWidget::OnDestroy() {
    // A load still running is dropped; one that finished gives its picture back.
    if (_handle.IsValid()) _handle.Release();
    AWidget::OnDestroy();
}

void AddressableIconWidget::SetIcon(Platform::Ui::Image& image) { _icon = RefTo(image); }

// The mark ------------------------------------------------------------------------------------------------

DuderoEntity* MarkIconWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnBooleanChangedListener(this);
    element->AddOnLevelChangedListener(this);
    return element;
}

void MarkIconWidget::OnBooleanChanged(DuderoEntity& element) { ShowMark(element.boolean().Value); }

void MarkIconWidget::OnLevelChanged(DuderoEntity& element) {
    const std::int32_t level = element.level().Value;
    // The threshold differs from Set: a Level of 1 shows the multiplier here but hides it there.
    // At 0 or below it is hidden here too.
    if (Platform::Engine::SceneObject* container = _textContainer.Get()) container->SetActive(level > 0);
    LabelText text{_multiplierLabel};
    RichText::SetInt(text, level);
}

void MarkIconWidget::Set(bool isMark, std::int32_t level) {
    ShowMark(isMark);
    if (Platform::Engine::SceneObject* container = _textContainer.Get()) container->SetActive(level > 1);
    LabelText text{_multiplierLabel};
    RichText::SetInt(text, level);
    // Set(false, 1) hides the whole widget, Set(true, 1) shows the mark alone, and Set(false, 3)
    // shows the multiplier 3 without a mark. The element's listeners leave this object's own
    // active state alone.
    Owner().SetActive(level > 1 || isMark);
}

void MarkIconWidget::ShowMark(bool isMark) {
    Platform::Ui::Image* mark = _markIcon.Get();
    // The object holding the image is switched, not the image itself, and only when its state
    // really differs, which avoids needless activation calls.
    if (mark != nullptr && mark->Owner().ActiveSelf() != isMark) mark->Owner().SetActive(isMark);
}

void MarkIconWidget::SetParts(Platform::Engine::SceneObject& textContainer, Platform::Ui::Label& multiplierLabel,
                              Platform::Ui::Image& markIcon) {
    _textContainer = textContainer.GetRef();
    _multiplierLabel = RefTo(multiplierLabel);
    _markIcon = RefTo(markIcon);
}

} // namespace Ecs::Duderos
