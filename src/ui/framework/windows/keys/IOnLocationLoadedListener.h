#pragma once

namespace Ui {

// Told by the window framework once a location has loaded: built, or loaded from its save.
class IOnLocationLoadedListener {
public:
    virtual ~IOnLocationLoadedListener() = default;
    virtual void OnLocationLoaded() = 0;
};

} // namespace Ui
