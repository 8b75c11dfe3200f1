/*
 * Writes and reads four small records: two for dropbox rewards, one for a chest and one for quest
 * bots. Each Deserialize reads and checks everything into locals first and assigns its members
 * last, so a failed read leaves the record as it was. LootboxSave also converts to and from a
 * StructureEntity: its constructor takes the state from a chest and Restore puts it back.
 */
#include "persistence/saves/records/FeatureSubSaves.h"

#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/RecordBytes.h"
#include "services/logging/D.h"

namespace Saves {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

// The indices are filtered into a byte list before the count is written, because the count has to
// match the bytes that follow. From 3, 256 and 7 the record stores a count of 2 and the bytes 3
// and 7.
void GuaranteedDropboxRewardsSave::Serialize(NetDataWriter& writer) const {
    writer.Put(static_cast<std::uint8_t>(Version));
    writer.Put(std::string_view{DropboxId.Value()});
    // An index one byte cannot hold would come back as another index: it is left out.
    std::vector<std::uint8_t> stored;
    stored.reserve(Indices.size());
    for (const std::int32_t index : Indices) {
        // Cast without this test, 256 would become 0 and -1 would become 255, both valid indices
        // of something else.
        if (index >= 0 && index <= 255) {
            stored.push_back(static_cast<std::uint8_t>(index));
        } else {
            D::Error("[GuaranteedDropboxRewardsSave] Indices of " + DropboxId.Value() + " leaves out the index " +
                     std::to_string(index));
        }
    }
    // Counts stored and not Indices, which may be longer.
    const std::size_t count = PutByteCount(writer, stored.size(), "GuaranteedDropboxRewardsSave", "Indices");
    for (std::size_t i = 0; i < count; ++i) writer.Put(stored[i]);
}

void GuaranteedDropboxRewardsSave::Deserialize(NetDataReader& reader) {
    ReadRecord("GuaranteedDropboxRewardsSave", [&] {
        GuaranteedDropboxRewardsSave read;
        read.Version = reader.GetByte();
        read.DropboxId = Ui::Dropboxes::DropboxId(reader.GetString());
        const std::int32_t count = GetByteCount(reader, 1, "GuaranteedDropboxRewardsSave", "Indices");
        read.Indices.reserve(static_cast<std::size_t>(count));
        // Each byte widens to an int, so the indices read are always in 0 to 255.
        for (std::int32_t i = 0; i < count; ++i) read.Indices.push_back(reader.GetByte());
        *this = std::move(read);
    });
}

// Count is written as a full int, so it needs no range check like the indices above.
void CountDropboxRewardsSave::Serialize(NetDataWriter& writer) const {
    writer.Put(static_cast<std::uint8_t>(Version));
    writer.Put(std::string_view{DropboxId.Value()});
    writer.Put(Count);
}

void CountDropboxRewardsSave::Deserialize(NetDataReader& reader) {
    ReadRecord("CountDropboxRewardsSave", [&] {
        CountDropboxRewardsSave read;
        read.Version = reader.GetByte();
        read.DropboxId = Ui::Dropboxes::DropboxId(reader.GetString());
        read.Count = reader.GetInt();
        *this = std::move(read);
    });
}

// The chest's lock flag is what the record keeps as IsPickedUp. A chest without a grade is saved
// as None.
LootboxSave::LootboxSave(const StructureEntity& chest)
    : IsPickedUp(chest.isLocked()), Grade(chest.hasGrade() ? chest.grade().Value : Zelk::Storekeeper::EGrade::None) {}

// The grade is set in every case, so a chest saved without one gets the grade None.
void LootboxSave::Restore(StructureEntity& chest) const {
    chest.isLocked(IsPickedUp);
    chest.ReplaceGrade(Grade);
}

void LootboxSave::Serialize(NetDataWriter& writer) const {
    writer.Put(IsPickedUp);
    writer.Put(static_cast<std::uint8_t>(Grade));
}

void LootboxSave::Deserialize(NetDataReader& reader) {
    ReadRecord("LootboxSave", [&] {
        const bool pickedUp = reader.GetBool();
        const auto grade = static_cast<Zelk::Storekeeper::EGrade>(reader.GetByte());
        // Checked while the grade is still a local: a refused value changes neither member.
        RequireEnum(grade, Zelk::Storekeeper::EGrade::Astronomical, "LootboxSave", "Grade");
        IsPickedUp = pickedUp;
        Grade = grade;
    });
}

// The list is the whole record, with no version in front of its count.
void QuestBotsSave::Serialize(NetDataWriter& writer) const {
    const std::size_t count = PutListCount(writer, Bots.size(), "QuestBotsSave", "Bots");
    for (std::size_t i = 0; i < count; ++i) {
        writer.Put(std::string_view{Bots[i].EntryId});
        writer.Put(Bots[i].IsTriggered);
    }
}

void QuestBotsSave::Deserialize(NetDataReader& reader) {
    ReadRecord("QuestBotsSave", [&] {
        QuestBotsSave read;
        // The smallest bot is an empty id of 4 bytes and a flag of 1, so 10 bots need at least 50
        // bytes.
        const std::int32_t count = GetListCount(reader, 4 + 1, "QuestBotsSave", "Bots");
        read.Bots.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            // Reading the id in a statement of its own keeps the order of Serialize visible: id
            // first, then flag.
            std::string id = reader.GetString();
            read.Bots.push_back({std::move(id), reader.GetBool()});
        }
        *this = std::move(read);
    });
}

} // namespace Saves
