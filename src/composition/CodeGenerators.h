#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Declarations read by the code generator of the client-server message layer. The running game
// neither reads nor calls them.
namespace CodeGenerators {

// Marks a class the message generator skips. Not inherited by derived classes.
struct IgnoreAttribute final {};

enum class ServerType : std::int32_t { Game = 0, Instance = 1 };

enum class ClientType : std::int32_t {
    None = 0,
    Master = 1,
    MasterUser = 2,
    Profile = 3,
    Lobby = 4,
    Main = 5,
    Spawner = 6,
    ProfileUser = 7,
    Instance = 8,
};

// A handler declaration for one server type and, optionally, one client type.
class AHandlerAttribute {
public:
    ServerType Type() const { return _type; }
    ClientType Client() const { return _client; }

    // Whether the value, which must be a ServerType, is this declaration's type; the client type is
    // never compared. Throws when given nothing or a value of another type.
    bool Match(const std::any& value) const;

protected:
    explicit AHandlerAttribute(ServerType type, ClientType client = ClientType::None) : _type(type), _client(client) {}
    ~AHandlerAttribute() = default;

private:
    ServerType _type;
    ClientType _client;
};

class ServerHandlerAttribute final : public AHandlerAttribute {
public:
    explicit ServerHandlerAttribute(ServerType type, ClientType client = ClientType::None)
        : AHandlerAttribute(type, client) {}
};

class ClientHandlerAttribute final : public AHandlerAttribute {
public:
    explicit ClientHandlerAttribute(ServerType type, ClientType client = ClientType::None)
        : AHandlerAttribute(type, client) {}
};

// Where the message generator writes its code.
class NetworkGeneratorSettings {
public:
    struct Setting {
        std::string Folder;
        std::string Handlers;

        std::string_view Namespace() const { return "Network"; }
    };

    static constexpr std::string_view ResourceName = "NetworkGeneratorSettings";

    // Finds a settings asset by resource name; nullptr when there is none.
    using ResourceLoader = std::function<const NetworkGeneratorSettings*(std::string_view name)>;

    // The settings asset's Settings when the loader finds one, otherwise the built-in folders.
    static Setting GetSettings(const ResourceLoader& loadResource);

    Setting Settings;
};

} // namespace CodeGenerators
