#pragma once

#include <functional>
#include <memory>

namespace Imra::SceneLoadingProcessor {

// One step of a scene chain; it calls the callback once when it has finished.
class IProcess {
public:
    virtual ~IProcess() = default;
    virtual void Do(std::function<void()> complete) = 0;
};

class IProgressable {
public:
    virtual ~IProgressable() = default;
    virtual float Progress() const = 0;
};

class IProcessor {
public:
    virtual ~IProcessor() = default;
    virtual IProcessor& AddProcess(std::shared_ptr<IProcess> process) = 0;
    virtual IProcessor& DoProcess() = 0;
};

class ILoadingProcessor : public IProcessor, public IProgressable {
public:
    virtual void Dispose() = 0;
};

// The base of the steps.
class AProcess : public IProcess {};

} // namespace Imra::SceneLoadingProcessor
