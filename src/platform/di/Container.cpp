#include "platform/di/Container.h"

#include "platform/di/Installer.h"

#include <algorithm>
#include <sstream>

namespace Platform::Di {

std::string_view ToString(ELifetime lifetime) {
    switch (lifetime) {
    case ELifetime::Single:
        return "Single";
    case ELifetime::Transient:
        return "Transient";
    case ELifetime::Instance:
        return "Instance";
    }
    return "Unknown";
}

namespace {

std::string Quoted(TypeKey type) {
    std::string quoted;
    quoted.reserve(type->name.size() + 2);
    quoted.append(1, '\'').append(type->name).append(1, '\'');
    return quoted;
}

std::string NeededBy(const InjectContext& request) {
    return request.consumer != nullptr ? " (needed by " + Quoted(request.consumer) + ")" : std::string();
}

} // namespace

Container::Container(std::string name) : Container(std::move(name), nullptr) {}

Container::Container(std::string name, Container* parent)
    : _name(std::move(name)), _parent(parent), _bus(_name, parent != nullptr ? &parent->_bus : nullptr),
      _kernel(*this) {}

Container::~Container() {
    // Scenes go before the project they were built from, the latest first.
    while (!_children.empty()) _children.pop_back();
    _kernel.DisposeQuietly();
    // Reverse creation order: an object goes before the collaborators it was built with.
    for (auto it = _owned.rbegin(); it != _owned.rend(); ++it) it->second(it->first);
}

Container& Container::CreateChild(std::string name) {
    _children.push_back(std::unique_ptr<Container>(new Container(std::move(name), this)));
    return *_children.back();
}

void Container::DestroyChild(Container& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) {
        throw Exception("[Container] '" + child.Name() + "' is not a child of container '" + _name + "'");
    }
    std::unique_ptr<Container> doomed = std::move(*it);
    _children.erase(it);
}

void Container::Install(IInstaller& installer) {
    CheckOpen();
    installer.InstallBindings(*this);
}

void Container::Install(std::shared_ptr<IInstaller> installer) {
    if (!installer) throw Exception("[Container] No installer given to container '" + _name + "'");
    _installers.push_back(installer);
    Install(*installer);
}

void Container::Build() {
    CheckOpen();
    _built = true;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Detail::Binding& binding = *_bindings[i];
        if (!binding.nonLazy) continue;
        InjectContext request{*this, binding.concrete};
        Provide(binding, request);
    }
}

Detail::Binding& Container::AddBinding(TypeKey concrete, ELifetime lifetime) {
    auto binding = std::make_unique<Detail::Binding>();
    binding->index = _bindings.size();
    binding->owner = this;
    binding->concrete = concrete;
    binding->lifetime = lifetime;
    _bindings.push_back(std::move(binding));
    return *_bindings.back();
}

void Container::RegisterContracts(Detail::Binding& binding) {
    for (TypeKey contract : binding.contracts) {
        auto& entries = _contracts[contract];
        std::erase_if(entries, [&](const Detail::ContractEntry& e) { return e.binding == &binding; });
    }
    binding.contracts.clear();

    auto add = [&](const Detail::ContractSpec& contract) {
        if (std::find(binding.contracts.begin(), binding.contracts.end(), contract.type) != binding.contracts.end())
            return;
        auto& entries = _contracts[contract.type];
        // Keep each contract's list in binding order, also when an older builder changes its binding.
        auto at = entries.end();
        while (at != entries.begin() && std::prev(at)->binding->index > binding.index) --at;
        entries.insert(at, Detail::ContractEntry{&binding, contract.cast});
        binding.contracts.push_back(contract.type);
    };
    if (binding.underSelf) add(binding.self);
    if (binding.underInterfaces) {
        for (const Detail::ContractSpec& contract : binding.interfaces) add(contract);
    }
}

void Container::CheckOpen() const {
    if (_built) {
        throw Exception("[Container] Container '" + _name + "' is already built: it takes no more bindings",
                        "Bind in an installer, before Build");
    }
}

const std::vector<Detail::ContractEntry>* Container::EntriesOf(TypeKey contract) const {
    auto it = _contracts.find(contract);
    return it != _contracts.end() ? &it->second : nullptr;
}

bool Container::Accepts(const Detail::ContractEntry& entry, const InjectContext& request) {
    return !entry.binding->condition || entry.binding->condition(request);
}

void* Container::ResolveSingle(const InjectContext& request) {
    if (void* found = TryResolveSingle(request)) return found;
    throw Exception("[Container] Unable to resolve " + Quoted(request.contract) + " in container '" + _name +
                        "': no binding there or in its parents" + NeededBy(request),
                    "Bind it in an installer of this container or of a parent");
}

void* Container::TryResolveSingle(const InjectContext& request) {
    for (Container* container = this; container != nullptr; container = container->_parent) {
        const auto* entries = container->EntriesOf(request.contract);
        if (entries == nullptr) continue;
        const Detail::ContractEntry* match = nullptr;
        std::size_t count = 0;
        for (const Detail::ContractEntry& entry : *entries) {
            if (!Accepts(entry, request)) continue;
            if (match == nullptr) match = &entry;
            ++count;
        }
        if (count > 1) {
            throw Exception("[Container] Found " + std::to_string(count) + " bindings for " + Quoted(request.contract) +
                                " in container '" + container->_name + "' where one was expected" + NeededBy(request),
                            "Resolve a list (std::vector<T*>) or bind it once");
        }
        if (count == 1) {
            Detail::ContractEntry chosen = *match; // building may add bindings and move the list
            return chosen.cast(container->Provide(*chosen.binding, request));
        }
    }
    return nullptr;
}

void* Container::Provide(Detail::Binding& binding, const InjectContext& request) {
    if (binding.lifetime == ELifetime::Instance) return binding.instance;
    if (binding.lifetime == ELifetime::Single && binding.instance != nullptr) return binding.instance;
    if (binding.creating) {
        std::vector<TypeKey> chain;
        for (const InjectContext* c = &request; c != nullptr; c = c->parent) {
            if (c->consumer != nullptr) chain.push_back(c->consumer);
        }
        std::string path;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += Quoted(*it) + " -> ";
        throw Exception("[Container] Circular dependency in container '" + _name + "': " + path +
                        Quoted(binding.concrete));
    }

    binding.creating = true;
    void* object = nullptr;
    try {
        object = binding.create(*this, request);
    } catch (...) {
        binding.creating = false;
        throw;
    }
    binding.creating = false;
    try {
        _owned.emplace_back(object, binding.destroy);
    } catch (...) {
        binding.destroy(object);
        throw;
    }
    if (binding.lifetime == ELifetime::Single) {
        binding.instance = object;
    } else {
        binding.transients.push_back(object);
    }
    if (binding.onInstantiated) binding.onInstantiated(request, object);
    return object;
}

std::string Container::DumpBindings() const {
    std::ostringstream out;
    out << "Container '" << _name << "', " << _bindings.size() << " bindings\n";
    for (const auto& binding : _bindings) {
        out << "  " << binding->index << ": ";
        for (std::size_t i = 0; i < binding->contracts.size(); ++i) {
            out << (i > 0 ? ", " : "") << binding->contracts[i]->name;
        }
        out << " -> " << binding->concrete->name << " (" << ToString(binding->lifetime);
        if (binding->nonLazy) out << ", non-lazy";
        if (binding->condition) out << ", conditional";
        if (binding->hasExtras) out << ", with arguments";
        out << ")\n";
    }
    return out.str();
}

void BindingBuilderBase::InterfacesOnly() {
    _container.CheckOpen();
    if (_binding.interfaces.empty()) {
        throw Exception("[Container] '" + std::string(_binding.concrete->name) +
                        "' declares no interfaces to bind under, in container '" + _container.Name() + "'");
    }
    Cover(false, true);
}

void BindingBuilderBase::SelfOnly() {
    _container.CheckOpen();
    Cover(true, false);
}

void BindingBuilderBase::NonLazy() {
    _container.CheckOpen();
    _binding.nonLazy = true;
}

void BindingBuilderBase::AsTransient() {
    RequireCreated("AsTransient");
    _binding.lifetime = ELifetime::Transient;
}

void BindingBuilderBase::When(std::function<bool(const InjectContext&)> condition) {
    _container.CheckOpen();
    _binding.condition = std::move(condition);
}

void BindingBuilderBase::OnInstantiatedErased(std::function<void(const InjectContext&, void*)> hook) {
    RequireCreated("OnInstantiated");
    _binding.onInstantiated = std::move(hook);
}

void BindingBuilderBase::FromMethodHeldErased(
    std::function<HeldObject(Container& owner, const InjectContext&)> method) {
    RequireCreated("FromMethodHeld");
    _binding.destroy = &Detail::Keep;
    _binding.create = [method = std::move(method),
                       concrete = _binding.concrete](Container& owner, const InjectContext& request) -> void* {
        HeldObject held = method(owner, request);
        if (held.object == nullptr) {
            throw Exception("[Container] The method bound for '" + std::string(concrete->name) +
                            "' returned nothing, in container '" + owner.Name() + "'");
        }
        owner._keepers.push_back(std::move(held.keeper));
        return held.object;
    };
}

void BindingBuilderBase::Cover(bool underSelf, bool underInterfaces) {
    _binding.underSelf = underSelf;
    _binding.underInterfaces = underInterfaces;
    _container.RegisterContracts(_binding);
}

void BindingBuilderBase::RequireCreated(const char* option) {
    _container.CheckOpen();
    if (_binding.lifetime == ELifetime::Instance) {
        throw Exception("[Container] " + std::string(option) + " does not apply to the existing instance of '" +
                        std::string(_binding.concrete->name) + "' in container '" + _container.Name() + "'");
    }
}

} // namespace Platform::Di
