#pragma once

#include "composition/InstallRegularAttribute.h"

#include "platform/di/TypeName.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Zelk::InstallerGenerator {

// A declaration of the template installers. A class joins the installer named by each listed
// container joined with the suffix ("Gameplay" + "UiPrefabs" is the same installer as
// "GameplayUiPrefabs" + ""). Where a constructor takes a comment, it is kept as the name.
class InstallPrefabAttribute {
public:
    virtual ~InstallPrefabAttribute() = default;

    const ContainerNames& Container() const { return _container; }
    ExecutionPriority Priority() const { return _priority; }
    AdditionalPrefabParams Params() const { return _params; }
    std::int32_t Order() const { return _order; }
    const std::string& Name() const { return _name; }
    // The processor type, or nullptr.
    Platform::Di::TypeKey Processor() const { return _processor; }
    const std::string& Suffix() const { return _suffix; }
    void Suffix(std::string suffix) { _suffix = std::move(suffix); }

protected:
    InstallPrefabAttribute(ContainerNames container, std::string suffix,
                           ExecutionPriority priority = ExecutionPriority::None,
                           AdditionalPrefabParams params = AdditionalPrefabParams::None,
                           std::int32_t order = DefaultOrder, std::string name = {},
                           Platform::Di::TypeKey processor = nullptr)
        : _container(std::move(container)), _priority(priority), _params(params), _order(order), _name(std::move(name)),
          _processor(processor), _suffix(std::move(suffix)) {}

private:
    ContainerNames _container;
    ExecutionPriority _priority;
    AdditionalPrefabParams _params;
    std::int32_t _order;
    std::string _name;
    Platform::Di::TypeKey _processor;
    std::string _suffix;
};

namespace Detail {

using Prefab = AdditionalPrefabParams;
using Processor = Platform::Di::TypeKey;
inline constexpr ExecutionPriority NoPriority = ExecutionPriority::None;

} // namespace Detail

// The constructor forms the fixed-list template declarations share; each type lists its own.
#define VARNHOLT_PREFAB_BASE(...) InstallPrefabAttribute(ContainerNames{__VA_ARGS__}, {}
// (priority, template params, order, name)
#define VARNHOLT_PREFAB_BY_PRIORITY(Type, ...)                                                                         \
    explicit Type(ExecutionPriority priority = Detail::NoPriority, Detail::Prefab params = Detail::Prefab::None,       \
                  std::int32_t order = DefaultOrder, std::string name = {})                                           \
        : VARNHOLT_PREFAB_BASE(__VA_ARGS__), priority, params, order, std::move(name)) {}
// (priority, template params, order, name, processor)
#define VARNHOLT_PREFAB_BY_PRIORITY_WITH_PROCESSOR(Type, ...)                                                          \
    explicit Type(ExecutionPriority priority = Detail::NoPriority, Detail::Prefab params = Detail::Prefab::None,       \
                  std::int32_t order = DefaultOrder, std::string name = {}, Detail::Processor processor = nullptr)     \
        : VARNHOLT_PREFAB_BASE(__VA_ARGS__), priority, params, order, std::move(name), processor) {}
// (template params, order, name)
#define VARNHOLT_PREFAB_BY_PARAMS(Type, ...)                                                                           \
    explicit Type(Detail::Prefab params, std::int32_t order = DefaultOrder, std::string name = {})                     \
        : VARNHOLT_PREFAB_BASE(__VA_ARGS__), Detail::NoPriority, params, order, std::move(name)) {}
// (template params, order, name, processor)
#define VARNHOLT_PREFAB_BY_PARAMS_WITH_PROCESSOR(Type, ...)                                                            \
    explicit Type(Detail::Prefab params, std::int32_t order = DefaultOrder, std::string name = {},                     \
                  Detail::Processor processor = nullptr)                                                               \
        : VARNHOLT_PREFAB_BASE(__VA_ARGS__), Detail::NoPriority, params, order, std::move(name), processor) {}
// (template params, comment, order, processor)
#define VARNHOLT_PREFAB_BY_COMMENT(Type, ...)                                                                          \
    Type(Detail::Prefab params, std::string comment, std::int32_t order = DefaultOrder,                                \
         Detail::Processor processor = nullptr)                                                                        \
        : VARNHOLT_PREFAB_BASE(__VA_ARGS__), Detail::NoPriority, params, order, std::move(comment), processor) {}
// (template params, processor, comment, order)
#define VARNHOLT_PREFAB_BY_PROCESSOR(Type, ...)                                                                        \
    Type(Detail::Prefab params, Detail::Processor processor, std::string comment = {},                                 \
         std::int32_t order = DefaultOrder)                                                                            \
        : VARNHOLT_PREFAB_BASE(__VA_ARGS__), Detail::NoPriority, params, order, std::move(comment), processor) {}

class InstallGameplayPrefabsAttribute final : public InstallPrefabAttribute {
public:
    InstallGameplayPrefabsAttribute(std::string name, Detail::Prefab params, std::int32_t order = DefaultOrder)
        : VARNHOLT_PREFAB_BASE("GameplayPrefabs"), Detail::NoPriority, params, order, std::move(name)) {}
    VARNHOLT_PREFAB_BY_PRIORITY(InstallGameplayPrefabsAttribute, "GameplayPrefabs")
    // Also the (template params, order, name) form: the processor defaults to none.
    VARNHOLT_PREFAB_BY_PARAMS_WITH_PROCESSOR(InstallGameplayPrefabsAttribute, "GameplayPrefabs")
    VARNHOLT_PREFAB_BY_COMMENT(InstallGameplayPrefabsAttribute, "GameplayPrefabs")
    VARNHOLT_PREFAB_BY_PROCESSOR(InstallGameplayPrefabsAttribute, "GameplayPrefabs")
};

class InstallGameplayUiPrefabsAttribute final : public InstallPrefabAttribute {
public:
    VARNHOLT_PREFAB_BY_PRIORITY_WITH_PROCESSOR(InstallGameplayUiPrefabsAttribute, "GameplayUiPrefabs")
    explicit InstallGameplayUiPrefabsAttribute(std::string name, ExecutionPriority priority = Detail::NoPriority,
                                               Detail::Prefab params = Detail::Prefab::None,
                                               std::int32_t order = DefaultOrder)
        : VARNHOLT_PREFAB_BASE("GameplayUiPrefabs"), priority, params, order, std::move(name)) {}
    VARNHOLT_PREFAB_BY_PARAMS_WITH_PROCESSOR(InstallGameplayUiPrefabsAttribute, "GameplayUiPrefabs")
    VARNHOLT_PREFAB_BY_COMMENT(InstallGameplayUiPrefabsAttribute, "GameplayUiPrefabs")
    VARNHOLT_PREFAB_BY_PROCESSOR(InstallGameplayUiPrefabsAttribute, "GameplayUiPrefabs")
};

class InstallMapPrefabsAttribute final : public InstallPrefabAttribute {
public:
    VARNHOLT_PREFAB_BY_PRIORITY(InstallMapPrefabsAttribute, "MapPrefabs")
    VARNHOLT_PREFAB_BY_PARAMS(InstallMapPrefabsAttribute, "MapPrefabs")
};

class InstallMapUiPrefabsAttribute final : public InstallPrefabAttribute {
public:
    VARNHOLT_PREFAB_BY_PRIORITY_WITH_PROCESSOR(InstallMapUiPrefabsAttribute, "MapUiPrefabs")
    VARNHOLT_PREFAB_BY_PARAMS_WITH_PROCESSOR(InstallMapUiPrefabsAttribute, "MapUiPrefabs")
    VARNHOLT_PREFAB_BY_PROCESSOR(InstallMapUiPrefabsAttribute, "MapUiPrefabs")
};

class InstallMapAndGameplayPrefabsAttribute final : public InstallPrefabAttribute {
public:
    VARNHOLT_PREFAB_BY_PRIORITY(InstallMapAndGameplayPrefabsAttribute, "MapPrefabs", "GameplayPrefabs")
    VARNHOLT_PREFAB_BY_PARAMS(InstallMapAndGameplayPrefabsAttribute, "MapPrefabs", "GameplayPrefabs")
};

class InstallMapAndGameplayUiPrefabsAttribute final : public InstallPrefabAttribute {
public:
    VARNHOLT_PREFAB_BY_PRIORITY_WITH_PROCESSOR(InstallMapAndGameplayUiPrefabsAttribute, "MapUiPrefabs",
                                               "GameplayUiPrefabs")
    VARNHOLT_PREFAB_BY_PARAMS_WITH_PROCESSOR(InstallMapAndGameplayUiPrefabsAttribute, "MapUiPrefabs",
                                             "GameplayUiPrefabs")
    VARNHOLT_PREFAB_BY_COMMENT(InstallMapAndGameplayUiPrefabsAttribute, "MapUiPrefabs", "GameplayUiPrefabs")
    // Here the order comes before the comment.
    InstallMapAndGameplayUiPrefabsAttribute(Detail::Prefab params, Detail::Processor processor,
                                            std::int32_t order = DefaultOrder, std::string comment = {})
        : VARNHOLT_PREFAB_BASE("MapUiPrefabs", "GameplayUiPrefabs"), Detail::NoPriority, params, order,
          std::move(comment), processor) {}
};

class InstallUiPrefabsAttribute final : public InstallPrefabAttribute {
public:
    VARNHOLT_PREFAB_BY_PRIORITY(InstallUiPrefabsAttribute, "UiPrefabs")
    VARNHOLT_PREFAB_BY_PARAMS(InstallUiPrefabsAttribute, "UiPrefabs")
};

#undef VARNHOLT_PREFAB_BY_PROCESSOR
#undef VARNHOLT_PREFAB_BY_COMMENT
#undef VARNHOLT_PREFAB_BY_PARAMS_WITH_PROCESSOR
#undef VARNHOLT_PREFAB_BY_PARAMS
#undef VARNHOLT_PREFAB_BY_PRIORITY_WITH_PROCESSOR
#undef VARNHOLT_PREFAB_BY_PRIORITY
#undef VARNHOLT_PREFAB_BASE

class InstallPrefabsToAttribute final : public InstallPrefabAttribute {
public:
    explicit InstallPrefabsToAttribute(ContainerNames containers)
        : InstallPrefabAttribute(std::move(containers), "Prefabs") {}
};

class InstallUiPrefabsToAttribute final : public InstallPrefabAttribute {
public:
    explicit InstallUiPrefabsToAttribute(ContainerNames containers)
        : InstallPrefabAttribute(std::move(containers), "UiPrefabs") {}
    InstallUiPrefabsToAttribute(ContainerNames containers, Detail::Prefab params, Detail::Processor processor)
        : InstallPrefabAttribute(std::move(containers), "UiPrefabs", Detail::NoPriority, params, DefaultOrder, {},
                                 processor) {}
    InstallUiPrefabsToAttribute(std::string container, Detail::Prefab params, Detail::Processor processor)
        : InstallUiPrefabsToAttribute(ContainerNames{std::move(container)}, params, processor) {}
    InstallUiPrefabsToAttribute(ContainerNames containers, Detail::Prefab params, std::string comment)
        : InstallPrefabAttribute(std::move(containers), "UiPrefabs", Detail::NoPriority, params, DefaultOrder,
                                 std::move(comment)) {}
    InstallUiPrefabsToAttribute(std::string container, Detail::Prefab params, std::string comment)
        : InstallUiPrefabsToAttribute(ContainerNames{std::move(container)}, params, std::move(comment)) {}
};

} // namespace Zelk::InstallerGenerator
