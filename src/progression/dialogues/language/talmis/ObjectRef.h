#pragma once

#include "platform/core/TypeText.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace Orvantis::Languages::Talmis {

// Any game object a script value carries (a dialogue node handed back to its caller): shared, so the
// object lives as long as a value holds it, and typed at run time, so it is asked back by its own type.
class ObjectRef {
public:
    ObjectRef() = default;
    template <class T>
    ObjectRef(std::shared_ptr<T> object) : _object(std::move(object)), _type(_object ? &typeid(T) : nullptr) {}

    explicit operator bool() const { return static_cast<bool>(_object); }
    // The object when it is a T, else none.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!_object || *_type != typeid(T)) return {};
        return std::static_pointer_cast<T>(_object);
    }
    const void* Get() const { return _object.get(); }
    // The full name of the held type; empty for none.
    std::string TypeName() const { return _type ? Platform::TypeText(*_type) : std::string(); }

    friend bool operator==(const ObjectRef& left, const ObjectRef& right) { return left._object == right._object; }

private:
    std::shared_ptr<void> _object;
    const std::type_info* _type = nullptr;
};

} // namespace Orvantis::Languages::Talmis
