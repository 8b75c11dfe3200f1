#pragma once

#include "platform/engine/SceneObject.h"

#include <functional>
#include <utility>

// Least form of the consent step: the headless game asks no consent, so the step ends at once. The
// HUD's consent panel replaces it.
namespace Ui::Windows {

// The consent panel's view, part of the cover.
class GdprPanelView final : public Platform::Engine::ABehaviour {};

class GdprPanel {
public:
    virtual ~GdprPanel() = default;

    // Keeps the view and the callback that ends the step.
    void Initialize(GdprPanelView* view, std::function<void()> callback) {
        _view = view;
        _callback = std::move(callback);
    }

    // Runs the step; with no consent to ask it calls back at once.
    virtual void TryShow() {
        if (_callback) _callback();
    }

    GdprPanelView* View() const { return _view; }

protected:
    GdprPanelView* _view = nullptr; // part of the cover, which outlives the panel's use of it
    std::function<void()> _callback;
};

} // namespace Ui::Windows
