#pragma once

#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/crypto/SimpleEncryption.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/IInstallSave.h"
#include "persistence/dataservice/ILoadReport.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/engine/Application.h"
#include "platform/engine/SeededRandom.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::DataService {

// Where the save file lives and when it is not written.
struct SaveFileSettings {
    // A save is skipped (with a warning) while the device has less room than this.
    std::uint64_t MinimumFreeMegabytes = 10;
    // Bytes free on the device holding the file; nothing when it can't be asked (the save goes on).
    std::function<std::optional<std::uint64_t>(const std::filesystem::path&)> FreeSpaceBytes;
};

// What FileDataService keeps.
struct FileDataServiceNeeds {
    const IJsonProvider& _json;
};

// The store the game runs on: four independent in-memory dictionaries, written whole on every Save
// to "save.sqlite" as enciphered chunks. The file is replaced atomically, so a failed or interrupted
// save keeps the previous one, and a save of a run that loaded clean (or began a new game) keeps the
// file it replaces as "save.sqlite.bak": that is always the last good generation. A damaged file is
// moved aside to "save.sqlite.damaged" (or the next free numbered name) and the previous generation
// is loaded in its place; nothing damaged is ever deleted. "save.sqlite.sum" beside them lists the
// digests of the generations on disk, so damage that still parses is found too. Without a sum to
// check against, damage may parse and only show where the game drops what it cannot load: the
// loaders report that here, and such a load counts as damaged too.
class FileDataService final : public IDataService,
                              public ILoadReport,
                              public IInstallSave,
                              private Platform::Di::Keeps<FileDataServiceNeeds> {
public:
    static constexpr std::string_view FileName = "save.sqlite";
    static constexpr std::string_view BackupFileName = "save.sqlite.bak";
    static constexpr std::string_view DamagedFileName = "save.sqlite.damaged";
    static constexpr std::string_view DigestFileName = "save.sqlite.sum";
    // Where something that is not a file, found at one of the names above, is moved ("save.sqlite.unsafe").
    static constexpr std::string_view UnsafeSuffix = ".unsafe";
    static constexpr std::int32_t WriterSize = 32768;
    static constexpr std::int32_t MaxBlocks = 65535;
    static constexpr std::int32_t MaxPayload = MaxBlocks * Ecs::SimpleEncryption::BlockSize;
    // Older builds read the entry count signed, so a chunk never holds more.
    static constexpr std::int32_t MaxEntries = 32767;
    static constexpr std::uint64_t FillerSeed = 7;

    // Where the state in memory was loaded from.
    enum class ESource : std::uint8_t { Nothing, Save, PreviousSave };

    enum class EFileDataType : std::uint8_t {
        Unknown = 0,
        Integers = 1,
        Floats = 2,
        Strings = 3,
        Bytes = 4,
        Eof = 255
    };

    using Injection = Platform::Di::Interfaces<IDataService, ILoadReport, IInstallSave>;

    // The project's one store: the file lives in the application's persistent data folder.
    FileDataService(const FileDataServiceNeeds& needs, const Platform::Engine::IApplication& application)
        : FileDataService(Platform::Di::byHand, needs, application.PersistentDataPath()) {}
    // A store in a folder of the caller's.
    FileDataService(Platform::Di::ByHand, const FileDataServiceNeeds& needs, const std::filesystem::path& dataFolder,
                    const Ecs::SimpleEncryptionSettings& encryption = Ecs::SimpleEncryptionSettings::Defaults(),
                    SaveFileSettings settings = {});

    std::string GetString(const std::string& key) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::int32_t GetInt(const std::string& key) override { return GetInt(key, 0); }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
    void SetInt(const std::string& key, std::int32_t value) override { _integers.Set(key, value); }
    std::int64_t GetLong(const std::string& key) override { return GetLong(key, 0); }
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    void SetLong(const std::string& key, std::int64_t value) override { _integers.Set(key, value); }
    float GetFloat(const std::string& key) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetFloat(const std::string& key, float value) override { _floats.Set(key, value); }
    bool GetBool(const std::string& key) override { return GetBool(key, false); }
    bool GetBool(const std::string& key, bool defaultValue) override;
    void SetBool(const std::string& key, bool value) override { _integers.Set(key, value ? 1 : 0); }
    void SetBinaryObject(const std::string& key, const IBinarySerializableObject& binaryObject) override;
    bool Has(const std::string& key) override;
    void Delete(const std::string& key) override;
    Platform::Result<> Save() override;
    void Clear() override;

    // Adds the file's entries to the dictionaries (replacing equal keys). A missing file is no error.
    // A damaged file (also one whose digest the sum file does not list) is moved aside with one
    // logged line and the previous generation is loaded in its place, if it loads. A sum that lists
    // neither generation is passed over with a warning: each is then checked on its own. Only whole files
    // are taken, so a damaged one changes nothing in memory. A file that can't be read throws and is
    // left as it is; no save replaces it in this run.
    void Load();
    // Reads the save file into memory as Load does, but moves and writes nothing: a missing file, or
    // one that does not check, is a failure and memory stays as it was. For a look at the save (the
    // start's cloud check) before the store that owns it loads it and deals with any damage. A file
    // that can't be read throws, as in Load.
    Platform::Result<> Read();

    // Whether there is a save to load: the file or its previous generation.
    bool HasFile() const;
    ESource LoadedFrom() const { return _source; }
    // The keys of the stored records that failed to read in this run, in the order they failed. A
    // load with any is a damaged load: no save of this run replaces the previous generation.
    const std::vector<std::string>& UnreadableRecords() const { return _unreadableRecords; }
    // What the game passed over of a save that loaded without a sum to check it (in the order
    // reported): with a sum the bytes are the ones saved, so a drop there is no damage of the file.
    const std::vector<std::string>& DroppedRecords() const { return _droppedRecords; }
    bool DamagedLoad() const { return !_unreadableRecords.empty() || !_droppedRecords.empty(); }
    void Dropped(const std::string& what) override;
    // Whether a previous generation is there to load instead of the save.
    bool HasPreviousSave() const;
    // After a damaged load of the save: keeps it as "save.sqlite.damaged" so that the next load takes
    // the previous generation; gives the name the damaged file has (where a save of this run kept it,
    // when one did). This store saves nothing afterwards.
    Platform::Result<std::filesystem::path> SetAsideDamagedSave();
    // After the previous generation, loaded for a save set aside at kept, proved damaged as well:
    // the save goes back to its name, so that the next load takes it again (what this run saved
    // there is kept as damaged first). This store saves nothing afterwards.
    Platform::Result<> PutBackSetAsideSave(const std::filesystem::path& kept);
    // After the game has read every record of what loaded: a load that checked against no sum (none,
    // one that could not be read, or one that listed no generation) and read clean writes the sum
    // anew, so the next start checks again. Nothing to do otherwise.
    Platform::Result<> ConfirmCleanLoad();
    // Whether the bytes load as a save of this store: its format, every chunk whole. Nothing in
    // memory or on disk changes.
    Platform::Result<> Check(std::string_view bytes) override;
    // Puts a save made elsewhere (a cloud copy) in the file's place for the next start: bytes that
    // do not check change nothing. They are written atomically, their digest in the sum first, and
    // the file they replace is kept as the previous generation as a save would keep it. Memory
    // keeps what it holds, and from then on this store writes no save in this run: the game still
    // running on the old state would write it over the installed one.
    Platform::Result<> InstallSave(std::string_view bytes) override;
    bool InstalledSave() const { return _installed; }
    // The bytes the last successful Save wrote; nothing before one.
    std::optional<std::size_t> LastSavedBytes() const { return _lastSavedBytes; }
    // How many saves this store has written.
    std::uint64_t SavesWritten() const { return _savesWritten; }

    // The whole file as Save would write it, without touching the disk; valid until the next call.
    std::span<const std::uint8_t> BuildFile();

    const std::filesystem::path& Path() const { return _path; }
    // Diagnostic: "[text] " and the first max bytes (all when max is -1), "X2" for hex, else decimal.
    static void PrintArray(std::string_view text, std::span<const std::uint8_t> array, std::string_view format,
                           std::int32_t max);

protected:
    const IJsonProvider& Json() const override { return _json; }
    [[nodiscard]] bool ReadBinaryObject(const std::string& key, IBinarySerializableObject& record) override;
    void OnRecordUnreadable(const std::string& key, const std::string& why) override;

private:
    template <typename TValue>
    using Dictionary = Platform::InsertionOrderedMap<std::string, TValue>;

    // A file's entries in file order, taken into the dictionaries only once the whole file has read.
    struct Staged {
        std::vector<std::pair<std::string, std::int64_t>> integers;
        std::vector<std::pair<std::string, float>> floats;
        std::vector<std::pair<std::string, std::string>> strings;
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> bytes;

        void Clear() {
            integers.clear();
            floats.clear();
            strings.clear();
            bytes.clear();
        }
    };

    template <typename TValue>
    void WriteSection(EFileDataType type, const Dictionary<TValue>& dictionary);
    void BeginChunk(EFileDataType type);
    void FlushChunk(std::int32_t entries);
    void WriteEndChunk();
    void AppendFiller(std::int32_t end);
    void ParseFile(std::span<const std::uint8_t> file, Staged& into);
    bool WholeChunksFrom(std::span<const std::uint8_t> file, std::size_t offset);
    // Loads the file at path whole; fails with why when it is damaged, and then memory stays as it was.
    Platform::Result<> TryLoad(const std::filesystem::path& path);
    // Moves a damaged file aside, or keeps it on the list to move before the next save.
    std::string SetAside(const std::filesystem::path& path);
    Platform::Result<> SetAsidePending();
    // Moves what is not a file out of the way of the save's names, with a logged line for each.
    Platform::Result<> ClearNames();
    // What a load checks against: the sum's digests (those it trusts), and nothing known yet of
    // the generations.
    void ReadSum();
    // Reads the digests the sum file lists; none when it is missing (an older save) or unreadable.
    void ReadDigests();
    // Forgets a sum that lists no generation on disk; the load's logged line then says so.
    void DistrustSumListingNoGeneration();
    // What a logged line of the load adds when the sum was passed over; empty otherwise.
    std::string SumPassedOver() const;
    // Whether the sum lists the digest; everything is, when there is no sum to check against.
    bool Listed(const std::string& digest) const;
    // Whether the file is whole in its structure; memory stays as it was.
    bool Parses(std::string_view file);
    // Writes the sum: newest as the save's digest, and the good generations known besides.
    Platform::Result<> WriteSum(const std::string& newest);
    std::filesystem::path Sibling(std::string_view name) const { return _path.parent_path() / name; }
    // A damaged load's save is kept under its own name before anything takes its place.
    Platform::Result<> KeepDamagedSave();
    // Logs why and gives it back as the save's failure.
    static Platform::Result<> NotSaved(const std::string& reason);

    Ecs::SimpleEncryption _cipher;
    std::array<std::uint32_t, 8> _key{};
    SaveFileSettings _settings;
    std::filesystem::path _path;
    QuorvelLib::Utils::NetDataReader _reader;
    QuorvelLib::Utils::NetDataWriter _writer;
    // The padding bytes of the chunks come from a source of the store's own: a save never draws
    // from the game's stream, so how much is saved never changes what the game rolls next.
    Platform::Engine::SeededRandom _filler{FillerSeed};
    // The file being built by Save, reused between saves.
    std::vector<std::uint8_t> _file;
    // The deciphered chunk being read by Load and the entries read so far, reused between loads.
    std::vector<std::uint8_t> _chunk;
    Staged _staged;
    Dictionary<std::int64_t> _integers;
    Dictionary<float> _floats;
    Dictionary<std::string> _strings;
    Dictionary<std::vector<std::uint8_t>> _bytes;
    // Damaged files that could not be moved aside yet; no save runs before they are.
    std::vector<std::filesystem::path> _pendingAside;
    // Set when the file could not be read: it is never replaced unread.
    std::optional<std::string> _unreadable;
    ESource _source = ESource::Nothing;
    std::vector<std::string> _unreadableRecords;
    std::vector<std::string> _droppedRecords;
    // The file loaded was checked against a sum that listed it.
    bool _loadedAgainstSum = false;
    // The damaged save is kept under its own name before a save of this run takes its place.
    bool _damagedKept = false;
    std::optional<std::filesystem::path> _damagedKeptAt;
    bool _setAside = false;
    // The digests the sum file listed at load; empty when there was none to check against.
    std::vector<std::string> _listedDigests;
    // Digests of the good files at the save's name and at the previous generation's, when known.
    std::optional<std::string> _saveDigest;
    std::optional<std::string> _backupDigest;
    // The load checked against no sum: the first clean load writes one, and until then no save
    // replaces the previous generation or writes a sum.
    bool _sumOwed = false;
    // The sum listed neither generation on disk, so it was not checked against.
    bool _sumPassedOver = false;
    // The digest of the file TryLoad read last.
    std::string _readDigest;
    std::optional<std::size_t> _lastSavedBytes;
    std::uint64_t _savesWritten = 0;
    // A save put in place by InstallSave waits for the next start.
    bool _installed = false;
};

} // namespace Zelk::DataService
