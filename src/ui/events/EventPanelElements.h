#pragma once

// How the event screens' panels reach the elements their views built: each child is looked up by
// its suffix when drawn, so no listener holds an element that is gone, and nothing is reached once
// the panel is disposed.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/framework/properties/MutableProperty.h"

#include <functional>
#include <string>
#include <string_view>

namespace Ui::Events {

class PanelElements {
public:
    // The panel's element, once its views are bound.
    void Bind(DuderoContext& context, const DuderoEntity& panel) {
        _name = panel.name().Value;
        _dudero = &context;
    }
    void Dispose() { _disposed = true; }
    bool Disposed() const { return _disposed; }

    DuderoEntity* Find(std::string_view suffix) const {
        if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
        return Ecs::Duderos::DuderoContextExtensions::Find(*_dudero, _name + std::string(suffix));
    }

    // A click on the child fires the callback while the panel lives; a view without the child is
    // refused, naming the panel's tag and the element.
    void OnClick(std::string_view suffix, const char* tag, std::function<void()> fire) const {
        DuderoEntity* button = Find(suffix);
        if (button == nullptr) {
            throw Platform::Exception(std::string(tag) + " The panel has no element \"" + _name + std::string(suffix) +
                                          "\"",
                                      "The panel's view must provide it");
        }
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(*button, [this, fire = std::move(fire)](DuderoEntity&) {
            if (!_disposed) fire();
        });
    }

    // Every value of the property is drawn into the child, without an immediate call.
    template <typename TOwner, typename T, typename TDraw>
    void Draw(TOwner& owner, Dudero::MutableProperty<T>& property, std::string_view suffix, TDraw draw) const {
        property.Subscribe(Dudero::Delegate<void(const T&)>::Of(owner,
                                                                [this, suffix, draw](const T& value) {
                                                                    if (DuderoEntity* element = Find(suffix))
                                                                        draw(*element, value);
                                                                }),
                           false);
    }

    // The usual draws: a localization key (a text that is no key shows unchanged) and a boolean.
    static void Key(DuderoEntity& element, const std::string& value) {
        Ecs::Duderos::DuderoContextExtensions::SetLocalizationFormat(element, value, {});
    }
    static void Boolean(DuderoEntity& element, bool value) { element.ReplaceBoolean(value); }

private:
    std::string _name;
    DuderoContext* _dudero = nullptr;
    bool _disposed = false;
};

} // namespace Ui::Events
