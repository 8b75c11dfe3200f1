/*
 * Holds at most one function and answers each request by calling it, so nothing is cached between
 * calls. Subscribing fills the slot, and it must be emptied before another function can go in.
 * Asking while the slot is empty throws.
 */
#pragma once

#include "ui/framework/properties/IFuncProperty.h"

#include "platform/core/Exception.h"
#include "platform/core/TypeText.h"

#include <string>
#include <typeinfo>
#include <utility>

namespace Dudero {

template <typename T, typename TResult>
class FuncProperty final : public IFuncProperty<T, TResult> {
public:
    using Function = typename IFuncProperty<T, TResult>::Function;

    FuncProperty() = default;
    FuncProperty(const FuncProperty&) = delete;
    FuncProperty& operator=(const FuncProperty&) = delete;

    // Calls the held function every time; callers subscribe first.
    TResult Get(const T& value) override {
        if (!_listener)
            throw Platform::Exception("[" + ToString() + "] No function to call", "Subscribe a function first");
        return _listener(value);
    }

    void Subscribe(Function onChange) override {
        // Any held function blocks a new one, even the same function subscribed twice.
        if (_listener) {
            throw Platform::Exception("Already subscribed! " + ToString() + " -> " + onChange.ToString() + ", to " +
                                      _listener.ToString());
        }
        _listener = std::move(onChange);
    }

    void Unsubscribe() override {
        if (!_listener) throw Platform::Exception("Not subscribed! " + ToString() + "!");
        // An empty delegate marks the slot as free again and drops a lambda's stored state.
        _listener = Function();
    }

    // Unlike Unsubscribe, this accepts an empty slot, so it can be repeated.
    void Dispose() override { _listener = Function(); }

    bool HasFunction() const { return static_cast<bool>(_listener); }
    std::string ToString() const { return Platform::TypeText(typeid(*this)); }

private:
    Function _listener;
};

} // namespace Dudero
