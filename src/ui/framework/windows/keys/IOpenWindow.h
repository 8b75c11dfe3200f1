#pragma once

namespace Tarvesk::Windows {

// A window that takes an argument of this type when it is opened; a window may take several types,
// and the type the caller passes decides which Open runs. Called after the window is pushed and
// before it is shown.
template <typename TArgument>
class IOpenWindow {
public:
    virtual ~IOpenWindow() = default;
    virtual void Open(const TArgument& argument) = 0;
};

} // namespace Tarvesk::Windows
