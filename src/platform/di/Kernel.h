#pragma once

#include <vector>

namespace Platform::Di {

class Container;

// Phase hooks the kernel calls on every instance bound under them in its own container.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class IGuiRenderable {
public:
    virtual ~IGuiRenderable() = default;
    virtual void GuiRender() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Runs the phases of one container in binding order. Only the container's own bindings take part:
// a scene's kernel never reaches the project's services. Initialize resolves (and so creates) every
// phase participant once; the frame phases then walk prebuilt lists and allocate nothing.
class Kernel {
public:
    explicit Kernel(Container& container) : _container(container) {}
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    void Initialize();
    void Tick();
    void LateTick();
    void FixedTick();
    void Gui();

    // Calls Dispose on every created instance bound under IDisposable, in binding order, once. Every
    // instance is disposed even when one throws; the first exception is rethrown afterwards.
    void Dispose();

    bool IsInitialized() const { return _initialized; }
    bool IsDisposed() const { return _disposed; }

private:
    friend class Container;

    void CheckRunning(const char* phase) const;
    // From the container's destructor: errors are logged, never thrown.
    void DisposeQuietly() noexcept;
    void RunDispose(bool rethrow);

    Container& _container;
    std::vector<ITickable*> _tickables;
    std::vector<ILateTickable*> _lateTickables;
    std::vector<IFixedTickable*> _fixedTickables;
    std::vector<IGuiRenderable*> _guiRenderables;
    bool _initialized = false;
    bool _disposed = false;
};

} // namespace Platform::Di
