/*
 * Holds the steps that popup blocks share, from being added to a popup to being tied to a live
 * widget. During building, Building reaches the current popup's data, and PressGate hands out the
 * one gate kept there. During showing, Open resets that gate and Subscribe connects the actions to
 * clicks, with the gate's two flags carrying the state between handlers. A missing popup or widget
 * object, or a wrong container or widget, ends in a Platform::Exception.
 */
#include "ui/framework/popups/blocks/APopupBlockBuilder.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace Ui::Popup::PopupBlocks {

PopupData& Building(IPopupBuilder& self) {
    PopupData* current = self.Current();
    if (current == nullptr) {
        throw Platform::Exception("[PopupBuilder] A block was added while no popup is being built",
                                  "Call Create first, and add the blocks before Flush");
    }
    return *current;
}

PopupAction CloseAction(IPopupBuilder& self) {
    Tarvesk::Windows::IWindowOpener& opener = self.WindowOpener();
    // The opener is looked up now and captured by reference, so the action no longer needs the
    // builder, but the opener must outlive every widget that holds the action.
    return [&opener] { opener.BackWindow(); };
}

std::shared_ptr<PopupPressGate> PressGate(IPopupBuilder& self) {
    PopupData& data = Building(self);
    // The gate lives in the popup's data, so all closing blocks of one popup get the same object,
    // and a press on one counts for the others.
    if (data.PressGate == nullptr) data.PressGate = std::make_shared<PopupPressGate>();
    return data.PressGate;
}

void Subscribe(DuderoEntity& widget, const PopupActions& actions, const std::shared_ptr<PopupPressGate>& gate) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (gate == nullptr) {
            Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(widget,
                                                                    [action = actions[i]](DuderoEntity&) { action(); });
        } else if (i == 0) {
            Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(widget, [action = actions[i], gate](DuderoEntity&) {
                // After Open both flags are false, so the first press sets Armed to true and the
                // later actions run. On a second press Pressed is already true, Armed becomes
                // false, and only the close runs. The flags are set before action() so that
                // anything it triggers already sees the press recorded.
                gate->Armed = !gate->Pressed;
                gate->Pressed = true;
                action();
            });
        } else {
            Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(widget, [action = actions[i], gate](DuderoEntity&) {
                // Armed is read at the time of the click, so this depends on the close handler,
                // subscribed first, having run before it.
                if (gate->Armed) action();
            });
        }
    }
}

void Open(const std::shared_ptr<PopupPressGate>& gate) {
    if (gate == nullptr) return;
    gate->Pressed = false;
    gate->Armed = false;
}

void SetText(DuderoEntity& widget, const Ui::Windows::PopupText& text) {
    if (text.IsValue) {
        widget.ReplaceLocalizationValue(text.Text);
    } else {
        widget.ReplaceLocalizationKey(text.Text);
    }
}

void WrongContainer(std::string_view block, std::string_view expected) {
    throw Platform::Exception("[" + std::string(block) + "] Its container is not a " + std::string(expected),
                              "The popup panel's asset must pair each block with a container of its kind");
}

void MissingWidget(std::string_view block, std::string_view expected) {
    throw Platform::Exception("[" + std::string(block) + "] Its widget is not a " + std::string(expected),
                              "The widget pool of the block's type must make that widget");
}

Platform::Engine::SceneObject& WidgetObject(DuderoEntity& widget, std::string_view block) {
    // The component can be present while its reference is empty, so both are checked, and either
    // gap leads to the throw below.
    if (widget.hasRectTransform()) {
        if (Platform::Ui::RectTransform* rect = widget.rectTransform().Reference.Get()) return rect->Owner();
    }
    throw Platform::Exception("[" + std::string(block) + "] The widget's element has no object");
}

} // namespace Ui::Popup::PopupBlocks
