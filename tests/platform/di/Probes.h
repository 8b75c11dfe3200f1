#pragma once

// Small bindable classes that write what happens to them into a shared journal, so tests can read
// creation, phase and dispose order across bindings.

#include "platform/di/Container.h"
#include "platform/di/Kernel.h"

#include <string>
#include <vector>

namespace DiProbes {

namespace Di = Platform::Di;

struct Journal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
};

class ISystem {
public:
    virtual ~ISystem() = default;
    virtual std::string Id() const = 0;
};

class IService {
public:
    virtual ~IService() = default;
    virtual std::string Id() const = 0;
};

// A system of every phase; N tells the instances apart.
template <int N>
class System final : public ISystem,
                     public Di::IInitializable,
                     public Di::ITickable,
                     public Di::ILateTickable,
                     public Di::IFixedTickable,
                     public Di::IGuiRenderable,
                     public Di::IDisposable {
public:
    using Injection = Di::Interfaces<ISystem, Di::IInitializable, Di::ITickable, Di::ILateTickable, Di::IFixedTickable,
                                     Di::IGuiRenderable, Di::IDisposable>;

    explicit System(Journal& journal) : _journal(journal) { _journal.Add("new " + Id()); }
    ~System() override { _journal.Add("delete " + Id()); }

    std::string Id() const override { return "S" + std::to_string(N); }
    void Initialize() override { _journal.Add("init " + Id()); }
    void Tick() override { _journal.Add("tick " + Id()); }
    void LateTick() override { _journal.Add("late " + Id()); }
    void FixedTick() override { _journal.Add("fixed " + Id()); }
    void GuiRender() override { _journal.Add("gui " + Id()); }
    void Dispose() override { _journal.Add("dispose " + Id()); }

private:
    Journal& _journal;
};

template <int N>
class Service final : public IService {
public:
    using Injection = Di::Interfaces<IService>;
    explicit Service(Journal& journal) { journal.Add("new " + Id()); }
    std::string Id() const override { return "P" + std::to_string(N); }
};

} // namespace DiProbes
