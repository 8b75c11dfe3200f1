#pragma once

#include "platform/core/Event.h"
#include "platform/core/Exception.h"
#include "platform/di/TypeName.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Di {

using SignalToken = std::uint64_t;

// A signal may be declared several times under different identifiers (a window signal once per
// window layer); a declaration without one is a different declaration from every identified one.
struct SignalId {
    bool HasValue = false;
    std::int64_t Value = 0;

    SignalId() = default;
    template <typename TId>
    requires(std::is_integral_v<TId> || std::is_enum_v<TId>) SignalId(TId id)
        : HasValue(true), Value(static_cast<std::int64_t>(id)) {}

    friend bool operator==(const SignalId&, const SignalId&) = default;
    std::string Text() const { return HasValue ? " with id " + std::to_string(Value) : std::string(); }
};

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
    DeclarationBuilder DeclareSignal(SignalId id = {}) {
        static_assert(std::is_same_v<TSignal, std::remove_cvref_t<TSignal>>, "declare the signal's plain type");
        Key key{TypeOf<TSignal>(), id};
        if (_declarations.contains(key)) {
            throw Exception("[SignalBus] Signal '" + std::string(key.type->name) + "'" + id.Text() +
                            " is already declared in container '" + _containerName + "'");
        }
        auto declaration = std::make_unique<Declaration<TSignal>>();
        declaration->type = key.type;
        declaration->id = id;
        declaration->bus = this;
        auto& ref = *declaration;
        _declarations.emplace(key, std::move(declaration));
        return DeclarationBuilder(ref);
    }

    // Declared here or in a parent.
    template <typename TSignal>
    bool IsDeclared(SignalId id = {}) const {
        return Find(Key{TypeOf<TSignal>(), id}) != nullptr;
    }

    // How many handlers a declared signal has now, on whichever bus declared it; 0 when undeclared.
    template <typename TSignal>
    std::size_t SubscriberCount(SignalId id = {}) const {
        const ADeclaration* found = Find(Key{TypeOf<TSignal>(), id});
        return found == nullptr ? 0 : static_cast<const Declaration<TSignal>&>(*found).event.Count();
    }

    template <typename TSignal>
    SignalToken Subscribe(std::function<void(const TSignal&)> handler, SignalId id = {}) {
        auto& declaration = Require<TSignal>("subscribe to", id);
        SignalToken token = declaration.event.Subscribe(std::move(handler));
        if (declaration.bus != this) _remote.push_back({&declaration, token});
        return token;
    }

    // Safe inside a handler of the same signal. Returns false when the token is not subscribed.
    template <typename TSignal>
    bool Unsubscribe(SignalToken token, SignalId id = {}) {
        auto& declaration = Require<TSignal>("unsubscribe from", id);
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
    void Fire(const TSignal& signal, SignalId id = {}) {
        auto& declaration = Require<TSignal>("fire", id);
        if (!declaration.optional && declaration.event.Count() == 0) {
            throw Exception("[SignalBus] Fired signal '" + std::string(declaration.type->name) + "'" + id.Text() +
                                " with no subscriber in container '" + _containerName + "'",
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
        SignalId id;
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

    struct Key {
        TypeKey type = nullptr;
        SignalId id;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<TypeKey>()(key.type) ^ (std::hash<std::int64_t>()(key.id.Value) << 1) ^
                   static_cast<std::size_t>(key.id.HasValue);
        }
    };

    ADeclaration* Find(const Key& key) const;

    template <typename TSignal>
    Declaration<TSignal>& Require(const char* action, SignalId id) {
        ADeclaration* found = Find(Key{TypeOf<TSignal>(), id});
        if (found == nullptr) {
            throw Exception("[SignalBus] Tried to " + std::string(action) + " undeclared signal '" +
                                std::string(TypeName<TSignal>()) + "'" + id.Text() + " in container '" +
                                _containerName + "'",
                            "Declare the signal on this bus or a parent's before use");
        }
        return static_cast<Declaration<TSignal>&>(*found);
    }

    std::string _containerName;
    SignalBus* _parent;
    std::unordered_map<Key, std::unique_ptr<ADeclaration>, KeyHash> _declarations;
    std::vector<Remote> _remote; // subscriptions made through this bus on a parent's declarations
};

} // namespace Platform::Di
