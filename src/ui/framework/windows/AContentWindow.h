#pragma once

#include "ui/framework/windows/AWindow.h"

#include <vector>

namespace Tarvesk::Windows {

// A window that lower code opens by its class while its panels come from higher up: the class
// lives low, and the one bound content (an interface the window declares beside it) adds the
// panels in drawing order. A scene without the content gets a window with no panels.
template <typename TBase, typename TContent>
class AContentWindow : public TBase {
public:
    // Appends the scene's builder of a class to the window's panels, for the content.
    class Panels {
    public:
        template <typename TBuilder>
        TBuilder& Add() {
            return _window.template AddController<TBuilder>();
        }

    private:
        friend class AContentWindow;
        explicit Panels(AContentWindow& window) : _window(window) {}

        AContentWindow& _window;
    };

protected:
    // At most one content is bound in a scene.
    explicit AContentWindow(const std::vector<TContent*>& content)
        : _content(content.empty() ? nullptr : content.front()) {}

    TContent* Content() const { return _content; }

    void AddControllers() override {
        if (_content == nullptr) return;
        Panels panels{*this};
        _content->AddControllers(panels);
    }

private:
    TContent* _content;
};

} // namespace Tarvesk::Windows
