/*
 * Saves the list of pending notifications to one binary file and reads it back. Serialize builds
 * the whole file in memory and hands it over in one write; Deserialize goes through
 * NotificationFileReader, which throws when data runs out or is out of range. Both walk the fields
 * in the same order, ending each record with the platform's own fields, so a change on one side
 * needs the same on the other and a higher version. KeepDamaged sets the file aside and puts an
 * empty list in its place.
 */
#include "services/notifications/local/BinaryNotificationSerializer.h"

#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "services/logging/D.h"
#include "services/notifications/local/AndroidNotificationsPlatform.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Zelk::LocalNotification {

namespace {

namespace Files = Platform::Engine::Files;

// The latest moment a local time can name: 9999-12-31 23:59:59.9999999.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

// has id, four strings, type, two strings, has badge and the two times, at their shortest.
constexpr std::size_t MinimumRecordSize = 1 + 4 + 4 + 2 + 1 + 16;

// Every notification the senders make carries both times. One sent straight through the manager
// may lack its original time: it is written as the delivery time, which the background pass keeps,
// rather than as the first moment, which would drop the notification after a restart.
void WriteTimes(NotificationFileWriter& writer, const ILocalNotification& n) {
    const auto delivery = n.DeliveryTime();
    const auto original = n.OriginalDeliveryTime() ? n.OriginalDeliveryTime() : delivery;
    // The times have no flag of their own: an absent one is written as tick 0 and reads back as a
    // present time.
    writer.Int64(delivery ? delivery->Ticks() : 0);
    writer.Int64(original ? original->Ticks() : 0);
}

} // namespace

void NotificationFileWriter::Int32(std::int32_t value) {
    // The lowest byte goes first on every machine: 258 is written as 02 01 00 00. Unsigned bits
    // keep the shifts plain for negative numbers.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
}

void NotificationFileWriter::Int64(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
}

void NotificationFileWriter::String(std::string_view value) {
    // Counted in bytes, not in characters, which is also how the reader takes it.
    auto length = static_cast<std::uint32_t>(value.size());
    // Each byte carries seven bits of the length, lowest first, and its top bit says that more
    // follow: 300 becomes AC 02.
    while (length >= 0x80u) {
        Byte(static_cast<std::uint8_t>(length | 0x80u));
        length >>= 7;
    }
    // The last byte is below 0x80, which ends the length; an empty string is the single byte 0.
    Byte(static_cast<std::uint8_t>(length));
    _bytes.append(value);
}

// Ends in a throw on every call, and the checks in this class rely on that by not returning after
// it. The position named is where reading stood, which for a time out of range is just behind its
// eight bytes.
void NotificationFileReader::Fail(const std::string& what) const {
    throw Platform::DataException("[Notifications] " + _file + " at byte " + std::to_string(_position) + ": " + what);
}

void NotificationFileReader::Need(std::size_t count, const char* what) const {
    // Compared with what is left, not by adding to the position, so a huge count can't overflow
    // the test.
    if (count > Remaining()) Fail(std::string("end of data inside ") + what);
}

std::uint8_t NotificationFileReader::Byte() {
    Need(1, "a byte");
    return static_cast<std::uint8_t>(_bytes[_position++]);
}

std::int32_t NotificationFileReader::Int32() {
    Need(4, "a 32-bit number");
    std::uint32_t bits = 0;
    // The inner cast to std::uint8_t matters where char is signed: a byte of 0xFF would otherwise
    // widen to all ones and spoil the higher bits.
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(_bytes[_position++])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::int64_t NotificationFileReader::Int64() {
    Need(8, "a 64-bit number");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(_bytes[_position++])) << (8 * i);
    return static_cast<std::int64_t>(bits);
}

std::string NotificationFileReader::String() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        // The shifts run 0, 7, 14, 21, 28, so five bytes are enough for 32 bits and a sixth is
        // refused. This also ends the loop on data whose top bits are all set.
        if (shift > 28) Fail("a string length longer than five bytes");
        const std::uint8_t part = Byte();
        // The fifth byte starts at bit 28, so just its low four bits fit; 0x70 picks out the three
        // data bits that don't.
        if (shift == 28 && (part & 0x70u) != 0) Fail("a string length beyond 32 bits");
        length |= static_cast<std::uint32_t>(part & 0x7Fu) << shift;
        if ((part & 0x80u) == 0) break;
    }
    // The length counts as a signed 32-bit number, which caps it at 2147483647.
    if (length > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) Fail("a negative string length");
    // Tested before the copy, as substr would quietly return a shorter string when the data ends
    // early.
    Need(length, "a string");
    std::string value(_bytes.substr(_position, length));
    _position += length;
    return value;
}

LocalDateTime NotificationFileReader::Time() {
    const std::int64_t ticks = Int64();
    // 0 is allowed, being what an absent time is written as.
    if (ticks < 0 || ticks > MaxTicks) Fail("a time out of range (" + std::to_string(ticks) + " ticks)");
    return LocalDateTime(ticks);
}

void ABinaryNotificationSerializer::Serialize(const std::vector<PendingNotificationHandle>& notifications) {
    NotificationFileWriter writer;
    // The version is the first byte, so a reader can turn an old file away before it interprets
    // anything else.
    writer.Byte(Version());
    writer.Int32(static_cast<std::int32_t>(notifications.size()));
    for (const PendingNotificationHandle& entry : notifications) {
        // The list must hold no null entries. Only the notification is saved, not the entry's
        // Reschedule flag.
        const ILocalNotification& n = entry->Notification();
        const auto id = n.Id();
        // An optional number is a flag byte, followed by the number only when there is one. The
        // absent case is the one byte that MinimumRecordSize counts.
        writer.Bool(id.has_value());
        if (id) writer.Int32(*id);
        writer.String(n.Title());
        writer.String(n.Body());
        writer.String(n.Subtitle());
        writer.String(n.Group());
        writer.Int32(n.Type());
        writer.String(n.SmallIcon());
        writer.String(n.LargeIcon());
        const auto badge = n.BadgeNumber();
        writer.Bool(badge.has_value());
        if (badge) writer.Int32(*badge);
        WriteTimes(writer, n);
        PlatformSpecificsSerialize(writer, n);
    }
    // Written whole or not at all: a kill while writing keeps the file before.
    if (!ClearName()) throw Platform::Exception("[Notifications] " + _filename.string() + " could not be written");
    const auto written = Files::WriteAtomically(_filename, writer.Bytes());
    if (!written)
        throw Platform::Exception("[Notifications] " + _filename.string() +
                                  " could not be written: " + written.Error());
}

std::optional<std::vector<std::shared_ptr<ILocalNotification>>>
ABinaryNotificationSerializer::Deserialize(ILocalNotificationsPlatform& platform) {
    // nullopt means there was nothing to read: no file, or a name that couldn't be cleared. An
    // empty list means a file was there but was outdated or listed nothing.
    if (!ClearName() || !Files::Exists(_filename)) return std::nullopt;
    auto bytes = Files::ReadWhole(_filename);
    if (!bytes)
        throw Platform::Exception("[Notifications] " + _filename.string() + " could not be read: " + bytes.Error());

    NotificationFileReader reader(*bytes, _filename.filename().string());
    std::vector<std::shared_ptr<ILocalNotification>> notifications;
    // An outdated file can't be trusted: nor can what the platform still holds from it.
    if (reader.AtEnd() || reader.Byte() < Version()) {
        // An empty file comes here too; AtEnd() is asked first so that Byte() doesn't throw on it.
        platform.CancelAllScheduledNotifications();
        platform.DismissAllDisplayedNotifications();
        return notifications;
    }
    const std::int32_t count = reader.Int32();
    if (count < 0) reader.Fail("a negative count (" + std::to_string(count) + ")");
    // A record takes at least 28 bytes before the platform's own part. With 100 bytes left a count
    // of 4 is refused at once, before any notification is created, and dividing instead of
    // multiplying rules out an overflow.
    const std::size_t least = MinimumRecordSize + PlatformSpecificsMinimumSize();
    if (static_cast<std::size_t>(count) > reader.Remaining() / least)
        reader.Fail("a count of " + std::to_string(count) + " records in " + std::to_string(reader.Remaining()) +
                    " bytes");
    for (std::int32_t i = 0; i < count; ++i) {
        std::shared_ptr<ILocalNotification> n = platform.CreateNotification();
        if (!n) throw Platform::Exception("[Notifications] The platform created no notification");
        // Every read moves the reader on, so these statements must keep the order in which
        // Serialize writes. Without a saved id the new notification's own stays.
        if (reader.Bool()) n->Id(reader.Int32());
        n->Title(reader.String());
        n->Body(reader.String());
        n->Subtitle(reader.String());
        n->Group(reader.String());
        n->Type(reader.Int32());
        n->SmallIcon(reader.String());
        n->LargeIcon(reader.String());
        // Without a saved badge the new notification keeps its starting value, which is 0 for the
        // Android one.
        if (reader.Bool()) n->BadgeNumber(reader.Int32());
        // Time() returns a value or throws, so the Android setter never meets the absent time it
        // refuses.
        n->DeliveryTime(reader.Time());
        n->OriginalDeliveryTime(reader.Time());
        PlatformSpecificsDeserialize(reader, *n);
        // If a later record fails, the exception takes the whole list with it: the caller gets
        // every notification or none.
        notifications.push_back(std::move(n));
    }
    return notifications;
}

void ABinaryNotificationSerializer::KeepDamaged() {
    // Moved under a name of its own, never over an earlier one, and an empty file takes its place so
    // the next start reads clean instead of failing on the same bytes again.
    std::filesystem::path stem = _filename;
    stem += DamagedSuffix;
    const auto moved = Files::MoveAside(_filename, stem);
    if (!moved) {
        D::Error("[Notifications] The damaged " + _filename.string() + " can't be set aside: " + moved.Error());
        // Nothing is written after a failed move, so the damaged bytes stay where they are and
        // aren't overwritten.
        return;
    }
    D::Warning("[Notifications] The damaged " + _filename.string() + " is kept as " + moved->string());
    NotificationFileWriter empty;
    empty.Byte(Version());
    empty.Int32(0);
    // Only logged, since the damaged file is already out of the way and a missing file simply
    // reads as nullopt.
    if (const auto written = Files::WriteAtomically(_filename, empty.Bytes()); !written)
        D::Error("[Notifications] " + _filename.string() + " could not be written: " + written.Error());
}

// A link is never followed, and a folder, FIFO or device at the file's name can't stop a start or a
// write: whatever is not a file goes aside as the other data files' names do.
bool ABinaryNotificationSerializer::ClearName() const {
    std::filesystem::path stem = _filename;
    stem += UnsafeSuffix;
    // Has three outcomes: an error, a success with the new path when something was moved, and a
    // success without one when nothing had to be.
    const auto moved = Files::SetAsideIfNotFile(_filename, stem);
    if (!moved) {
        D::Error("[Notifications] " + _filename.string() + " can't be used: " + moved.Error());
        // Serialize turns this into an exception, while Deserialize answers as if there were no
        // file.
        return false;
    }
    if (*moved)
        D::Warning("[Notifications] " + _filename.string() + " was not a file; it is moved to " + (*moved)->string());
    return true;
}

AndroidBinaryNotificationSerializer::AndroidBinaryNotificationSerializer(
    const Platform::Engine::IApplication& application)
    : ABinaryNotificationSerializer(application.PersistentDataPath() / DefaultFilename) {}

void AndroidBinaryNotificationSerializer::PlatformSpecificsSerialize(NotificationFileWriter& writer,
                                                                     const ILocalNotification& notification) {
    // Null for another implementation, such as the dummy, which then writes two false flags and so
    // still makes a complete record.
    const auto* android = dynamic_cast<const Android::AndroidLocalNotification*>(&notification);
    const std::string intentData = android ? android->InternalNotification().intentData : std::string();
    // Empty intent data is written as absent; the file doesn't tell the two apart.
    writer.Bool(!intentData.empty());
    if (!intentData.empty()) writer.String(intentData);
    const std::optional<double> repeat = android ? android->InternalNotification().repeatIntervalSeconds : std::nullopt;
    writer.Bool(repeat.has_value());
    // The interval is saved as whole ticks, rounded to the nearest: at 10,000,000 ticks a second,
    // 1.5 seconds becomes 15000000.
    if (repeat)
        writer.Int64(
            static_cast<std::int64_t>(std::llround(*repeat * static_cast<double>(LocalDateTime::TicksPerSecond))));
}

void AndroidBinaryNotificationSerializer::PlatformSpecificsDeserialize(NotificationFileReader& reader,
                                                                       ILocalNotification& notification) {
    auto* android = dynamic_cast<Android::AndroidLocalNotification*>(&notification);
    std::optional<std::string> intentData;
    // Both fields are read before the type test below, whoever can use them, or the next record
    // would start in the wrong place.
    if (reader.Bool()) intentData = reader.String();
    std::optional<double> repeat;
    if (reader.Bool())
        repeat = static_cast<double>(reader.Int64()) / static_cast<double>(LocalDateTime::TicksPerSecond);
    if (!android) return; // another platform's notification has no record to carry them
    if (intentData) android->InternalNotification().intentData = *intentData;
    // Set only when the file had one, so the record's own default stays otherwise.
    if (repeat) android->InternalNotification().repeatIntervalSeconds = repeat;
}

// Takes the Android serializer's file name in the same data folder, so both classes work on one
// and the same file.
BuiltinBinaryNotificationSerializer::BuiltinBinaryNotificationSerializer(
    const Platform::Engine::IApplication& application)
    : ABinaryNotificationSerializer(application.PersistentDataPath() /
                                    AndroidBinaryNotificationSerializer::DefaultFilename) {}

} // namespace Zelk::LocalNotification
