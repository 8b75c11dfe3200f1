#pragma once

#include <memory>

namespace Platform::Tasks {

// Says whether the owner of some waiting work has gone away. A default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _state != nullptr && *_state; }
    bool CanBeCancelled() const { return _state != nullptr; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> state) : _state(std::move(state)) {}
    std::shared_ptr<const bool> _state;
};

// Held by an owner (a scene container, a view, a service); cancels its tokens when told to or
// when it is destroyed, so work it started never resumes into it.
class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<bool>(false)) {}
    ~CancellationSource() { Cancel(); }
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    void Cancel() { *_state = true; }
    bool IsCancelled() const { return *_state; }
    CancellationToken Token() const { return CancellationToken(_state); }

private:
    std::shared_ptr<bool> _state;
};

} // namespace Platform::Tasks
