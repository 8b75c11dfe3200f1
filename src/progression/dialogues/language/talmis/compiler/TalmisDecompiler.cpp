#include "progression/dialogues/language/talmis/compiler/TalmisDecompiler.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/ScriptLog.h"
#include "progression/dialogues/language/talmis/compiler/ByteFormat.h"

#include "persistence/binary/Utf8.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Orvantis::Languages::Talmis::Compiler {

TalmisDecompiler::TalmisDecompiler(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

std::shared_ptr<Tokens> TalmisDecompiler::Decompile(std::span<const std::uint8_t> bytes) {
    _source = bytes;
    _reader.SetSource(bytes);
    return Read();
}

std::shared_ptr<Tokens> TalmisDecompiler::Decompile(std::string_view relativePath) {
    const std::filesystem::path path = InsideDataFolder(_dataFolder, relativePath);
    if (!Platform::Engine::Files::IsFile(path))
        throw Platform::Exception("File with path '" + path.string() + "' was not found!");
    auto bytes = Platform::Engine::Files::ReadWhole(path);
    if (!bytes) throw Platform::Exception(bytes.Error());
    if (_buffer.size() < bytes->size()) _buffer.resize(bytes->size());
    if (!bytes->empty()) std::memcpy(_buffer.data(), bytes->data(), bytes->size());
    _source = std::span<const std::uint8_t>(_buffer.data(), bytes->size());
    _reader.SetSource(_source);
    return Read();
}

void TalmisDecompiler::Add(Token kind, std::string_view text) { AddBare(kind).Value.assign(text); }

namespace {

// The record of every byte a type code can be, looked up once.
const std::array<ERecord, 256>& Records() {
    static const std::array<ERecord, 256> records = [] {
        std::array<ERecord, 256> all{};
        for (std::size_t code = 0; code < all.size(); ++code) all[code] = RecordOf(static_cast<std::int32_t>(code));
        return all;
    }();
    return records;
}

bool WellFormed(const std::uint8_t* begin, const std::uint8_t* end) {
    return QuorvelLib::Utils::Utf8::WellFormed(std::span<const std::uint8_t>(begin, end));
}

} // namespace

std::string_view TalmisDecompiler::CachedText() {
    const std::int32_t index = _shortMode ? _reader.GetShort() : _reader.GetByte();
    if (index < 0 || index >= static_cast<std::int32_t>(_texts.size())) throw ArgumentOutOfRangeException("index");
    return _texts[static_cast<std::size_t>(index)];
}

// The texts of a cache whose texts are all whole and well-formed, as views into the bytes; false, with the
// reader where it was, for any other. A text whose count byte is below 0x80 is checked together with the
// texts before it: that byte can neither end nor continue a sequence, so the run is well-formed exactly
// when each of its texts is, and one check covers the many short texts of a script.
bool TalmisDecompiler::ViewTexts() {
    const std::uint8_t* const begin = _source.data() + _reader.Position();
    const std::uint8_t* const end = _source.data() + _reader.DataSize();
    const std::uint8_t* at = begin;
    const std::uint8_t* run = nullptr;
    for (std::int32_t i = 0; i < _cacheSize; ++i) {
        if (at == end) return false;
        const std::uint8_t first = *at;
        std::size_t length = first;
        std::size_t countSize = 1;
        if (first == 255) {
            if (end - at < 3) return false;
            const auto count = static_cast<std::int16_t>(at[1] | (at[2] << 8));
            if (count < 0) return false;
            length = static_cast<std::size_t>(count);
            countSize = 3;
        }
        if (static_cast<std::size_t>(end - at) - countSize < length) return false;
        at += countSize;
        if (first < 0x80) {
            if (run == nullptr) run = at;
        } else {
            if (run != nullptr && !WellFormed(run, at - countSize)) return false;
            run = nullptr;
            if (!WellFormed(at, at + length)) return false;
        }
        _texts.emplace_back(reinterpret_cast<const char*>(at), length);
        at += length;
    }
    if (run != nullptr && !WellFormed(run, at)) return false;
    _reader.Skip(static_cast<std::int32_t>(at - begin));
    return true;
}

// The cache: views into the bytes, or, where a text is cut or ill-formed, the reader's own reads, which
// mend each ill-formed text or fail with the reader's reason.
void TalmisDecompiler::ReadTexts() {
    _texts.clear();
    _mended.clear();
    if (_cacheSize <= 0) return;
    const auto count = static_cast<std::size_t>(_cacheSize);
    _texts.reserve(count);
    if (ViewTexts()) return;
    _texts.clear();
    // Reserved whole first: the views point into these strings, which must not move.
    _mended.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        _mended.push_back(_reader.GetStringOptimal());
        _texts.emplace_back(_mended.back());
    }
}

void TalmisDecompiler::ReadRecord() {
    const std::int32_t code = _reader.GetByte();
    const auto kind = static_cast<Token>(code);
    switch (RecordOf(code)) {
    case ERecord::Cached:
        Add(kind, CachedText());
        return;
    case ERecord::Localized:
        // The "#" or "$" operator, then the tag or key.
        AddBare(kind);
        Add(kind, CachedText());
        return;
    case ERecord::Assign: {
        const std::string_view sign = AssignSign(_reader.GetByte());
        if (!sign.empty()) Add(Token::Assign, sign);
        return;
    }
    case ERecord::Skipped:
        return;
    case ERecord::Forbidden:
        throw NotImplementedException("TokenType[" + KindName(code) + ":" + std::to_string(_index) + "]");
    case ERecord::TypeOnly:
        break;
    }
    AddBare(kind);
}

// The records read straight from the bytes, each checked as it is read: true once the end of file is
// read, false at the first record that is not whole or that the checked reading turns down (a cut index,
// an index past the cache, a forbidden code, a first record without a token, no end of file within
// MaxRecords). Nothing is counted then, and the list holds what was read so far.
bool TalmisDecompiler::ReadWhole() {
    const std::array<ERecord, 256>& records = Records();
    const std::uint8_t* at = _source.data() + _reader.Position();
    const std::uint8_t* const end = _source.data() + _reader.DataSize();
    const std::size_t width = _shortMode ? 2 : 1;
    const std::size_t texts = _texts.size();
    // Most records take two bytes and make one token; the list grows past this where they don't.
    _tokens->Reserve(std::min<std::size_t>(static_cast<std::size_t>(end - at) / 2 + 1, 2 * MaxRecords));
    for (std::int32_t count = 0; at < end && count < MaxRecords; ++count) {
        const std::uint8_t code = *at++;
        const auto kind = static_cast<Token>(code);
        const ERecord record = records[code];
        switch (record) {
        case ERecord::Cached:
        case ERecord::Localized: {
            if (static_cast<std::size_t>(end - at) < width) return false;
            const std::int32_t index = _shortMode ? static_cast<std::int16_t>(at[0] | (at[1] << 8)) : at[0];
            at += width;
            if (index < 0 || static_cast<std::size_t>(index) >= texts) return false;
            if (record == ERecord::Localized) AddBare(kind);
            Add(kind, _texts[static_cast<std::size_t>(index)]);
            break;
        }
        case ERecord::Assign: {
            if (at == end) return false;
            const std::string_view sign = AssignSign(*at++);
            if (!sign.empty()) Add(Token::Assign, sign);
            break;
        }
        case ERecord::Skipped:
            break;
        case ERecord::Forbidden:
            return false;
        case ERecord::TypeOnly:
            AddBare(kind);
            if (kind == Token::Eof) {
                _index += count + 1;
                return true;
            }
            break;
        }
        if (_tokens->Empty()) return false;
    }
    return false;
}

std::shared_ptr<Tokens> TalmisDecompiler::Read() {
    _tokens = std::make_shared<Tokens>();
    _version = _reader.GetByte();
    if (_version != 0) throw Platform::DataException("Wrong version!");
    const std::uint8_t mode = _reader.GetByte();
    if (mode >= 2) throw Platform::DataException(std::string("Unsupported! ") + (_shortMode ? "True" : "False"));
    _shortMode = mode == 1;
    _cacheSize = _shortMode ? _reader.GetShort() : _reader.GetByte();
    ReadTexts();
    if (ReadWhole()) {
        _texts.clear();
        return std::move(_tokens);
    }

    // Damaged records: read again from the first one through the checked reads, which say what is wrong.
    _tokens = std::make_shared<Tokens>();
    std::int32_t records = 0;
    bool ended = false;
    while (!_reader.EndOfData() && records < MaxRecords) {
        ReadRecord();
        ++_index;
        ++records;
        if (_tokens->Empty()) throw ArgumentOutOfRangeException("index");
        if (_tokens->Last().Type == Token::Eof) {
            ended = true;
            break;
        }
    }
    _texts.clear();
    if (!ended) {
        if (records >= MaxRecords) ScriptLog(Platform::ELogLevel::Error, "[TalmisDecompiler.Guard]", {});
        _tokens.reset();
        throw Platform::DataException("Compiled script has no end of file after " + std::to_string(records) +
                                      " records");
    }
    return std::move(_tokens);
}

} // namespace Orvantis::Languages::Talmis::Compiler
