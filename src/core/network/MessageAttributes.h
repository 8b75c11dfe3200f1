#pragma once

#include "core/network/NetworkTypes.h"

#include <any>
#include <cstdint>

// What describes a message class: its server, id, delivery and recipients or sender.
namespace Network {

namespace MessageAttributesDetail {
inline bool MatchServer(CodeGenerators::Enums::ServerType own, const std::any& object) {
    const auto* server = std::any_cast<CodeGenerators::Enums::ServerType>(&object);
    return server != nullptr && *server == own;
}
} // namespace MessageAttributesDetail

struct ServerNetworkMessageAttribute {
    ServerNetworkMessageAttribute(CodeGenerators::Enums::ServerType serverType, std::int32_t messageId,
                                  Network::Delivery delivery, Network::Recipient recipient, bool whenReady = false)
        : ServerType(serverType), MessageId(messageId), Delivery(delivery), Recipient(recipient), WhenReady(whenReady) {
    }

    // True only for a server type equal to this one's; false for nothing and for any other kind.
    bool Match(const std::any& object) const { return MessageAttributesDetail::MatchServer(ServerType, object); }

    CodeGenerators::Enums::ServerType ServerType;
    std::int32_t MessageId;
    Network::Delivery Delivery;
    Network::Recipient Recipient;
    bool WhenReady;
};

struct ClientNetworkMessageAttribute {
    // A message the server sends is not a client's: the mistake is logged, the values kept.
    ClientNetworkMessageAttribute(CodeGenerators::Enums::ServerType serverType, std::int32_t messageId,
                                  Network::Sender sender, Network::Delivery delivery);

    bool Match(const std::any& object) const { return MessageAttributesDetail::MatchServer(ServerType, object); }

    CodeGenerators::Enums::ServerType ServerType;
    std::int32_t MessageId;
    Network::Sender Sender;
    Network::Delivery Delivery;
};

} // namespace Network
