#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"

#include <vector>

// Relays that hand one event to every listener of their container, in binding order.

namespace Ui {

// Told once per location load, after the location was built or loaded from its save.
class OnLocationLoadedHandler final {
public:
    explicit OnLocationLoadedHandler(std::vector<IOnLocationLoadedListener*> listeners)
        : _loadedListeners(std::move(listeners)) {}

    void Process() {
        for (IOnLocationLoadedListener* listener : _loadedListeners) listener->OnLocationLoaded();
    }

private:
    const std::vector<IOnLocationLoadedListener*> _loadedListeners;
};

class IUpdatablePanel {
public:
    virtual ~IUpdatablePanel() = default;
    virtual bool IsActive() const = 0;
    virtual void Update() = 0;
};

class IPanelUpdater {
public:
    virtual ~IPanelUpdater() = default;
    virtual void Update() = 0;
};

// Redraws the station panels that are showing after a station's slots changed.
class PanelUpdater final : public IPanelUpdater {
public:
    using Injection = Platform::Di::Interfaces<IPanelUpdater>;

    explicit PanelUpdater(std::vector<IUpdatablePanel*> panels) : _panels(std::move(panels)) {}

    void Update() override {
        for (IUpdatablePanel* panel : _panels) {
            if (panel->IsActive()) panel->Update();
        }
    }

private:
    const std::vector<IUpdatablePanel*> _panels;
};

} // namespace Ui
