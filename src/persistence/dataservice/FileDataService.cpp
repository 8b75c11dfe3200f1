/*
 * Keeps a game's values in four in-memory dictionaries and moves them to and from one encrypted
 * file. Saving turns the dictionaries into chunks through the shared _writer and _file, writes a
 * digest file, then the save; loading checks the digest, parses into _staged and only then fills
 * the dictionaries. The save, its previous generation and the digest file sit in one folder, and
 * flags set while loading decide what a later Save, InstallSave or ConfirmCleanLoad may replace.
 * The methods share their buffers, so calls must not overlap.
 */
#include "persistence/dataservice/FileDataService.h"

#include "persistence/binary/FastBitConverter.h"
#include "persistence/binary/Utf8.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "services/databases/ContentTable.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <system_error>

namespace Zelk::DataService {

namespace {

constexpr std::int32_t HeaderSize = 5; // block count, type, entry count
constexpr std::uint64_t Megabyte = 1024u * 1024u;

// Callers need only the size, so the well-formed flag is dropped. The size comes from the encoder
// and not from text.size(), because damaged bytes can take more room once mended.
std::size_t Utf8Size(std::string_view text) {
    bool wellFormed = true;
    return QuorvelLib::Utils::Utf8::EncodedSize(text, wellFormed);
}

// UTF-16 code units of UTF-8 text: one per sequence, two for the four-byte ones.
std::int64_t Utf16Length(std::string_view text) {
    std::int64_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes (10xxxxxx) add nothing and other bytes add one, with one more from
        // 0xF0 up for the surrogate pair. The seven bytes of 'a', a two-byte letter and a
        // four-byte emoji give 1 + 1 + 2 = 4.
        if ((c & 0xC0u) != 0x80u) ++units;
        if (c >= 0xF0u) ++units;
    }
    return units;
}

// The room the flush test assumes for a value, and what it really takes in the file.
std::int64_t Estimate(std::int64_t) { return 9; }
// The estimates for numbers and text include the key's length byte and the Exact values don't: a
// float is 5 here and 4 there. For non-ASCII text and for byte arrays the estimate can fall below
// the real size, so WriteSection tests the exact size as well.
std::int64_t Estimate(float) { return 5; }
std::int64_t Estimate(const std::string& value) { return Utf16Length(value) + 5; }
std::int64_t Estimate(const std::vector<std::uint8_t>& value) { return static_cast<std::int64_t>(value.size()) + 1; }
// WriteSection adds 1 + key bytes to these. Text and byte arrays carry a four-byte length in
// front, so "abc" takes 4 + 3 = 7 bytes.
std::int64_t Exact(std::int64_t) { return 8; }
std::int64_t Exact(float) { return 4; }
std::int64_t Exact(const std::string& value) { return 4 + static_cast<std::int64_t>(Utf8Size(value)); }
std::int64_t Exact(const std::vector<std::uint8_t>& value) { return 4 + static_cast<std::int64_t>(value.size()); }

// One overload for each dictionary's value type lets WriteSection stay a single template. What is
// written here must take as many bytes as Exact says, or the chunk limit is tested against a wrong
// size.
void PutValue(QuorvelLib::Utils::NetDataWriter& writer, std::int64_t value) { writer.Put(value); }
void PutValue(QuorvelLib::Utils::NetDataWriter& writer, float value) { writer.Put(value); }
void PutValue(QuorvelLib::Utils::NetDataWriter& writer, const std::string& value) {
    writer.Put(std::string_view{value});
}
void PutValue(QuorvelLib::Utils::NetDataWriter& writer, const std::vector<std::uint8_t>& value) {
    writer.PutBytesWithLength(value);
}

Platform::Exception MissingKey(const std::string& key) {
    return Platform::Exception("The given key '" + key + "' was not present in the dictionary.");
}

// Thrown while parsing; TryLoad and Parses turn it into a failed result, so their callers don't
// see damage as an exception.
Platform::DataException Damaged(const std::string& what) { return Platform::DataException(what); }

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

} // namespace

FileDataService::FileDataService(Platform::Di::ByHand, const FileDataServiceNeeds& needs,
                                 const std::filesystem::path& dataFolder,
                                 const Ecs::SimpleEncryptionSettings& encryption, SaveFileSettings settings)
    : Keeps(needs), _cipher(encryption), _key(encryption.FileKey), _settings(std::move(settings)),
      _path(dataFolder / FileName), _writer(true, WriterSize) {
    // Settings may bring their own free-space function. Without one the engine's is used, so Save
    // can call it without testing for an empty function.
    if (!_settings.FreeSpaceBytes) _settings.FreeSpaceBytes = Platform::Engine::Files::FreeSpaceBytes;
}

std::string FileDataService::GetString(const std::string& key) {
    const std::string* value = _strings.Find(key);
    if (!value) throw MissingKey(key);
    return *value;
}

// An empty stored string counts as missing here. The one-argument form returns it as it is and
// throws only when the key is absent.
std::string FileDataService::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* value = _strings.Find(key);
    return value && !value->empty() ? *value : defaultValue;
}

void FileDataService::SetString(const std::string& key, const std::string& value) { _strings.Set(key, value); }

// A wider value is cut, not refused: 4294967297 (2^32 + 1) comes back as 1. GetInt, GetLong and
// GetBool read the same dictionary, so a key names one number for the three of them.
std::int32_t FileDataService::GetInt(const std::string& key, std::int32_t defaultValue) {
    const std::int64_t* value = _integers.Find(key);
    // The low 32 bits, as the value was stored by SetInt or cut from a long.
    return value ? static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*value)))
                 : defaultValue;
}

std::int64_t FileDataService::GetLong(const std::string& key, std::int64_t defaultValue) {
    const std::int64_t* value = _integers.Find(key);
    return value ? *value : defaultValue;
}

float FileDataService::GetFloat(const std::string& key) {
    const float* value = _floats.Find(key);
    if (!value) throw MissingKey(key);
    return *value;
}

float FileDataService::GetFloat(const std::string& key, float defaultValue) {
    const float* value = _floats.Find(key);
    return value ? *value : defaultValue;
}

bool FileDataService::GetBool(const std::string& key, bool defaultValue) {
    const std::int64_t* value = _integers.Find(key);
    // Only a stored 1 is true. Another number, such as 2 or -1, reads as false and not as the
    // default, which is for a missing key.
    return value ? *value == 1 : defaultValue;
}

// Serialises into the _writer that BuildFile also uses, so Serialize must not call back into a
// method here that writes through it. The bytes are stored only once Serialize has returned: when
// it throws, the key keeps its former value.
void FileDataService::SetBinaryObject(const std::string& key, const IBinarySerializableObject& binaryObject) {
    _writer.Reset();
    try {
        binaryObject.Serialize(_writer);
    } catch (...) {
        _writer.Reset();
        throw;
    }
    auto written = _writer.Data().first(static_cast<std::size_t>(_writer.Length()));
    // The span looks into the writer's buffer, so the bytes are copied out before the reset below.
    _bytes.Set(key, std::vector<std::uint8_t>(written.begin(), written.end()));
    _writer.Reset();
}

// A missing key gives false and leaves the record untouched. When Deserialize throws, the key is
// noted as unreadable and the exception goes on to the caller, whose record may then be half
// filled.
bool FileDataService::ReadBinaryObject(const std::string& key, IBinarySerializableObject& record) {
    const std::vector<std::uint8_t>* bytes = _bytes.Find(key);
    if (!bytes) return false;
    _reader.SetSource(*bytes);
    try {
        record.Deserialize(_reader);
    } catch (const std::exception& failure) {
        _reader.Clear();
        OnRecordUnreadable(key, failure.what());
        throw;
    } catch (...) {
        // Something thrown that is not a std::exception has no text to report, but the shared
        // _reader must still be cleared for its next user.
        _reader.Clear();
        throw;
    }
    _reader.Clear();
    return true;
}

bool FileDataService::Has(const std::string& key) {
    return _strings.Contains(key) || _floats.Contains(key) || _integers.Contains(key) || _bytes.Contains(key);
}

// Stops at the first dictionary that held the key, in the order strings, floats, integers, bytes.
// A key present in two of them loses one value per call.
void FileDataService::Delete(const std::string& key) {
    if (_strings.Erase(key)) return;
    if (_floats.Erase(key)) return;
    if (_integers.Erase(key)) return;
    _bytes.Erase(key);
}

// Empties memory only: the files on disk and the flags about the load stay as they are.
void FileDataService::Clear() {
    _integers.Clear();
    _floats.Clear();
    _strings.Clear();
    _bytes.Clear();
}

// The returned span looks into _file, so it holds only until the next call. On an exception, such
// as for a key of 256 bytes, both buffers are emptied and no half-built file is left behind.
std::span<const std::uint8_t> FileDataService::BuildFile() {
    _file.clear();
    try {
        // The order of these calls is part of the format: ParseFile refuses a chunk whose type is
        // lower than that of the chunk before it.
        WriteSection(EFileDataType::Integers, _integers);
        WriteSection(EFileDataType::Floats, _floats);
        WriteSection(EFileDataType::Strings, _strings);
        WriteSection(EFileDataType::Bytes, _bytes);
        WriteEndChunk();
    } catch (...) {
        _writer.Reset();
        _file.clear();
        throw;
    }
    return _file;
}

// Refusals come back as a failed result, but an entry that can't be written makes BuildFile throw
// through here. That happens before a file is touched. After it the order is fixed: clear the
// names, keep a damaged load, write the sum, write the save, and only then update the digests in
// memory.
Platform::Result<> FileDataService::Save() {
    // Memory still holds the game from before the installed file, so a save now would overwrite
    // that file with the old game.
    if (_installed) {
        std::string message = "[FileDataService] Not saved: the save put in place in this run loads at the next start";
        D::Log(message);
        return Platform::Fail(std::move(message));
    }
    const std::optional<std::uint64_t> free = _settings.FreeSpaceBytes(_path.parent_path());
    // When the free space can't be told, the save goes ahead; only a known shortage stops it.
    if (free && *free < _settings.MinimumFreeMegabytes * Megabyte) {
        std::string message = "[FileDataService] Not saved: only " + std::to_string(*free / Megabyte) +
                              " MB free, need " + std::to_string(_settings.MinimumFreeMegabytes);
        D::Warning(message);
        return Platform::Fail(std::move(message));
    }
    const std::span<const std::uint8_t> bytes = BuildFile();
    if (_unreadable) return NotSaved("the save file could not be read, so it is not replaced: " + *_unreadable);
    if (_setAside) return NotSaved("the damaged save was set aside for the previous one to load");
    // A damaged file that Load could not move may still lie under a save name, and writing before
    // it is gone would destroy it.
    if (auto aside = SetAsidePending(); !aside) return NotSaved(aside.Error());
    if (auto folder = Platform::Engine::Files::CreateFolders(_path.parent_path()); !folder)
        return NotSaved(folder.Error());
    if (auto cleared = ClearNames(); !cleared) return NotSaved(cleared.Error());
    // A damaged load keeps its file, and the previous generation stays the last good one. Without a
    // sum, whether the load was whole is known only once the game has read all of it (it may drop
    // what it can't load as late as the first location): until then a save keeps the previous
    // generation too and writes no sum, so neither a replaced generation nor a sum ever vouches for
    // a file that was not read through.
    const bool damaged = DamagedLoad();
    // A new game has source Nothing and no loaded file to prove, so its first save writes a sum at
    // once.
    const bool unproven = _sumOwed && _source != ESource::Nothing;
    if (auto kept = KeepDamagedSave(); !kept) return NotSaved(kept.Error());
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string digest = Platform::Engine::Files::Sha256Hex(text);
    // The sum goes first and names every generation that may be on disk after this save, so an
    // interrupted save leaves files that all check.
    if (!unproven) {
        if (auto summed = WriteSum(digest); !summed) return NotSaved(summed.Error());
    }
    const auto written = damaged || unproven
                             ? Platform::Engine::Files::WriteAtomically(_path, text)
                             : Platform::Engine::Files::WriteKeepingPrevious(_path, Sibling(BackupFileName), text);
    if (!written) return NotSaved(written.Error());
    // Follows what the write did on disk: the old save became the previous generation only on the
    // keeping path. The digests change after the write has succeeded, so a failed one does not
    // make them name a file that was never written.
    if (!damaged && !unproven && _saveDigest) _backupDigest = _saveDigest;
    _saveDigest = digest;
    _lastSavedBytes = bytes.size();
    ++_savesWritten;
    return {};
}

// Moves the damaged file out of the save's name before the first write over it, and does so once:
// _damagedKept makes later calls return at once. Only a load from the save itself needs this,
// because Load sets a save that does not parse aside on its own.
Platform::Result<> FileDataService::KeepDamagedSave() {
    if (!DamagedLoad() || _source != ESource::Save || _damagedKept) return {};
    if (Platform::Engine::Files::Exists(_path)) {
        const auto moved = Platform::Engine::Files::MoveAside(_path, Sibling(DamagedFileName));
        if (!moved) return Platform::Fail("the damaged save can't be kept: " + moved.Error());
        D::Warning("[FileDataService] The save " + Quoted(_path) + " held unreadable records; it is kept as " +
                   Quoted(*moved));
        _damagedKeptAt = *moved;
    }
    _damagedKept = true;
    // The save's name no longer holds that file, so its digest must neither enter the next sum nor
    // become that of the previous generation.
    _saveDigest.reset();
    return {};
}

// Judges the structure alone: no digest is compared, and the dictionaries keep their content.
Platform::Result<> FileDataService::Check(std::string_view bytes) {
    if (bytes.empty()) return Platform::Fail("no bytes");
    if (!Parses(bytes)) return Platform::Fail("not a whole save file");
    return {};
}

// Replaces the file on disk and not the dictionaries, so the running game keeps its own data until
// the next start loads the new file. The bytes are checked before anything on disk is touched, and
// _installed is set last, so a refused call can be tried again.
Platform::Result<> FileDataService::InstallSave(std::string_view bytes) {
    const auto refused = [](const std::string& why) {
        return Platform::Fail("[FileDataService] The save is not put in place: " + why);
    };
    if (auto checked = Check(bytes); !checked) return refused(checked.Error());
    if (_installed) return refused("one was put in place in this run already");
    if (_unreadable) return refused("the save file could not be read, so it is not replaced: " + *_unreadable);
    if (auto aside = SetAsidePending(); !aside) return refused(aside.Error());
    if (auto folder = Platform::Engine::Files::CreateFolders(_path.parent_path()); !folder)
        return refused(folder.Error());
    if (auto cleared = ClearNames(); !cleared) return refused(cleared.Error());
    if (auto kept = KeepDamagedSave(); !kept) return refused(kept.Error());
    // The generation rules of a save: only a file that loaded clean and was checked becomes the
    // previous generation. An unproven one is not named in the sum either.
    const bool unproven = _sumOwed && _source != ESource::Nothing;
    // _setAside rules out keeping the previous generation too: the save's name then no longer
    // holds the file that was loaded from it.
    const bool keepPrevious = !DamagedLoad() && !unproven && !_setAside;
    if (unproven) {
        // WriteSum names both digests, so they are dropped first to keep files that were not read
        // through out of the sum.
        _saveDigest.reset();
        _backupDigest.reset();
    }
    const std::string digest = Platform::Engine::Files::Sha256Hex(bytes);
    // The sum first: an interrupted install leaves files that all check.
    if (auto summed = WriteSum(digest); !summed) return refused(summed.Error());
    const auto written = keepPrevious
                             ? Platform::Engine::Files::WriteKeepingPrevious(_path, Sibling(BackupFileName), bytes)
                             : Platform::Engine::Files::WriteAtomically(_path, bytes);
    if (!written) return refused(written.Error());
    if (keepPrevious && _saveDigest) _backupDigest = _saveDigest;
    _saveDigest = digest;
    _sumOwed = false;
    _installed = true;
    return {};
}

// Lists the newest digest and the two known ones, leaving out those equal to the newest. After
// clean saves A and B, saving C writes C, B and A: an interruption before the save is written
// leaves B and A on disk, both listed. ReadDigests looks only at the digits, so the file name
// beside them does not affect a load.
Platform::Result<> FileDataService::WriteSum(const std::string& newest) {
    std::string sums = newest + "  " + std::string(FileName) + "\n";
    for (const std::optional<std::string>* known : {&_saveDigest, &_backupDigest}) {
        if (*known && **known != newest) sums += **known + "  " + std::string(BackupFileName) + "\n";
    }
    return Platform::Engine::Files::WriteAtomically(Sibling(DigestFileName), sums);
}

// Belongs after the game has read the whole load, as only then is a file without a sum known to be
// good. It also succeeds when there is nothing to do. A failed write leaves _sumOwed set, so a
// later call tries again.
Platform::Result<> FileDataService::ConfirmCleanLoad() {
    if (_installed || !_sumOwed || DamagedLoad() || _setAside || _unreadable) return {};
    // Picks the digest of the generation that loaded. If a save was written since, _saveDigest
    // holds its digest, and WriteSum lists both files.
    const std::optional<std::string>& newest = _source == ESource::Save ? _saveDigest : _backupDigest;
    if (!newest) return {};
    if (auto summed = WriteSum(*newest); !summed) return Platform::Fail(summed.Error());
    _sumOwed = false;
    return {};
}

// A folder under one of the three names would block reading and writing there, so it is moved away
// and not deleted. Load, Save and InstallSave run this before they use the names.
Platform::Result<> FileDataService::ClearNames() {
    for (const std::string_view name : {FileName, BackupFileName, DigestFileName}) {
        const std::filesystem::path path = Sibling(name);
        const auto moved =
            Platform::Engine::Files::SetAsideIfNotFile(path, Sibling(std::string(name) + std::string(UnsafeSuffix)));
        if (!moved) return Platform::Fail(moved.Error());
        // The outer result tells of failure, the inner optional whether something was moved.
        if (*moved) {
            D::Warning("[FileDataService] " + Quoted(path) + " was not a file; it is moved to " + Quoted(**moved));
        }
    }
    return {};
}

// Must run before TryLoad, which judges a file by _listedDigests. The order inside matters too:
// the second call can empty the list, and _sumOwed and _loadedAgainstSum must reflect what is left
// of it.
void FileDataService::ReadSum() {
    _sumPassedOver = false;
    ReadDigests();
    DistrustSumListingNoGeneration();
    // Without a sum to check against, the first clean load writes one.
    _sumOwed = _listedDigests.empty();
    _loadedAgainstSum = !_listedDigests.empty();
    _saveDigest.reset();
    _backupDigest.reset();
}

// Leaves the list empty unless the whole file is good: a single bad line discards the others as
// well. A line must start with 64 lowercase hex digits, and what follows them is ignored. Blank
// lines and a missing final newline are accepted.
void FileDataService::ReadDigests() {
    _listedDigests.clear();
    const std::filesystem::path path = Sibling(DigestFileName);
    if (!Platform::Engine::Files::Exists(path)) return;
    const auto text = Platform::Engine::Files::ReadWhole(path, 64u * 1024u);
    std::vector<std::string> listed;
    bool good = static_cast<bool>(text);
    if (good) {
        std::size_t start = 0;
        while (good && start < text->size()) {
            std::size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            const std::string_view line = std::string_view(*text).substr(start, end - start);
            start = end + 1;
            if (line.empty()) continue;
            good = line.size() >= 64 && std::all_of(line.begin(), line.begin() + 64, [](char c) {
                       return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                   });
            if (good) listed.emplace_back(line.substr(0, 64));
        }
    }
    if (!good || listed.empty()) {
        // The sum itself is damaged: the save is checked by its structure alone, as one without a sum.
        D::Warning("[FileDataService] The digest file " + Quoted(path) + " can't be read (" +
                   (text ? std::string("no digest in it") : text.Error()) + "); the save is loaded unchecked");
        return;
    }
    _listedDigests = std::move(listed);
}

// An empty list means there is no sum to check against, so every digest passes.
bool FileDataService::Listed(const std::string& digest) const {
    return _listedDigests.empty() ||
           std::find(_listedDigests.begin(), _listedDigests.end(), digest) != _listedDigests.end();
}

// A sum is evidence, not a verdict: one that lists no generation on disk (another save's, or one
// damaged in a way that still parses) would throw away files that may well be whole, so each is
// then checked on its own, as a save without a sum is.
void FileDataService::DistrustSumListingNoGeneration() {
    if (_listedDigests.empty()) return;
    bool present = false;
    for (const std::filesystem::path& path : {_path, Sibling(BackupFileName)}) {
        if (!Platform::Engine::Files::Exists(path)) continue;
        const auto bytes = Platform::Engine::Files::ReadWhole(path);
        // A file out of reach says nothing here; its load throws.
        if (!bytes) return;
        present = true;
        // One match is enough to keep the list. The other generation, if not listed, is then
        // refused when it is loaded.
        if (Listed(Platform::Engine::Files::Sha256Hex(*bytes))) return;
    }
    // With neither generation on disk nothing speaks against the sum, so the list stays.
    if (!present) return;
    _listedDigests.clear();
    _sumPassedOver = true;
}

std::string FileDataService::SumPassedOver() const {
    if (!_sumPassedOver) return {};
    return " (the digest file " + Quoted(Sibling(DigestFileName)) +
           " lists neither generation on disk, so each was checked on its own)";
}

bool FileDataService::HasPreviousSave() const { return Platform::Engine::Files::IsFile(Sibling(BackupFileName)); }

// Takes the loaded save away so that the next start finds the previous one. From then on _setAside
// makes Save refuse, because a new save would fill the freed name and be loaded instead. The
// returned path can be handed to PutBackSetAsideSave.
Platform::Result<std::filesystem::path> FileDataService::SetAsideDamagedSave() {
    if (_installed) return Platform::Fail("a save was put in place in this run");
    if (_source != ESource::Save) return Platform::Fail("the save was not what loaded");
    auto moved = Platform::Engine::Files::MoveAside(_path, Sibling(DamagedFileName));
    if (!moved) return Platform::Fail(moved.Error());
    _setAside = true;
    if (!_damagedKeptAt) return *moved;
    // A save of this run kept the damaged file already and wrote its reset records in its place:
    // the file the player lost records from is the one kept first.
    D::Warning("[FileDataService] This run's save of the damaged load, its unreadable records reset, is kept as " +
               Quoted(*moved));
    return *_damagedKeptAt;
}

// Counts only for a load that had no sum. A file that matched its digest is byte for byte what was
// written, so a record the game passes over is no sign of damage there. Each call is recorded, but
// only the first is logged.
void FileDataService::Dropped(const std::string& what) {
    if (_source == ESource::Nothing || _loadedAgainstSum) return;
    if (_droppedRecords.empty()) {
        D::Warning("[FileDataService] The save " + Quoted(_source == ESource::Save ? _path : Sibling(BackupFileName)) +
                   " had no sum to check it, and the game passed over " + Databases::Content::Shown(what) +
                   ": the load counts as damaged");
    }
    _droppedRecords.push_back(what);
}

// Reverses SetAsideDamagedSave. A file that has meanwhile taken the save's name is moved aside
// first, not overwritten, and `kept` is checked before that, so a wrong path changes nothing.
Platform::Result<> FileDataService::PutBackSetAsideSave(const std::filesystem::path& kept) {
    if (_installed) return Platform::Fail("a save was put in place in this run");
    if (!Platform::Engine::Files::IsFile(kept)) return Platform::Fail("nothing was set aside at " + Quoted(kept));
    if (Platform::Engine::Files::Exists(_path)) {
        const auto moved = Platform::Engine::Files::MoveAside(_path, Sibling(DamagedFileName));
        if (!moved) return Platform::Fail(moved.Error());
        D::Warning("[FileDataService] This run's save of the damaged previous save is kept as " + Quoted(*moved));
    }
    // Set before the move back, so that Save refuses even when that move fails.
    _setAside = true;
    // The name was just freed, and the folder is the game's alone: the file takes it exactly.
    const auto back = Platform::Engine::Files::MoveAside(kept, _path);
    if (!back) return Platform::Fail(back.Error());
    // MoveAside may pick another name when the wanted one is taken, and a save under another name
    // would not be found by Load.
    if (*back != _path) return Platform::Fail(Quoted(kept) + " went to " + Quoted(*back) + ", not to its name");
    return {};
}

// A key is noted and logged once, however often the game tries to read its record.
void FileDataService::OnRecordUnreadable(const std::string& key, const std::string& why) {
    if (std::find(_unreadableRecords.begin(), _unreadableRecords.end(), key) != _unreadableRecords.end()) return;
    _unreadableRecords.push_back(key);
    D::Warning("[FileDataService] The record \"" + key + "\" can't be read (" + why + ")");
}

Platform::Result<> FileDataService::NotSaved(const std::string& reason) {
    std::string message = "[FileDataService] Not saved: " + reason;
    D::Error(message);
    return Platform::Fail(std::move(message));
}

// A file that can't be moved is queued, and Save and InstallSave refuse until SetAsidePending has
// dealt with it. The returned words finish the sentence Load is building for its warning.
std::string FileDataService::SetAside(const std::filesystem::path& path) {
    const auto moved = Platform::Engine::Files::MoveAside(path, _path.parent_path() / DamagedFileName);
    if (moved) return "moved to " + Quoted(*moved);
    _pendingAside.push_back(path);
    return "it could not be moved aside (" + moved.Error() + "), so nothing is saved until it is";
}

// Retries the moves that failed during Load. An entry leaves the queue only after its move, so a
// failure keeps it for the next attempt; a file that has vanished meanwhile is just dropped.
Platform::Result<> FileDataService::SetAsidePending() {
    while (!_pendingAside.empty()) {
        const std::filesystem::path& path = _pendingAside.back();
        if (Platform::Engine::Files::Exists(path)) {
            const auto moved = Platform::Engine::Files::MoveAside(path, _path.parent_path() / DamagedFileName);
            if (!moved) return Platform::Fail("the damaged save is still in the way: " + moved.Error());
            D::Warning("[FileDataService] The damaged save " + Quoted(path) + " is moved to " + Quoted(*moved));
        }
        _pendingAside.pop_back();
    }
    return {};
}

// Spreads one dictionary over as many chunks of its type as it needs. An empty dictionary writes
// no chunk, and the parser accepts a missing section.
template <typename TValue>
void FileDataService::WriteSection(EFileDataType type, const Dictionary<TValue>& dictionary) {
    BeginChunk(type);
    std::int32_t entries = 0;
    for (const auto& [key, value] : dictionary.Entries()) {
        const std::int64_t keyBytes = static_cast<std::int64_t>(Utf8Size(key));
        // The key's length is stored in one byte, so 255 is the most it can name. UTF-8 bytes are
        // counted, not letters: 128 two-byte letters make 256 and are refused.
        if (keyBytes >= 256) throw Platform::Exception("Can't save keys larger than 255 elements! " + key);
        const std::int64_t exact = 1 + keyBytes + Exact(value);
        // The 3 is the type byte and the two-byte entry count, which share the payload with the
        // entry. An entry can't be split over chunks, so one that does not fit alone can never be
        // written.
        if (3 + exact > MaxPayload) {
            throw Platform::Exception("[FileDataService] Can't save an entry larger than one chunk! " + key);
        }
        // The position includes the two-byte block count, which is not payload, hence the 2 taken
        // off in the exact test. If the very first entry exceeds the estimate, a chunk of no
        // entries goes out ahead of it, and the parser reads that as an empty one.
        const std::int64_t position = _writer.Length();
        // Flush when the estimate leaves no room, and before the block or entry count would overflow.
        if (position + keyBytes + Estimate(value) > _writer.Capacity() - 2 || entries == MaxEntries ||
            position + exact - 2 > MaxPayload) {
            FlushChunk(entries);
            BeginChunk(type);
            entries = 0;
        }
        _writer.PutStringByte(key);
        PutValue(_writer, value);
        ++entries;
    }
    if (entries != 0) FlushChunk(entries);
    _writer.Reset();
}

// Lays out the header: block count in bytes 0 and 1, type in byte 2, entry count in bytes 3 and 4.
// The two counts are placeholders until FlushChunk knows them.
void FileDataService::BeginChunk(EFileDataType type) {
    _writer.Reset();
    _writer.Put(std::uint16_t{0});
    _writer.Put(static_cast<std::uint8_t>(type));
    _writer.Put(std::uint16_t{0});
}

// Pads up to `end` and does nothing when that length is already reached. The filler needs no
// marker, because the parser stops after the counted entries.
void FileDataService::AppendFiller(std::int32_t end) {
    while (_writer.Length() < end) _writer.Put(static_cast<std::uint8_t>(_filler.Range(0, 255)));
}

void FileDataService::FlushChunk(std::int32_t entries) {
    constexpr std::int32_t block = Ecs::SimpleEncryption::BlockSize;
    // Rounds the payload up to whole blocks. With a block of B bytes, a payload of B + 1 bytes
    // takes 2 blocks, the last B - 1 bytes being filler.
    const std::int32_t blocks = (_writer.Length() - 2 + block - 1) / block;
    QuorvelLib::Utils::FastBitConverter::GetBytes(_writer.Data(), 0, static_cast<std::uint16_t>(blocks));
    // The entry count must go in before the encryption below, since it lies in the encrypted part.
    QuorvelLib::Utils::FastBitConverter::GetBytes(_writer.Data(), 3, static_cast<std::uint16_t>(entries));
    const std::int32_t end = 2 + block * blocks;
    AppendFiller(end);
    // Encryption starts at byte 2: the block count stays plain, because the parser needs it to
    // know how many bytes to decrypt.
    _cipher.EncryptArray(_writer.Data(), 2, block * blocks, std::span<const std::uint32_t>(_key), 0);
    auto chunk = _writer.Data().first(static_cast<std::size_t>(end));
    _file.insert(_file.end(), chunk.begin(), chunk.end());
    _writer.Reset();
}

// Writes a single block with the Eof type and filler. It has no entry count, as ParseFile returns
// on seeing the type. With four empty dictionaries this chunk is the whole file.
void FileDataService::WriteEndChunk() {
    _writer.Reset();
    _writer.Put(std::uint16_t{1});
    _writer.Put(static_cast<std::uint8_t>(EFileDataType::Eof));
    AppendFiller(2 + Ecs::SimpleEncryption::BlockSize);
    _cipher.EncryptArray(_writer.Data(), 2, Ecs::SimpleEncryption::BlockSize, std::span<const std::uint32_t>(_key), 0);
    auto chunk = _writer.Data().first(2 + Ecs::SimpleEncryption::BlockSize);
    _file.insert(_file.end(), chunk.begin(), chunk.end());
    _writer.Reset();
}

// A previous generation alone is enough, since Load can start from it.
bool FileDataService::HasFile() const {
    return Platform::Engine::Files::Exists(_path) ||
           Platform::Engine::Files::Exists(_path.parent_path() / BackupFileName);
}

// Tries the save, then the previous save, and records in _source which one loaded. When neither
// does, it returns normally and a new game starts. Damaged files are set aside with a warning. A
// file that can't be read at all makes it throw instead, and _unreadable then keeps Save and
// InstallSave from replacing it.
void FileDataService::Load() {
    const std::filesystem::path backup = Sibling(BackupFileName);
    std::string line;
    if (auto cleared = ClearNames(); !cleared) {
        _unreadable = cleared.Error();
        throw Platform::Exception("[FileDataService] Can't read the save file: " + cleared.Error());
    }
    ReadSum();
    if (Platform::Engine::Files::Exists(_path)) {
        const Platform::Result<> loaded = TryLoad(_path);
        if (loaded) {
            _source = ESource::Save;
            // Taken over from TryLoad, which leaves the digest of the last file it read in
            // _readDigest.
            _saveDigest = _readDigest;
            if (_sumPassedOver)
                D::Warning("[FileDataService] The save " + Quoted(_path) + " is loaded" + SumPassedOver());
            // The previous generation is named in the next sum only when it checks now: listed, or
            // without a sum whole in its structure, so a sum never vouches for a file nobody read.
            if (const auto previous = Platform::Engine::Files::ReadWhole(backup); previous) {
                const std::string digest = Platform::Engine::Files::Sha256Hex(*previous);
                if (_listedDigests.empty() ? Parses(*previous) : Listed(digest)) _backupDigest = digest;
            }
            return;
        }
        line = "[FileDataService] The save file " + Quoted(_path) + " is damaged (" + loaded.Error() +
               "): " + SetAside(_path);
    }
    // Also when the save is missing: a damaged one moved aside by a run that ended before saving
    // leaves only its previous generation.
    if (Platform::Engine::Files::Exists(backup)) {
        const Platform::Result<> loaded = TryLoad(backup);
        if (loaded) {
            _source = ESource::PreviousSave;
            _backupDigest = _readDigest;
            D::Warning((line.empty() ? "[FileDataService] No save file" : line) + "; the previous save " +
                       Quoted(backup) + " is loaded" + SumPassedOver());
            return;
        }
        line += line.empty() ? "[FileDataService] " : "; ";
        line += "the previous save " + Quoted(backup) + " is damaged (" + loaded.Error() + "): " + SetAside(backup);
    }
    if (!line.empty()) D::Warning(line + "; a new game starts" + SumPassedOver());
}

// Loads the save alone: it does not fall back to the previous one, and it moves nothing on disk. A
// file that is there but can't be read still throws from TryLoad.
Platform::Result<> FileDataService::Read() {
    if (!Platform::Engine::Files::IsFile(_path)) return Platform::Fail("no save file at " + Quoted(_path));
    ReadSum();
    if (auto loaded = TryLoad(_path); !loaded) return loaded;
    _source = ESource::Save;
    _saveDigest = _readDigest;
    return {};
}

// Returns a failure for damage and throws when the bytes can't be had, which is how Load tells a
// file to set aside from one to leave alone. Entries are laid over the dictionaries: a key the
// file lacks keeps the value memory had.
Platform::Result<> FileDataService::TryLoad(const std::filesystem::path& path) {
    auto file = Platform::Engine::Files::ReadWhole(path);
    if (!file) {
        _unreadable = file.Error();
        // Out of reach is not damaged: the bytes may be fine, so this is no data error.
        throw Platform::Exception("[FileDataService] Can't read the save file: " + file.Error());
    }
    _readDigest = Platform::Engine::Files::Sha256Hex(*file);
    // Comes before parsing: where a sum exists, an unlisted file is refused even if its structure
    // is whole.
    if (!Listed(_readDigest)) return Platform::Fail("its digest is not in " + Quoted(Sibling(DigestFileName)));
    _staged.Clear();
    try {
        ParseFile(std::span(reinterpret_cast<const std::uint8_t*>(file->data()), file->size()), _staged);
    } catch (const Platform::Exception& failure) {
        _reader.Clear();
        _staged.Clear();
        return Platform::Fail(failure.what());
    }
    _reader.Clear();
    // Only a whole file is taken, so a damaged one leaves memory as it was. A key repeated in the
    // file keeps its last value.
    for (auto& [key, value] : _staged.integers) _integers.Set(key, value);
    for (auto& [key, value] : _staged.floats) _floats.Set(key, value);
    for (auto& [key, value] : _staged.strings) _strings.Set(key, std::move(value));
    for (auto& [key, value] : _staged.bytes) _bytes.Set(key, std::move(value));
    _staged.Clear();
    // A file has now been read, so an earlier failure to read no longer stops saving.
    _unreadable.reset();
    return {};
}

// Fills a scratch of its own, so the dictionaries and _staged stay as they are. It does use _chunk
// and _reader, so it must not run in the middle of another parse.
bool FileDataService::Parses(std::string_view file) {
    Staged scratch;
    try {
        ParseFile(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()), scratch);
    } catch (const Platform::Exception&) {
        // Only whether it parses is asked here: the file is read for its own load elsewhere.
        _reader.Clear();
        return false;
    }
    _reader.Clear();
    return true;
}

// Leftover bytes of an older, longer save may follow the end chunk and are never read; but whole
// chunks of known types up to the file's end mean the end came early, and loading would drop them.
bool FileDataService::WholeChunksFrom(std::span<const std::uint8_t> file, std::size_t offset) {
    constexpr std::size_t block = Ecs::SimpleEncryption::BlockSize;
    // Nothing after the end chunk is the plain case of a complete file.
    if (offset == file.size()) return false;
    std::array<std::uint8_t, block> first{};
    while (file.size() - offset >= 2) {
        const std::size_t blocks =
            static_cast<std::size_t>(file[offset]) | (static_cast<std::size_t>(file[offset + 1]) << 8);
        offset += 2;
        if (blocks == 0 || file.size() - offset < blocks * block) return false;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), block, first.begin());
        // Only the chunk's first block is decrypted, which is enough to see the type byte at its
        // start.
        _cipher.DecryptArray(first, 0, static_cast<std::int32_t>(block), std::span<const std::uint32_t>(_key), 0);
        if ((first[0] < 1 || first[0] > 4) && first[0] != static_cast<std::uint8_t>(EFileDataType::Eof)) return false;
        offset += blocks * block;
    }
    // A single stray byte at the end makes this false: the bytes are then leftovers and not an
    // unbroken chain of chunks.
    return offset == file.size();
}

// Walks the chunks until one of type Eof. A chunk is a plain two-byte block count, low byte first,
// and then that many encrypted blocks: 03 00 means 3 and 00 01 means 256. `into` may be partly
// filled when this throws, so callers must discard it then.
void FileDataService::ParseFile(std::span<const std::uint8_t> file, Staged& into) {
    constexpr std::size_t block = Ecs::SimpleEncryption::BlockSize;
    std::size_t offset = 0;
    std::uint8_t section = 0;
    for (std::int32_t index = 0;; ++index) {
        const auto where = [index] { return " in chunk " + std::to_string(index); };
        // The offset moves only after the remaining bytes were checked, so it never passes the
        // file's size and this unsigned difference can't wrap round.
        if (file.size() - offset < 2) throw Damaged("it ends before its end chunk" + where());
        const std::size_t blocks =
            static_cast<std::size_t>(file[offset]) | (static_cast<std::size_t>(file[offset + 1]) << 8);
        offset += 2;
        const std::size_t length = blocks * block;
        if (blocks == 0) throw Damaged("a chunk of no blocks" + where());
        if (file.size() - offset < length) throw Damaged("a chunk runs past the end of the file" + where());
        _chunk.assign(file.begin() + static_cast<std::ptrdiff_t>(offset),
                      file.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
        _cipher.DecryptArray(_chunk, 0, static_cast<std::int32_t>(length), std::span<const std::uint32_t>(_key), 0);
        _reader.SetSource(_chunk);
        const std::uint8_t type = _reader.GetByte();
        if (type == static_cast<std::uint8_t>(EFileDataType::Eof)) {
            if (WholeChunksFrom(file, offset)) throw Damaged("whole chunks follow its end chunk" + where());
            return;
        }
        if (type < 1 || type > 4) throw Damaged("unknown chunk type " + std::to_string(type) + where());
        // The sections come in type order, each once (one section may span several chunks).
        if (type < section)
            throw Damaged("a chunk of type " + std::to_string(type) + " after the section of type " +
                          std::to_string(section) + where());
        section = type;
        // Errors among the entries are thrown again with the chunk number added, so the warning
        // tells where the damage lies.
        try {
            // Read unsigned: a count written above 32767 still names every entry.
            const std::int32_t entries = _reader.GetUShort();
            for (std::int32_t i = 0; i < entries; ++i) {
                std::string key = _reader.GetStringByte();
                // A key the next save could not write back (damaged bytes widen as they are mended)
                // would fail every save of the run: it is damage now.
                if (Utf8Size(key) >= 256) throw Damaged("a key of more than 255 bytes");
                // The type was checked to be 1 to 4 above, so the default branch gets only the
                // section of byte arrays.
                switch (static_cast<EFileDataType>(type)) {
                case EFileDataType::Integers:
                    into.integers.emplace_back(std::move(key), _reader.GetLong());
                    break;
                case EFileDataType::Floats:
                    into.floats.emplace_back(std::move(key), _reader.GetFloat());
                    break;
                case EFileDataType::Strings:
                    into.strings.emplace_back(std::move(key), _reader.GetString());
                    break;
                default:
                    into.bytes.emplace_back(std::move(key), _reader.GetBytesWithLength());
                    break;
                }
            }
        } catch (const Platform::Exception& failure) {
            throw Damaged(std::string(failure.what()) + where());
        }
    }
}

// A negative `max` prints the whole array, and one beyond the array's size is cut to it. "X2" and
// "x2" give two hex digits in upper or lower case, other formats plain decimal: 255 becomes FF, ff
// or 255.
void FileDataService::PrintArray(std::string_view text, std::span<const std::uint8_t> array, std::string_view format,
                                 std::int32_t max) {
    const std::size_t count = max < 0 ? array.size() : std::min(array.size(), static_cast<std::size_t>(max));
    // Appended piece by piece: GCC 12 misreads "[" + text as an overlapping copy (-Wrestrict).
    std::string line;
    line += '[';
    line += text;
    line += "] ";
    // A byte needs at most three digits and the terminator, so this buffer can't be outgrown.
    char number[8];
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) line += ", ";
        std::snprintf(number, sizeof number, format == "X2" ? "%02X" : (format == "x2" ? "%02x" : "%u"),
                      static_cast<unsigned>(array[i]));
        line += number;
    }
    D::Log(line);
}

} // namespace Zelk::DataService
