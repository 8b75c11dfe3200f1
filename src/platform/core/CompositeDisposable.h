#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// Subscriptions and other clean-ups that go together: each added disposer runs once, when the
// collection is disposed, in the order they were added. Something added after that is disposed at
// once, so a late subscription cannot outlive its owner.
class CompositeDisposable {
public:
    using Disposer = std::function<void()>;

    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposer disposer) {
        if (!disposer) return;
        if (_disposed) {
            disposer();
            return;
        }
        _disposers.push_back(std::move(disposer));
    }

    // Runs every disposer once; a second call does nothing. A disposer may add or dispose again.
    void Dispose() {
        if (_disposed) return;
        _disposed = true;
        std::vector<Disposer> disposers = std::move(_disposers);
        _disposers.clear();
        for (Disposer& disposer : disposers) disposer();
    }

    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _disposers.size(); }

private:
    std::vector<Disposer> _disposers;
    bool _disposed = false;
};

} // namespace Platform
