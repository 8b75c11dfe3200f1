// The client-server message layer over an in-process loopback transport: registration of handlers
// across start and stop, the wire forms of lists, addresses and frames, senders reaching handlers,
// and the sniffer's copies.
#include "core/network/Handlers.h"
#include "core/network/HandlersManager.h"
#include "core/network/MessageAttributes.h"
#include "core/network/MessageBuffer.h"
#include "core/network/NetworkInstallers.h"
#include "core/network/NetworkMessage.h"
#include "core/network/NetworkTypes.h"
#include "core/network/Senders.h"
#include "core/network/Sniffer.h"
#include "core/network/Transport.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace MessageLayerTest {

using Network::ConnectionId;
using Network::MessageCode;
using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

// The wire form carries no field names, so Deserialize must read Id and then Text in the order
// Serialize put them. Swapping one side alone would make the reader take string bytes for a
// number.
struct ChatMessage final : Network::Quorvel::ANetworkMessage {
    std::int32_t Id = 0;
    std::string Text;
    void Serialize(NetDataWriter& writer) const override {
        writer.Put(Id);
        writer.Put(std::string_view(Text));
    }
    void Deserialize(NetDataReader& reader) override {
        Id = reader.GetInt();
        Text = reader.GetString();
    }
};

// Takes just the first Length() bytes of the writer's storage, so the result compares equal to an
// expected list whatever lies beyond them. It is a copy, so the writer can be reset and used again
// while the result stays as it was.
std::vector<std::uint8_t> Bytes(const NetDataWriter& writer) {
    return {writer.Data().begin(), writer.Data().begin() + writer.Length()};
}

// A handler registry that records what was registered, in order.
struct RecordingHandlers final : Network::INetHandlers {
    void RegisterHandlers() override {}
    // Logs the code with a plus before storing the delegate. A second registration of the same
    // code replaces the first in the map, yet still leaves its own log entry.
    void RegisterHandler(MessageCode code, Network::MessageDelegate handler) override {
        log.push_back("+" + code.ToString());
        handlers[code] = std::move(handler);
    }
    // Logs even when the code was not registered, because erase on a missing key does nothing. An
    // unneeded unregistration therefore shows up in the log and fails the exact comparisons of the
    // tests.
    void UnregisterHandler(MessageCode code) override {
        log.push_back("-" + code.ToString());
        handlers.erase(code);
    }
    // Leaves no log entry, unlike removal by code.
    void UnregisterAllHandlers() override { handlers.clear(); }

    // Entries look like "+11" and "-1", in call order. The registration test compares whole
    // sequences, so the order of calls matters as well as their number.
    std::vector<std::string> log;
    // Keyed by the byte value of the code, so there is at most one delegate per code.
    std::map<std::uint8_t, Network::MessageDelegate> handlers;
};

// A received message: a copy of the bytes the transport took.
struct LoopbackPointer final : Network::IMessagePointer {
    LoopbackPointer(ConnectionId connection, MessageCode code, std::vector<std::uint8_t> bytes)
        : _connection(connection), _code(code), _bytes(std::move(bytes)) {}
    ConnectionId Connection() const override { return _connection; }
    MessageCode Message() const override { return _code; }

protected:
    // Builds a new reader on each call, so reading the same pointer again starts from the first
    // byte.
    void ReadInto(Network::Quorvel::ANetworkMessage& message) override {
        NetDataReader reader(_bytes);
        message.Deserialize(reader);
    }

private:
    ConnectionId _connection;
    MessageCode _code;
    std::vector<std::uint8_t> _bytes;
};

// One client and one server in the same process: what one side sends reaches the other side's
// registered handler at once, with the client's connection.
struct Loopback final : Network::INetClient, Network::INetServer {
    // The one connection this transport knows. Messages from the client arrive under it, and
    // server messages addressed to another connection are dropped.
    static constexpr ConnectionId ClientConnection{7};

    bool IsConnected() const override { return true; }
    void Connect(const std::string&, std::int32_t) override {}
    // Reliable and unreliable sends take the same path here. The result is false when the server
    // side has no handler for the code, which is the only way a send can fail.
    bool SendReliable(MessageCode code, std::span<const std::uint8_t> message, std::int32_t length) override {
        return Deliver(serverSide, ClientConnection, code, message, length);
    }
    bool SendUnreliable(MessageCode code, std::span<const std::uint8_t> message, std::int32_t length) override {
        return Deliver(serverSide, ClientConnection, code, message, length);
    }
    void Disconnect() override {}

    std::int32_t TickRate() const override { return 30; }
    void TickRate(std::int32_t) override {}
    void Subscribe(std::int32_t) override {}
    // The connection is checked before Deliver, so a message to an unknown connection reaches no
    // handler and adds no entry to buffers either.
    void SendReliable(ConnectionId connection, MessageCode code, std::span<const std::uint8_t> message,
                      std::int32_t length) override {
        if (connection == ClientConnection) Deliver(clientSide, connection, code, message, length);
    }
    void SendUnreliable(ConnectionId connection, MessageCode code, std::span<const std::uint8_t> message,
                        std::int32_t length) override {
        if (connection == ClientConnection) Deliver(clientSide, connection, code, message, length);
    }
    // There is a single client, so sending to all comes down to one delivery.
    void SendReliableForAll(MessageCode code, std::span<const std::uint8_t> message, std::int32_t length) override {
        Deliver(clientSide, ClientConnection, code, message, length);
    }
    void SendUnreliableForAll(MessageCode code, std::span<const std::uint8_t> message, std::int32_t length) override {
        Deliver(clientSide, ClientConnection, code, message, length);
    }
    void DisconnectUser(ConnectionId) override {}

    // Delivery is synchronous: the handler runs inside the sender's call, and its effects can be
    // checked as soon as Send returns. Both directions use this method and differ only in the
    // registry passed as side.
    bool Deliver(RecordingHandlers& side, ConnectionId connection, MessageCode code,
                 std::span<const std::uint8_t> message, std::int32_t length) {
        // Recorded before the lookup, so a message without a handler still counts here.
        buffers.push_back(message.data());
        auto found = side.handlers.find(code);
        if (found == side.handlers.end()) return false;
        // Copies the first length bytes, since the span may be longer than the message. The length
        // must lie between 0 and the span's size. With the copy, the pointer does not depend on
        // the sender's buffer, which the next send reuses.
        LoopbackPointer pointer(connection, code, {message.begin(), message.begin() + length});
        found->second(pointer);
        return true;
    }

    // Holds what the client registers, so server sends look here, while client sends look in
    // serverSide.
    RecordingHandlers clientSide;
    RecordingHandlers serverSide;
    // Start addresses of the spans handed over, in order of sending. They serve only to compare
    // identity and are not read through.
    std::vector<const std::uint8_t*> buffers;
};

struct ServerChat final : Network::AServerNetHandler<ChatMessage> {
    explicit ServerChat(std::uint8_t code) : AServerNetHandler(code) {}
    // Stores a copy of the message with its connection, so the tests can look at both after the
    // call has ended.
    void Receive(ConnectionId connection, const ChatMessage& message) override {
        received.emplace_back(connection, message);
    }
    std::vector<std::pair<ConnectionId, ChatMessage>> received;
};

// Same handler with the IUnregister marker added. The marker is what makes a manager drop it for
// good on Stop and unregister it on Dispose, while unmarked handlers survive both in the manager's
// list.
struct MarkedServerChat final : Network::AServerNetHandler<ChatMessage>, Network::IUnregister {
    explicit MarkedServerChat(std::uint8_t code) : AServerNetHandler(code) {}
    void Receive(ConnectionId, const ChatMessage&) override {}
};

struct ClientChat final : Network::AClientNetHandler<ChatMessage> {
    explicit ClientChat(std::uint8_t code) : AClientNetHandler(code) {}
    void Receive(const ChatMessage& message) override { received.push_back(message); }
    std::vector<ChatMessage> received;
};

struct MarkedClientChat final : Network::AClientNetHandler<ChatMessage>, Network::IUnregister {
    explicit MarkedClientChat(std::uint8_t code) : AClientNetHandler(code) {}
    void Receive(const ChatMessage&) override {}
};

// Both managers keep the same rules; each case runs on both.
template <typename TManager, typename THandler, typename TMarked>
void CheckRegistrationAcrossStartAndStop(const std::string& name) {
    // Both managers run through the same lines, so a failure needs the name to tell which one it
    // belongs to. The same name is also expected in brackets at the start of the exception texts.
    SCOPED_TRACE(name);
    RecordingHandlers net;
    Network::MessageStatistics statistics;
    // The server manager also takes the statistics and the client manager does not. With if
    // constexpr in a template the branch not taken is discarded, so it need not compile for the
    // other manager type.
    auto manager = [&] {
        if constexpr (std::is_same_v<TManager, Network::Handlers::ServerHandlersManager>)
            return std::make_unique<TManager>(net, statistics);
        else
            return std::make_unique<TManager>(net);
    }();
    // The two managers name this operation differently, Unregister and Unregistered. The lambda
    // hides that from the shared steps below.
    const auto unregisterMarked = [&] {
        if constexpr (std::is_same_v<TManager, Network::Handlers::ServerHandlersManager>)
            manager->Unregister();
        else
            manager->Unregistered();
    };
    // Unmarked handlers have the codes 1 to 3 and marked ones 11 and 12, so each log entry shows
    // which kind it concerns.
    THandler h1(1), h2(2), h3(3);
    TMarked m1(11), m2(12);

    manager->AddHandler(h1);
    manager->AddHandler(m1);
    EXPECT_TRUE(net.log.empty()) << "stopped: handlers are only collected";
    manager->Start();
    EXPECT_EQ(net.log, (std::vector<std::string>{"+1", "+11"}));
    manager->AddHandler(h2);
    EXPECT_EQ(net.log.back(), "+2") << "started: registered at once";

    // Cleared so that the emptiness check after the refused start sees only what that start did.
    // It must not register the handlers a second time before it throws.
    net.log.clear();
    // A try block instead of EXPECT_THROW, because the text of the exception is checked too.
    try {
        manager->Start();
        ADD_FAILURE() << "a second start is refused";
    } catch (const Platform::Exception& e) {
        EXPECT_EQ(e.Message(), "[" + name + "] Already has been initialized.");
    }
    EXPECT_TRUE(net.log.empty());

    manager->Stop();
    // Marked handlers go first and the rest follow in the order they were added. Code 11 therefore
    // leads, although it was registered after 1.
    EXPECT_EQ(net.log, (std::vector<std::string>{"-11", "-1", "-2"}));
    net.log.clear();
    try {
        manager->Stop();
        ADD_FAILURE() << "a second stop is refused";
    } catch (const Platform::Exception& e) {
        EXPECT_EQ(e.Message(), "[" + name + "] Not initialized.");
    }
    // Added while stopped, so it is only collected and leaves no log entry until the next Start.
    manager->AddHandler(h3);
    manager->Dispose();
    EXPECT_TRUE(net.log.empty()) << "stopped: nothing registered, dispose does nothing";

    // Handlers 1 and 2 are registered again without being added again, and 3 joins them at the
    // end.
    manager->Start();
    EXPECT_EQ(net.log, (std::vector<std::string>{"+1", "+2", "+3"})) << "the marked handler went with the stop";
    manager->AddHandler(m2);
    // Removes the "+12" that adding to a started manager has just logged, leaving the log to show
    // Dispose alone.
    net.log.clear();
    manager->Dispose();
    EXPECT_EQ(net.log, (std::vector<std::string>{"-12"})) << "dispose drops only the marked handlers";
    // Dispose has already dropped the only marked handler, so this finds nothing to unregister and
    // the log keeps its single entry.
    unregisterMarked();
    EXPECT_EQ(net.log.size(), 1u);
    manager->Stop(); // still started after dispose
    EXPECT_EQ(net.log.back(), "-3");
}

TEST(HandlersManager, RegistersAcrossStartStopStartAndDispose) {
    CheckRegistrationAcrossStartAndStop<Network::Handlers::ServerHandlersManager, ServerChat, MarkedServerChat>(
        "ServerHandlersManager");
    CheckRegistrationAcrossStartAndStop<Network::Handlers::ClientHandlersManager, ClientChat, MarkedClientChat>(
        "ClientHandlersManager");
}

// A negative connection keeps its sign after the underscore, and the hash of a code is its plain
// number.
TEST(MessageValues, TextForms) {
    EXPECT_EQ(MessageCode(255).ToString(), "255");
    EXPECT_EQ(MessageCode(0).ToString(), "0");
    EXPECT_EQ(ConnectionId(-1).ToString(), "Connection_-1");
    EXPECT_EQ(ConnectionId(42).ToString(), "Connection_42");
    EXPECT_EQ(std::hash<MessageCode>{}(MessageCode(200)), 200u);
}

TEST(NetList, CountThenElementsAndReadsAppend) {
    using List = Network::Extensions::NetList<ChatMessage>;
    NetDataWriter writer;
    // An empty list is not an empty message: it still writes its count, as two zero bytes.
    List().Serialize(writer);
    EXPECT_EQ(Bytes(writer), (std::vector<std::uint8_t>{0x00, 0x00}));

    // The count is a signed 16-bit number with the low byte first, so FB FF is 0xFFFB, which is
    // -5. A count of zero or less reads no elements.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } nothing[] = {{"count 0", {0x00, 0x00}}, {"count -5", {0xFB, 0xFF}}};
    for (const auto& c : nothing) {
        SCOPED_TRACE(c.name);
        List list;
        // An element held beforehand shows that reading does not clear the list: Count() stays 1
        // when nothing is read.
        list.Add(ChatMessage{});
        NetDataReader reader(c.bytes);
        list.Deserialize(reader);
        EXPECT_EQ(list.Count(), 1u);
        // The two count bytes were consumed even though no element followed.
        EXPECT_TRUE(reader.EndOfData());
    }

    List sent;
    ChatMessage hello;
    hello.Id = 3;
    hello.Text = "hi";
    sent.Add(hello);
    // Without the reset, the two zero bytes of the empty list would stand in front and be read as
    // a count of 0.
    writer.Reset();
    sent.Serialize(writer);
    const auto bytes = Bytes(writer);
    List received;
    received.Add(ChatMessage{});
    NetDataReader reader(bytes);
    received.Deserialize(reader);
    ASSERT_EQ(received.Count(), 2u) << "read elements follow those held";
    EXPECT_EQ(received.Items()[1].Id, 3);
    EXPECT_EQ(received.Items()[1].Text, "hi");
}

TEST(NetList, MoreThanTheCountHoldsIsRefusedBeforeWriting) {
    Network::Extensions::NetList<Network::RemoteServer> list;
    // 32767 is 0x7FFF, the largest count a signed 16-bit field can hold, so the message opens with
    // FF 7F. One element more would not fit.
    list.Items().resize(32767);
    NetDataWriter writer;
    list.Serialize(writer);
    // Stops the test before the two byte accesses below if the count was not written.
    ASSERT_GE(writer.Length(), 2);
    EXPECT_EQ(writer.Data()[0], 0xFF);
    EXPECT_EQ(writer.Data()[1], 0x7F);
    list.Items().resize(32768);
    writer.Reset();
    EXPECT_THROW(list.Serialize(writer), Platform::Exception);
    // Still zero after the throw: the size is checked before the count is put, so no half-written
    // message is left in the writer.
    EXPECT_EQ(writer.Length(), 0);
}

TEST(RemoteServer, ANullAddressWritesCountZeroAndReadsBackEmpty) {
    NetDataWriter writer;
    // An empty address adds no characters, so the whole message is the 2 for the zone and zeros
    // after it.
    Network::RemoteServer(Network::Enums::ZoneType::Russia, std::string()).Serialize(writer);
    EXPECT_EQ(Bytes(writer), (std::vector<std::uint8_t>{2, 0, 0, 0, 0}));
    const auto bytes = Bytes(writer);
    NetDataReader reader(bytes);
    // Starts with another zone and a non-empty address, so the checks below pass only if reading
    // replaces both.
    Network::RemoteServer read(Network::Enums::ZoneType::Euro, "old");
    read.Deserialize(reader);
    EXPECT_EQ(read.Zone, Network::Enums::ZoneType::Russia);
    EXPECT_EQ(read.Address, "");
}

TEST(MessageLayerExtensions, AnUnnamedByteStaysAndFakePointersReadDefaults) {
    const std::vector<std::uint8_t> bytes{7};
    NetDataReader reader(bytes);
    // The byte comes through as 7 and is neither rejected nor swapped for a default, so code that
    // switches on such a value has to expect numbers outside the named ones.
    EXPECT_EQ(static_cast<int>(Network::Quorvel::GetEnumFromByte<Network::Enums::ZoneType>(reader)), 7);

    NetDataWriter writer;
    Network::Quorvel::PutBits(writer, true, true, false, true);
    EXPECT_EQ(writer.Length(), 0);

    // Carries a connection and a code but no bytes. The handler's message therefore keeps the
    // values its constructor gave it, Id 0 and an empty Text.
    Network::Quorvel::FakeMessagePointer fake(ConnectionId(4), MessageCode(9));
    ServerChat handler(9);
    // ServerChat declares its own Receive, which hides the inherited one taking a pointer. Calling
    // through the interface reaches that overload.
    Network::IServerNetHandler& asHandler = handler;
    asHandler.Receive(fake);
    asHandler.Receive(fake);
    ASSERT_EQ(handler.received.size(), 2u);
    EXPECT_EQ(handler.received[0].first, ConnectionId(4));
    EXPECT_EQ(handler.received[1].second.Id, 0);
    EXPECT_EQ(handler.received[1].second.Text, "");
}

TEST(MessageBuffer, FramesUpTo1278BytesAndRefusesMore) {
    Network::Quorvel::MessageBuffer buffer;
    // The largest payload that fits: 1278 bytes after a two-byte header fill the 1280 bytes of a
    // frame. The payload starts at index 2, so its last byte is at 1279.
    std::vector<std::uint8_t> message(1278, 0xAB);
    const auto frame = buffer.Write(MessageCode(200), message);
    EXPECT_EQ(buffer.Length(), 1280);
    ASSERT_EQ(frame.size(), 1280u);
    EXPECT_EQ(frame[0], 200);
    EXPECT_EQ(frame[1], 0);
    EXPECT_EQ(frame[1279], 0xAB);
    // The same array is filled again, so the earlier frame no longer shows its own message. A
    // frame has to be used or copied before the next Write. The length here is 2 + 1 = 3.
    const auto again = buffer.Write(MessageCode(1), std::vector<std::uint8_t>{5});
    EXPECT_EQ(again.data(), frame.data()) << "one array for every frame";
    EXPECT_EQ(buffer.Length(), 3);

    // Now 1279 bytes, which with the header make 1281, one over the limit.
    message.push_back(0xCD);
    EXPECT_THROW(static_cast<void>(buffer.Write(MessageCode(2), message)), Platform::Exception);
    // A refused message leaves the previous frame whole: its length is still 3 and its first byte
    // still the code 1.
    EXPECT_EQ(buffer.Length(), 3);
    EXPECT_EQ(again[0], 1);
}

// The transport and statistics are declared before the managers because members are built in
// declaration order, and both managers are constructed from them.
struct OverLoopback : ::testing::Test {
    Loopback transport;
    Network::MessageStatistics statistics;
    Network::Handlers::ServerHandlersManager server{transport.serverSide, statistics};
    Network::Handlers::ClientHandlersManager client{transport.clientSide};
};

TEST_F(OverLoopback, ASentMessageReachesItsHandlerWithItsConnection) {
    ServerChat serverChat(40);
    ClientChat clientChat(41);
    server.AddHandler(serverChat);
    client.AddHandler(clientChat);
    server.Start();
    client.Start();

    Network::MessageClientSenderReliable<ChatMessage> toServer(Network::MessageCodeContainer(std::uint8_t{40}),
                                                               transport);
    Network::MessageClientSenderUnreliable<ChatMessage> toServerFast(Network::MessageCodeContainer(MessageCode(40)),
                                                                     transport);
    ChatMessage long_;
    long_.Id = 1;
    // The long message goes first on purpose. If the writer kept its position or a stale length,
    // the short one after it would not come back as Id 2 and "ok".
    long_.Text = std::string(200, 'x');
    ChatMessage short_;
    short_.Id = 2;
    short_.Text = "ok";
    toServer.Send(long_);
    toServerFast.Send(short_);
    ASSERT_EQ(serverChat.received.size(), 2u);
    EXPECT_EQ(serverChat.received[0].first, Loopback::ClientConnection);
    EXPECT_EQ(serverChat.received[0].second.Text, long_.Text);
    EXPECT_EQ(serverChat.received[1].second.Id, 2);
    EXPECT_EQ(serverChat.received[1].second.Text, "ok") << "the writer was rewound for the second send";
    // The senders differ in type and delivery yet share storage, so a transport that keeps a
    // message past the call has to copy it, as LoopbackPointer does.
    EXPECT_EQ(transport.buffers[0], transport.buffers[1]) << "both senders hand over the one writer's buffer";

    Network::MessageServerSenderReliable<ChatMessage> toOne(Network::MessageCodeContainer(std::uint8_t{41}), transport);
    Network::MessageServerSenderUnreliableAll<ChatMessage> toAll(Network::MessageCodeContainer(std::uint8_t{41}),
                                                                 transport);
    toOne.Send(Loopback::ClientConnection, short_);
    // Nobody has connection 99, so this send vanishes and the client ends up with two messages,
    // not three.
    toOne.Send(ConnectionId(99), long_);
    toAll.SendAll(long_);
    ASSERT_EQ(clientChat.received.size(), 2u);
    EXPECT_EQ(clientChat.received[0].Text, "ok");
    EXPECT_EQ(clientChat.received[1].Text, long_.Text);

    server.Stop();
    // Stopping took code 40 out of the server's registry, so Deliver finds no handler and the
    // count stays at 2.
    toServer.Send(short_);
    EXPECT_EQ(serverChat.received.size(), 2u) << "a stopped manager's handlers hear nothing";
}

// A second message type next to ChatMessage, so that a sender resolved by message type can be seen
// to use its own code.
struct PingMessage final : Network::Quorvel::ANetworkMessage {
    std::uint8_t Value = 0;
    void Serialize(NetDataWriter& writer) const override { writer.Put(Value); }
    void Deserialize(NetDataReader& reader) override { Value = reader.GetByte(); }
};

// The code is fixed in a constructor without arguments, so the container can create the handler
// without being told a code. It has to equal the code given to the sender binding.
struct BoundServerChat final : Network::AServerNetHandler<ChatMessage> {
    BoundServerChat() : AServerNetHandler(std::uint8_t{40}) {}
    void Receive(ConnectionId connection, const ChatMessage& message) override {
        received.emplace_back(connection, message.Text);
    }
    std::vector<std::pair<ConnectionId, std::string>> received;
};

struct BoundServerPing final : Network::AServerNetHandler<PingMessage> {
    BoundServerPing() : AServerNetHandler(std::uint8_t{50}) {}
    void Receive(ConnectionId, const PingMessage& message) override { received.push_back(message.Value); }
    std::vector<std::uint8_t> received;
};

TEST_F(OverLoopback, TheContainerMakesHandlersAtOnceAndGivesEachSenderItsOwnCode) {
    Platform::Di::Container container("Network");
    // One object serves under both interfaces, so the client senders and the server side meet in
    // the same transport.
    container.BindInstance(transport).As<Network::INetClient>().As<Network::INetServer>();
    container.BindInstance(server);
    using namespace Network::Extensions;
    HandlerInstallerExtension::BindServerHandler<BoundServerChat>(container);
    HandlerInstallerExtension::BindServerHandler<BoundServerPing>(container);
    // The codes repeat those in the handler constructors, 40 for chat and 50 for ping. With a
    // different code the message would find no handler in the registry.
    SenderInstallerExtension::BindClientReliableFor<ChatMessage>(container, 40);
    SenderInstallerExtension::BindClientUnreliableFor<PingMessage>(container, 50);
    container.Build();
    server.Start();

    ChatMessage chat;
    chat.Text = "over the container";
    PingMessage ping;
    ping.Value = 77;
    // Sent before the handler is resolved below and without an AddHandler call in this test. It
    // arrives only because the container has already created the handlers and added them to the
    // manager.
    container.Resolve<Network::IClientNetSender<ChatMessage>>().Send(chat);
    container.Resolve<Network::IClientNetSender<PingMessage>>().Send(ping);

    auto& chats = container.Resolve<BoundServerChat>();
    ASSERT_EQ(chats.received.size(), 1u);
    EXPECT_EQ(chats.received[0].first, Loopback::ClientConnection);
    EXPECT_EQ(chats.received[0].second, "over the container");
    const auto handlers = container.ResolveAll<Network::IServerNetHandler>();
    ASSERT_EQ(handlers.size(), 2u) << "each handler is bound under its interface too";
    // ResolveAll returns the handlers in the order they were bound.
    EXPECT_EQ(handlers[0]->Message(), MessageCode(40));
    EXPECT_EQ(handlers[1]->Message(), MessageCode(50));
    EXPECT_EQ(container.Resolve<BoundServerPing>().received, (std::vector<std::uint8_t>{77}));
    // Stops while the handlers still exist: the container is local to the test and goes before the
    // fixture's manager does.
    server.Stop();
}

TEST(MessageAttributes, MatchOnlyTheirServerTypeAndAClientMessageFromTheServerIsLogged) {
    using CodeGenerators::Enums::ServerType;
    const Network::ServerNetworkMessageAttribute server(ServerType::Instance, 12, Network::Delivery::Unrealiable,
                                                        Network::Recipient::Both);
    // Not passed to the constructor, so this is its default.
    EXPECT_FALSE(server.WhenReady);
    // A match needs both the type and the value. The plain 1 is held as an int, so it fails
    // whatever number the enumerator has, and an empty any fails without throwing.
    const struct {
        const char* name;
        std::any object;
        bool match;
    } cases[] = {
        {"the same server type", ServerType::Instance, true},
        {"another server type", ServerType::Game, false},
        {"nothing", std::any(), false},
        {"its number", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(server.Match(c.object), c.match);
    }

    // Must exist before the attribute is constructed, or the line logged for it would not be
    // captured.
    Platform::LogCapture capture;
    const Network::ClientNetworkMessageAttribute fromServer(ServerType::Game, 3, Network::Sender::Server,
                                                            Network::Delivery::Reliable);
    EXPECT_EQ(fromServer.Sender, Network::Sender::Server) << "the values are kept";
    EXPECT_TRUE(fromServer.Match(ServerType::Game));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("Client or Battle expected"), std::string::npos);
    // Battle is an accepted sender, so the count stays at the one line logged for Server.
    const Network::ClientNetworkMessageAttribute fromBattle(ServerType::Game, 3, Network::Sender::Battle,
                                                            Network::Delivery::Reliable);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(SnifferHook, KeepsACopyOfTheBytesAndAFullTime) {
    Platform::Engine::EngineTime time;
    // The time is set by hand, so the timestamps can be compared exactly.
    time.SetUtcMilliseconds(1700000000123);
    Zelk::Sniffer::Models::SnifferHook sniffer(time);
    std::vector<std::uint8_t> buffer{1, 2, 3, 4, 5};
    sniffer.SendPacket(7, MessageCode(3), buffer, 3, Zelk::Sniffer::Enums::EReliability::Unreliable);
    // Changes the buffer after the send. The stored packet must still begin with 1, while the
    // packet received next begins with 9.
    buffer[0] = 9;
    time.SetUtcMilliseconds(1700000000124);
    sniffer.ReceivePacket(8, MessageCode(4), buffer, 5, Zelk::Sniffer::Enums::EReliability::Reliable);

    ASSERT_EQ(sniffer.OutgoingPackets().size(), 1u);
    const auto& out = sniffer.OutgoingPackets()[0];
    EXPECT_EQ(out.Destination, 7);
    EXPECT_EQ(out.Code, MessageCode(3));
    EXPECT_EQ(out.Data, (std::vector<std::uint8_t>{1, 2, 3})) << "the copy outlives the sender's buffer";
    EXPECT_EQ(out.Length, 3);
    // Milliseconds are shifted by a fixed offset and multiplied by ten: 13344473600123 becomes
    // 133444736001230. A double holds integers of this size exactly, so comparing for equality
    // works.
    EXPECT_EQ(out.Timestamp, (1700000000123.0 + 11644473600000.0) * 10.0);
    ASSERT_EQ(sniffer.IncomingPackets().size(), 1u);
    EXPECT_EQ(sniffer.IncomingPackets()[0].Timestamp - out.Timestamp, 10.0) << "a millisecond apart";
    EXPECT_EQ(sniffer.IncomingPackets()[0].Data[0], 9);

    // A length of 6 exceeds the five bytes of the buffer. The packet is refused as a whole, and
    // the list keeps its single entry.
    EXPECT_THROW(sniffer.SendPacket(1, MessageCode(1), buffer, 6, Zelk::Sniffer::Enums::EReliability::Reliable),
                 Platform::Exception);
    EXPECT_EQ(sniffer.OutgoingPackets().size(), 1u);
}

} // namespace MessageLayerTest
