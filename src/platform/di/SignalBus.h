#pragma once

#include "platform/core/Event.h"
#include "platform/core/Exception.h"
#include "platform/di/TypeName.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Di {

using SignalToken = std::uint64_t;

// Application events between features. Signals are declared on a bus; a bus sees its own
// declarations first, then its parent's, so a scene subscribes to project signals through its own
// bus. Subscriptions made through a bus end when that bus goes, with its container.
class SignalBus {
private:
    struct ADeclaration;

public:
    class DeclarationBuilder {
    public:
        // Firing with no subscriber is allowed.
        DeclarationBuilder& OptionalSubscriber();

    private:
        friend class SignalBus;
        explicit DeclarationBuilder(ADeclaration& declaration) : _declaration(&declaration) {}
        ADeclaration* _declaration;
    };

    explicit SignalBus(std::string containerName, SignalBus* parent = nullptr);
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    SignalBus* Parent() const { return _parent; }
    const std::string& ContainerName() const { return _containerName; }

    template <typename TSignal>
    DeclarationBuilder DeclareSignal() {
        static_assert(std::is_same_v<TSignal, std::remove_cvref_t<TSignal>>, "declare the signal's plain type");
        TypeKey key = TypeOf<TSignal>();
        if (_declarations.contains(key)) {
            throw Exception("[SignalBus] Signal '" + std::string(key->name) + "' is already declared in container '" +
                            _containerName + "'");
        }
        auto declaration = std::make_unique<Declaration<TSignal>>();
        declaration->type = key;
        declaration->bus = this;
        auto& ref = *declaration;
        _declarations.emplace(key, std::move(declaration));
        return DeclarationBuilder(ref);
    }

    // Declared here or in a parent.
    template <typename TSignal>
    bool IsDeclared() const {
        return Find(TypeOf<TSignal>()) != nullptr;
    }

    // How many handlers a declared signal has now, on whichever bus declared it; 0 when undeclared.
    template <typename TSignal>
    std::size_t SubscriberCount() const {
        const ADeclaration* found = Find(TypeOf<TSignal>());
        return found == nullptr ? 0 : static_cast<const Declaration<TSignal>&>(*found).event.Count();
    }

    template <typename TSignal>
    SignalToken Subscribe(std::function<void(const TSignal&)> handler) {
        auto& declaration = Require<TSignal>("subscribe to");
        SignalToken token = declaration.event.Subscribe(std::move(handler));
        if (declaration.bus != this) _remote.push_back({&declaration, token});
        return token;
    }

    // Safe inside a handler of the same signal. Returns false when the token is not subscribed.
    template <typename TSignal>
    bool Unsubscribe(SignalToken token) {
        auto& declaration = Require<TSignal>("unsubscribe from");
        if (declaration.bus != this) {
            bool found = false;
            std::erase_if(_remote, [&](const Remote& r) {
                bool match = r.declaration == &declaration && r.token == token;
                found = found || match;
                return match;
            });
            if (!found) return false;
        }
        return declaration.event.Unsubscribe(token);
    }

    template <typename TSignal>
    void Fire(const TSignal& signal) {
        auto& declaration = Require<TSignal>("fire");
        if (!declaration.optional && declaration.event.Count() == 0) {
            throw Exception("[SignalBus] Fired signal '" + std::string(declaration.type->name) +
                                "' with no subscriber in container '" + _containerName + "'",
                            "Subscribe before firing, or declare the signal with OptionalSubscriber()");
        }
        declaration.event.Fire(signal);
    }

    template <typename TSignal>
    void Fire() {
        Fire(TSignal{});
    }

private:
    struct ADeclaration {
        virtual ~ADeclaration() = default;
        virtual bool Unsubscribe(SignalToken token) = 0;
        TypeKey type = nullptr;
        SignalBus* bus = nullptr;
        bool optional = false;
    };

    template <typename TSignal>
    struct Declaration final : ADeclaration {
        bool Unsubscribe(SignalToken token) override { return event.Unsubscribe(token); }
        Event<const TSignal&> event;
    };

    struct Remote {
        ADeclaration* declaration;
        SignalToken token;
    };

    ADeclaration* Find(TypeKey key) const;

    template <typename TSignal>
    Declaration<TSignal>& Require(const char* action) {
        ADeclaration* found = Find(TypeOf<TSignal>());
        if (found == nullptr) {
            throw Exception("[SignalBus] Tried to " + std::string(action) + " undeclared signal '" +
                                std::string(TypeName<TSignal>()) + "' in container '" + _containerName + "'",
                            "Declare the signal on this bus or a parent's before use");
        }
        return static_cast<Declaration<TSignal>&>(*found);
    }

    std::string _containerName;
    SignalBus* _parent;
    std::unordered_map<TypeKey, std::unique_ptr<ADeclaration>> _declarations;
    std::vector<Remote> _remote; // subscriptions made through this bus on a parent's declarations
};

} // namespace Platform::Di
