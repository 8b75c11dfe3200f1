/*
 * Builds the description of a client message and checks its sender.
 */
#include "core/network/MessageAttributes.h"

#include "platform/core/LogSink.h"

namespace Network {

ClientNetworkMessageAttribute::ClientNetworkMessageAttribute(CodeGenerators::Enums::ServerType serverType,
                                                             std::int32_t messageId, Network::Sender sender,
                                                             Network::Delivery delivery)
    : ServerType(serverType), MessageId(messageId), Sender(sender), Delivery(delivery) {
    // Inside the class, plain Sender means the field, so the enum needs its namespace.
    // Construction continues after the log entry.
    if (Sender == Network::Sender::Server) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Error, "Assertion failed: Client or Battle expected");
    }
}

} // namespace Network
