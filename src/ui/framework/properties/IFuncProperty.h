#pragma once

#include "ui/framework/properties/Delegate.h"

namespace Dudero {

// A slot for exactly one function: the model puts it in, a view asks it for results.
template <typename T, typename TResult>
class IFuncProperty {
public:
    using Function = Delegate<TResult(const T&)>;

    virtual ~IFuncProperty() = default;

    virtual TResult Get(const T& value) = 0;
    virtual void Subscribe(Function onChange) = 0;
    virtual void Unsubscribe() = 0;
    virtual void Dispose() = 0;
};

} // namespace Dudero
