#pragma once

#include "platform/core/Exception.h"
#include "platform/core/TypeText.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Tarvesk::Windows {

// The argument an open transition hands the window it opens, through the window's IOpenWindow of
// the argument's type. A value is copied in. An entity is held retained from the request until it
// was handed over or the transition ended without it, so a request that waited never hands a
// window an entity that went back to its context and came out again as another one.
class WindowArgument {
public:
    // No argument.
    WindowArgument() = default;

    template <typename TArgument>
    static WindowArgument Of(TArgument argument) {
        using T = std::remove_cvref_t<TArgument>;
        WindowArgument made;
        if constexpr (IsEntityPointer<T>) {
            made._holder = std::make_unique<EntityHolder<std::remove_pointer_t<T>>>(argument);
        } else {
            made._holder = std::make_unique<ValueHolder<T>>(std::move(argument));
        }
        return made;
    }

    bool HasValue() const { return _holder != nullptr; }
    // The argument's full type name; empty when there is none.
    std::string TypeName() const { return _holder != nullptr ? Platform::TypeText(_holder->Type()) : std::string(); }

    // Whether the window opens with an argument of this type; with none, whether it opens without.
    bool IsAcceptedBy(IWindow& window) const {
        if (_holder == nullptr) return dynamic_cast<IArgumentWindow*>(&window) == nullptr;
        return _holder->Accepts(window);
    }

    // What a window that does not take the argument's type, or none, is refused with.
    std::string RefusalText(const IWindow& window) const {
        if (_holder == nullptr) return "Window " + Platform::TypeText(typeid(window)) + " opens only with an argument";
        return "Invalid cast: window " + Platform::TypeText(typeid(window)) +
               " does not open with an argument of type " + TypeName();
    }

    // Calls the window's Open with the argument and lets go of it; a window that does not take the
    // argument's type fails with an invalid-cast error. Nothing happens when there is no argument.
    void HandTo(IWindow& window) {
        if (_holder == nullptr) return;
        if (!_holder->Accepts(window)) throw Platform::Exception(RefusalText(window));
        const std::unique_ptr<IHolder> holder = std::move(_holder);
        holder->HandTo(window);
    }

    // Lets go of the argument without handing it over.
    void Reset() { _holder.reset(); }

private:
    template <typename T>
    static constexpr bool IsEntityPointer =
        std::is_pointer_v<T>&& std::is_base_of_v<Platform::Ecs::Entity, std::remove_cv_t<std::remove_pointer_t<T>>>;

    class IHolder {
    public:
        virtual ~IHolder() = default;
        virtual const std::type_info& Type() const = 0;
        virtual bool Accepts(IWindow& window) const = 0;
        virtual void HandTo(IWindow& window) = 0;
    };

    template <typename T>
    class ValueHolder final : public IHolder {
    public:
        explicit ValueHolder(T value) : _value(std::move(value)) {}
        const std::type_info& Type() const override { return typeid(T); }
        bool Accepts(IWindow& window) const override { return dynamic_cast<IOpenWindow<T>*>(&window) != nullptr; }
        void HandTo(IWindow& window) override { dynamic_cast<IOpenWindow<T>&>(window).Open(_value); }

    private:
        T _value;
    };

    template <typename TEntity>
    class EntityHolder final : public IHolder {
    public:
        explicit EntityHolder(TEntity* entity) : _entity("Window argument", entity) {}
        const std::type_info& Type() const override { return typeid(TEntity*); }
        bool Accepts(IWindow& window) const override {
            return dynamic_cast<IOpenWindow<TEntity*>*>(&window) != nullptr;
        }
        void HandTo(IWindow& window) override {
            TEntity* const entity = _entity.Get();
            dynamic_cast<IOpenWindow<TEntity*>&>(window).Open(entity);
        }

    private:
        Platform::Ecs::EntityRef<TEntity> _entity;
    };

    std::unique_ptr<IHolder> _holder;
};

} // namespace Tarvesk::Windows
