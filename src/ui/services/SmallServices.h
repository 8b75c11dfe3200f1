#pragma once

#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"

#include <vector>

// Relays that hand one event to every listener of their container, in binding order.

namespace Ui {

// What OnLocationLoadedHandler keeps.
struct OnLocationLoadedHandlerNeeds {
    const std::vector<IOnLocationLoadedListener*> _loadedListeners;
};

// Told once per location load, after the location was built or loaded from its save. The listeners
// of its own container hear it first, then those of the project container above it, which outlive
// the location (a list is only ever resolved in one container).
class OnLocationLoadedHandler final : private Platform::Di::Keeps<OnLocationLoadedHandlerNeeds> {
public:
    // Only its own container's listeners.
    explicit OnLocationLoadedHandler(const OnLocationLoadedHandlerNeeds& needs) : Keeps(needs) {}
    OnLocationLoadedHandler(const OnLocationLoadedHandlerNeeds& needs, Platform::Di::Container& container)
        : Keeps(needs) {
        Platform::Di::Container* project = &container;
        while (project->Parent() != nullptr) project = project->Parent();
        if (project != &container) _projectListeners = project->ResolveAll<IOnLocationLoadedListener>();
    }

    void Process() {
        for (IOnLocationLoadedListener* listener : _loadedListeners) listener->OnLocationLoaded();
        for (IOnLocationLoadedListener* listener : _projectListeners) listener->OnLocationLoaded();
    }

private:
    std::vector<IOnLocationLoadedListener*> _projectListeners;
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

// What PanelUpdater keeps.
struct PanelUpdaterNeeds {
    const std::vector<IUpdatablePanel*> _panels;
};

// Redraws the station panels that are showing after a station's slots changed.
class PanelUpdater final : public IPanelUpdater, private Platform::Di::Keeps<PanelUpdaterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPanelUpdater>;

    explicit PanelUpdater(const PanelUpdaterNeeds& needs) : Keeps(needs) {}

    void Update() override {
        for (IUpdatablePanel* panel : _panels) {
            if (panel->IsActive()) panel->Update();
        }
    }
};

} // namespace Ui
