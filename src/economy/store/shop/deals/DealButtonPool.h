#pragma once

// The factory and the pool every deal button kind nests under its own names. A pool owns the
// buttons it made for the whole scene; their views belong to the scene.

#include "platform/di/Factory.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/simpleui/ICanvasProvider.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace Ui::Store {

class ADealButton;

// Makes a new button of kind T, with a new copy of its kind's view template, under the parent.
template <typename T>
class DealButtonFactory : public Platform::Di::Factory<T, Platform::Engine::SceneObject*> {
public:
    using Platform::Di::Factory<T, Platform::Engine::SceneObject*>::Factory;
};

// A stack of free buttons of kind T fed by the kind's factory; free buttons wait hidden under the
// canvas. The most recently returned one is handed out first.
template <typename T, typename TFactory>
class DealButtonPool {
    static_assert(std::is_base_of_v<ADealButton, T>, "a deal button pool holds deal buttons");

public:
    DealButtonPool(TFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : _factory(factory), _canvas(canvas) {}
    virtual ~DealButtonPool() = default;

    T& Get(Platform::Engine::SceneObject* parent) {
        T* button = nullptr;
        if (!_free.empty()) {
            button = _free.back();
            _free.pop_back();
            button->SetParent(parent);
        } else {
            _made.push_back(_factory.Create(parent));
            button = _made.back().get();
        }
        button->SetActive(true);
        return *button;
    }

    // A button this pool did not make, or one already free, is left alone.
    void Return(T& button) {
        if (!Owns(button) || std::find(_free.begin(), _free.end(), &button) != _free.end()) return;
        button.SetParent(Parking());
        button.SetActive(false);
        button.Clear();
        _free.push_back(&button);
    }

    bool Owns(const T& button) const {
        return std::any_of(_made.begin(), _made.end(),
                           [&](const std::unique_ptr<T>& made) { return made.get() == &button; });
    }
    std::size_t FreeCount() const { return _free.size(); }
    std::size_t MadeCount() const { return _made.size(); }

private:
    Platform::Engine::SceneObject* Parking() const {
        Platform::Ui::Canvas* canvas = _canvas.Canvas();
        return canvas != nullptr ? &canvas->Owner() : nullptr;
    }

    TFactory& _factory;
    const Imra::SimpleUi::ICanvasProvider& _canvas;
    std::vector<std::unique_ptr<T>> _made;
    std::vector<T*> _free;
};

} // namespace Ui::Store
