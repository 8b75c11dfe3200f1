/*
 * Takes the objects of one container through start-up, frame phases and teardown. Initialize
 * collects the participants from the container and keeps the frame lists, which the frame calls
 * walk once CheckRunning has confirmed that the kernel is initialized and not disposed. Dispose
 * and DisposeQuietly share RunDispose and differ in whether the first failure is thrown or logged.
 * Disposal is final: Initialize refuses to run after it.
 */
#include "platform/di/Kernel.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"

#include <exception>
#include <string>
#include <unordered_set>

namespace Platform::Di {

namespace {

// One object bound twice (two instance bindings of it) still runs once per phase, at its first place.
template <typename T>
std::vector<T*> Distinct(std::vector<T*> list) {
    // Duplicates are matched by pointer, and insert reports false for a repeat, so {a, b, a}
    // becomes {a, b}.
    std::unordered_set<T*> seen;
    std::erase_if(list, [&](T* item) { return !seen.insert(item).second; });
    return list;
}

void LogDisposeFailure(const std::string& container, const char* what) {
    LogSink::Instance().Write(ELogLevel::Error,
                              "[Kernel] Dispose failed in container '" + container + "': " + std::string(what));
}

} // namespace

// A throw while resolving leaves _initialized false, so the call may be repeated; a throw from an
// Initialize hook leaves it true.
void Kernel::Initialize() {
    if (_initialized || _disposed) {
        throw Exception("[Kernel] Container '" + _container.Name() + "' is already " +
                        (_disposed ? "disposed" : "initialized"));
    }
    // Everything taking part is resolved (and so created) before the first Initialize runs.
    std::vector<IInitializable*> initializables = Distinct(_container.ResolveAll<IInitializable>());
    _tickables = Distinct(_container.ResolveAll<ITickable>());
    _lateTickables = Distinct(_container.ResolveAll<ILateTickable>());
    _fixedTickables = Distinct(_container.ResolveAll<IFixedTickable>());
    _guiRenderables = Distinct(_container.ResolveAll<IGuiRenderable>());
    // Set first: a failing Initialize must not make a second call initialize the others again.
    _initialized = true;
    for (IInitializable* initializable : initializables) initializable->Initialize();
}

void Kernel::CheckRunning(const char* phase) const {
    if (!_initialized || _disposed) {
        throw Exception("[Kernel] " + std::string(phase) + " on container '" + _container.Name() + "', which is " +
                        (_disposed ? "disposed" : "not initialized"));
    }
}

void Kernel::Tick() {
    CheckRunning("Tick");
    // The size is read again on each step, so a Tick that disposes this kernel empties the list
    // and ends the loop, where an iterator would dangle.
    for (std::size_t i = 0; i < _tickables.size(); ++i) _tickables[i]->Tick();
}

void Kernel::LateTick() {
    CheckRunning("LateTick");
    for (std::size_t i = 0; i < _lateTickables.size(); ++i) _lateTickables[i]->LateTick();
}

void Kernel::FixedTick() {
    CheckRunning("FixedTick");
    for (std::size_t i = 0; i < _fixedTickables.size(); ++i) _fixedTickables[i]->FixedTick();
}

void Kernel::Gui() {
    CheckRunning("Gui");
    for (std::size_t i = 0; i < _guiRenderables.size(); ++i) _guiRenderables[i]->GuiRender();
}

void Kernel::Dispose() { RunDispose(true); }

void Kernel::DisposeQuietly() noexcept {
    // With false, RunDispose logs hook failures itself; these handlers catch what throws outside
    // the hooks, such as collecting the instances.
    try {
        RunDispose(false);
    } catch (const std::exception& e) {
        LogDisposeFailure(_container.Name(), e.what());
    } catch (...) {
        LogDisposeFailure(_container.Name(), "unknown exception");
    }
}

void Kernel::RunDispose(bool rethrow) {
    if (_disposed) return;
    // Set before the hooks run, so a Dispose hook that calls back in returns at once.
    _disposed = true;
    _tickables.clear();
    _lateTickables.clear();
    _fixedTickables.clear();
    _guiRenderables.clear();
    // Only what exists: nothing is created just to be disposed.
    std::exception_ptr first;
    for (IDisposable* disposable : Distinct(_container.ExistingLocal<IDisposable>())) {
        try {
            disposable->Dispose();
        } catch (const std::exception& e) {
            if (rethrow && !first) {
                first = std::current_exception();
            } else {
                LogDisposeFailure(_container.Name(), e.what());
            }
        } catch (...) {
            if (rethrow && !first) {
                first = std::current_exception();
            } else {
                LogDisposeFailure(_container.Name(), "unknown exception");
            }
        }
    }
    // Reached after every instance had its turn: of three failures, the first is thrown here and
    // the other two were logged.
    if (first) std::rethrow_exception(first);
}

} // namespace Platform::Di
