#pragma once

#include "platform/core/TypeText.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Dudero {

template <typename Signature>
class Delegate;

// A listener of an observable property: an operation bound to a receiver. Two delegates are the
// same listener when they name the same operation of the same receiver, however often they were
// made, so a presenter can unsubscribe with a delegate it builds again. A lambda is identified by
// the key object it is made with (usually the object whose state it captures) and its own type.
// Calling costs one indirect call; nothing is allocated except when a lambda is made.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // The operation Method of receiver.
    template <auto Method, typename TReceiver>
    static Delegate Bind(TReceiver& receiver) {
        Delegate result;
        result._callee = const_cast<void*>(static_cast<const void*>(&receiver));
        result._key = result._callee;
        result._thunk = &CallMember<Method, TReceiver>;
        result._receiverType = &typeid(TReceiver);
        return result;
    }

    // A lambda or function object, identified by key and its type.
    template <typename TKey, typename F>
    static Delegate Of(const TKey& key, F&& function) {
        using Stored = std::decay_t<F>;
        static_assert(std::is_invocable_r_v<R, Stored&, Args...>, "the function does not take these arguments");
        Delegate result;
        auto holder = std::make_shared<Stored>(std::forward<F>(function));
        result._callee = holder.get();
        result._holder = std::move(holder);
        result._key = static_cast<const void*>(&key);
        result._thunk = &CallFunction<Stored>;
        result._receiverType = &typeid(TKey);
        return result;
    }

    bool IsEmpty() const { return _thunk == nullptr; }
    explicit operator bool() const { return !IsEmpty(); }

    R operator()(Args... args) const { return _thunk(_callee, std::forward<Args>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a._key == b._key && a._thunk == b._thunk; }

    // The receiver's class, which is what failure messages name.
    std::string ToString() const { return _receiverType ? Platform::TypeText(*_receiverType) : std::string("Null"); }

private:
    using Thunk = R (*)(void*, Args...);

    template <auto Method, typename TReceiver>
    static R CallMember(void* callee, Args... args) {
        return (static_cast<TReceiver*>(callee)->*Method)(std::forward<Args>(args)...);
    }

    template <typename F>
    static R CallFunction(void* callee, Args... args) {
        return (*static_cast<F*>(callee))(std::forward<Args>(args)...);
    }

    void* _callee = nullptr;
    const void* _key = nullptr;
    Thunk _thunk = nullptr;
    std::shared_ptr<void> _holder; // a lambda's own state; member delegates hold nothing
    const std::type_info* _receiverType = nullptr;
};

} // namespace Dudero
