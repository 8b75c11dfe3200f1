#pragma once

#include "ui/framework/properties/IMutableProperty.h"

#include <memory>

namespace Dudero {

// The base of a panel's view model; the panel that creates a presenter disposes it.
class APresenter {
public:
    APresenter();
    virtual ~APresenter() = default;
    APresenter(const APresenter&) = delete;
    APresenter& operator=(const APresenter&) = delete;

    // Disposes IsActive, then the presenter's own properties and events.
    virtual void Dispose();

    std::unique_ptr<IMutableProperty<bool>> IsActive;

protected:
    virtual void OnDispose() = 0;
};

} // namespace Dudero
