#pragma once

// Substitutes for what test scenes bind: a registered type or instance stands in for a contract
// when the scene's installer binds it through here. One object for the whole run, held where the
// tests that use it reach it; Clear empties it between them.

#include "platform/core/Exception.h"
#include "platform/di/Container.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace InjectionUtil::Test::Extensions {

class ResourceSubstitute {
public:
    // A substitute type: its name and how to bind all its interfaces to it.
    struct SubstituteKind {
        std::type_index type;
        std::function<void(Platform::Di::Container&)> bindInterfaces;
    };

    // TSubstitute stands in for T; a second registration of T throws.
    template <typename T, typename TSubstitute>
    void AddSubstitute() {
        if (SubstituteType.contains(Key<T>())) throw Platform::Exception(Twice("type", Key<T>()));
        SubstituteType.insert_or_assign(Key<T>(), KindOf<TSubstitute>());
    }
    // The instance stands in for T; a second registration of T throws.
    template <typename T>
    void AddSubstitute(std::shared_ptr<T> instance) {
        if (SubstituteData.contains(Key<T>())) throw Platform::Exception(Twice("instance", Key<T>()));
        SubstituteData.insert_or_assign(Key<T>(), std::static_pointer_cast<void>(std::move(instance)));
    }
    template <typename T, typename TSubstitute>
    void ReplaceSubstitute() {
        SubstituteType.insert_or_assign(Key<T>(), KindOf<TSubstitute>());
    }
    template <typename T>
    void ReplaceSubstitute(std::shared_ptr<T> instance) {
        SubstituteData.insert_or_assign(Key<T>(), std::static_pointer_cast<void>(std::move(instance)));
    }
    // Whether either registration of T was there.
    template <typename T>
    bool RemoveSubstitute() {
        const bool type = SubstituteType.erase(Key<T>()) > 0;
        const bool data = SubstituteData.erase(Key<T>()) > 0;
        return type || data;
    }
    template <typename T>
    std::optional<std::type_index> GetSubstituteType() const {
        const auto found = SubstituteType.find(Key<T>());
        if (found == SubstituteType.end()) return std::nullopt;
        return found->second.type;
    }
    // Stored under T's key only by the typed calls above, so it is a T.
    template <typename T>
    std::shared_ptr<T> GetSubstituteData() const {
        const auto found = SubstituteData.find(Key<T>());
        if (found == SubstituteData.end()) return nullptr;
        return std::static_pointer_cast<T>(found->second);
    }
    void Clear();

    // T bound to its registered instance, or else to a TDefault made by the container.
    template <typename T, typename TDefault>
    void BindFromSubstitute(Platform::Di::Container& container) {
        static_assert(std::is_base_of_v<T, TDefault>, "the default stands in for T");
        if (std::shared_ptr<T> instance = GetSubstituteData<T>()) {
            container.BindInstance<T>(Keep(std::move(instance)));
            return;
        }
        auto binding = container.Bind<TDefault>();
        if constexpr (!std::is_same_v<T, TDefault>) binding.template As<T>();
    }
    // An instance bound under T: the registered one, or else the one given.
    template <typename T>
    void BindFromSubstitute(Platform::Di::Container& container, T& instance) {
        if (std::shared_ptr<T> substitute = GetSubstituteData<T>()) {
            container.BindInstance<T>(Keep(std::move(substitute)));
            return;
        }
        container.BindInstance<T>(instance);
    }
    // Completes T's binding with the registered instance, or else with the one given.
    template <typename T>
    void FromSubstitute(Platform::Di::BindingBuilder<T>& binding, std::shared_ptr<T> instance) {
        std::shared_ptr<T> chosen = GetSubstituteData<T>();
        if (chosen == nullptr) chosen = std::move(instance);
        binding.FromMethodHeld([chosen](Platform::Di::Container&, const Platform::Di::InjectContext&) {
            return typename Platform::Di::BindingBuilder<T>::Held{chosen.get(), chosen};
        });
    }
    // Every interface of T's registered substitute type bound to it, or else every interface of
    // TDefault bound to TDefault.
    template <typename T, typename TDefault>
    void BindSubstituteInterfacesTo(Platform::Di::Container& container) {
        const auto found = SubstituteType.find(Key<T>());
        if (found != SubstituteType.end()) {
            found->second.bindInterfaces(container);
            return;
        }
        container.Bind<TDefault>().InterfacesOnly();
    }
    // Each instance bound under its own type: its registered substitute, or else itself.
    template <typename... TInstances>
    void BindFromSubstitutions(Platform::Di::Container& container, TInstances&... instances) {
        (BindFromSubstitute<TInstances>(container, instances), ...);
    }

    std::map<std::type_index, SubstituteKind> SubstituteType;
    std::map<std::type_index, std::shared_ptr<void>> SubstituteData;

private:
    template <typename T>
    static std::type_index Key() {
        return std::type_index(typeid(T));
    }
    template <typename TSubstitute>
    static SubstituteKind KindOf() {
        return {std::type_index(typeid(TSubstitute)),
                [](Platform::Di::Container& container) { container.Bind<TSubstitute>().InterfacesOnly(); }};
    }
    static std::string Twice(const char* what, std::type_index type);
    // An instance handed to a container stays alive as long as this object, whatever is removed or
    // replaced later: a container never holds a freed substitute.
    template <typename T>
    T& Keep(std::shared_ptr<T> instance) {
        T& kept = *instance;
        _handedOut.push_back(std::move(instance));
        return kept;
    }

    std::vector<std::shared_ptr<const void>> _handedOut;
};

} // namespace InjectionUtil::Test::Extensions
