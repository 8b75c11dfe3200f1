#pragma once

#include "platform/di/Injection.h"
#include "services/notifications/local/LocalNotificationsPlatform.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::Engine {
class IApplication;
}

namespace Zelk::LocalNotification {

// Bytes of the pending-notifications file, little-endian, strings with 7-bit length prefixes.
class NotificationFileWriter {
public:
    void Byte(std::uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void Bool(bool value) { Byte(value ? 1 : 0); }
    void Int32(std::int32_t value);
    void Int64(std::int64_t value);
    void String(std::string_view value);
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

// Reads what NotificationFileWriter wrote; every count and length is checked against what remains,
// and running out or a bad value is a DataException naming the file and the offset.
class NotificationFileReader {
public:
    NotificationFileReader(std::string_view bytes, std::string file) : _bytes(bytes), _file(std::move(file)) {}

    bool AtEnd() const { return _position == _bytes.size(); }
    std::size_t Remaining() const { return _bytes.size() - _position; }
    std::uint8_t Byte();
    bool Bool() { return Byte() != 0; }
    std::int32_t Int32();
    std::int64_t Int64();
    std::string String();
    LocalDateTime Time();
    [[noreturn]] void Fail(const std::string& what) const;

private:
    void Need(std::size_t count, const char* what) const;

    std::string_view _bytes;
    std::string _file;
    std::size_t _position = 0;
};

// The pending-notifications file: a version byte, a count and the records, each followed by the
// platform's own part.
class ABinaryNotificationSerializer : public IPendingNotificationsSerializer {
public:
    // Where a damaged file is kept ("notifications.bin.damaged", then numbered), and where something
    // that is not a file at its name is moved ("notifications.bin.unsafe").
    static constexpr std::string_view DamagedSuffix = ".damaged";
    static constexpr std::string_view UnsafeSuffix = ".unsafe";

    explicit ABinaryNotificationSerializer(std::filesystem::path filename) : _filename(std::move(filename)) {}

    void Serialize(const std::vector<PendingNotificationHandle>& notifications) override;
    std::optional<std::vector<std::shared_ptr<ILocalNotification>>>
    Deserialize(ILocalNotificationsPlatform& platform) override;
    void KeepDamaged() override;

    virtual std::uint8_t Version() const = 0;
    const std::filesystem::path& Filename() const { return _filename; }

protected:
    virtual void PlatformSpecificsSerialize(NotificationFileWriter& writer, const ILocalNotification& notification) = 0;
    virtual void PlatformSpecificsDeserialize(NotificationFileReader& reader, ILocalNotification& notification) = 0;
    // The fewest bytes the platform part takes, so a count can be checked against what remains.
    virtual std::size_t PlatformSpecificsMinimumSize() const = 0;

private:
    // Moves what is not a file out of the way; false when the name can't even be looked at.
    bool ClearName() const;

    std::filesystem::path _filename;
};

// The file as the Android platform writes it: intent data and repeat interval after each record.
class AndroidBinaryNotificationSerializer final : public ABinaryNotificationSerializer {
public:
    using Injection = Platform::Di::Interfaces<IPendingNotificationsSerializer>;
    static constexpr std::string_view DefaultFilename = "notifications.bin";

    // In the data folder.
    explicit AndroidBinaryNotificationSerializer(const Platform::Engine::IApplication& application);
    AndroidBinaryNotificationSerializer(Platform::Di::ByHand, std::filesystem::path filename)
        : ABinaryNotificationSerializer(std::move(filename)) {}

    std::uint8_t Version() const override { return 4; }

protected:
    void PlatformSpecificsSerialize(NotificationFileWriter& writer, const ILocalNotification& notification) override;
    void PlatformSpecificsDeserialize(NotificationFileReader& reader, ILocalNotification& notification) override;
    std::size_t PlatformSpecificsMinimumSize() const override { return 2; }
};

// The same file without a platform part.
class BuiltinBinaryNotificationSerializer final : public ABinaryNotificationSerializer {
public:
    using Injection = Platform::Di::Interfaces<IPendingNotificationsSerializer>;

    explicit BuiltinBinaryNotificationSerializer(const Platform::Engine::IApplication& application);
    BuiltinBinaryNotificationSerializer(Platform::Di::ByHand, std::filesystem::path filename)
        : ABinaryNotificationSerializer(std::move(filename)) {}

    std::uint8_t Version() const override { return 4; }

protected:
    void PlatformSpecificsSerialize(NotificationFileWriter&, const ILocalNotification&) override {}
    void PlatformSpecificsDeserialize(NotificationFileReader&, ILocalNotification&) override {}
    std::size_t PlatformSpecificsMinimumSize() const override { return 0; }
};

} // namespace Zelk::LocalNotification
