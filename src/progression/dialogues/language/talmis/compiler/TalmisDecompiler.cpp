#include "progression/dialogues/language/talmis/compiler/TalmisDecompiler.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/ScriptLog.h"
#include "progression/dialogues/language/talmis/compiler/ByteFormat.h"

#include "platform/core/Exception.h"
#include "platform/engine/Files.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Orvantis::Languages::Talmis::Compiler {

TalmisDecompiler::TalmisDecompiler(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
    _stringsCache.reserve(100);
}

std::shared_ptr<Tokens> TalmisDecompiler::Decompile(std::span<const std::uint8_t> bytes) {
    _source = bytes;
    _reader.SetSource(bytes);
    _tokens = std::make_shared<Tokens>();
    _stringsCache.clear();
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
    _tokens = std::make_shared<Tokens>();
    _stringsCache.clear();
    return Read();
}

void TalmisDecompiler::Add(Token kind, std::string text) { _tokens->Emplace(std::move(text), kind, -1, -1, -1); }

std::string TalmisDecompiler::Take(std::size_t index) {
    if (_countedUses && --_uses[index] == 0) return std::move(_stringsCache[index]);
    return _stringsCache[index];
}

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

} // namespace

SyntaxToken& TalmisDecompiler::AddBare(Token kind) { return _tokens->Emplace(kind, -1, -1, -1); }

std::string TalmisDecompiler::CachedText() {
    const std::int32_t index = _shortMode ? _reader.GetShort() : _reader.GetByte();
    if (index < 0 || index >= static_cast<std::int32_t>(_stringsCache.size()))
        throw ArgumentOutOfRangeException("index");
    return Take(static_cast<std::size_t>(index));
}

// Reads the records ahead without the reader: how often each cached text is read, and how many tokens the
// records make. False where the records are damaged before their end of file; the reading itself then
// reports them, and every text is copied.
bool TalmisDecompiler::CountUses(std::int32_t& tokens) {
    const auto position = static_cast<std::size_t>(_reader.Position());
    const std::span<const std::uint8_t> rest =
        _source.subspan(position, static_cast<std::size_t>(_reader.DataSize()) - position);
    _uses.assign(_stringsCache.size(), 0);
    tokens = 0;
    const std::size_t width = _shortMode ? 2 : 1;
    std::size_t at = 0;
    const std::array<ERecord, 256>& records = Records();
    for (std::int32_t count = 0; at < rest.size() && count < MaxRecords; ++count) {
        const std::uint8_t code = rest[at++];
        switch (records[code]) {
        case ERecord::Cached:
        case ERecord::Localized: {
            if (rest.size() - at < width) return false;
            const std::int32_t index =
                _shortMode ? static_cast<std::int16_t>(rest[at] | (rest[at + 1] << 8)) : rest[at];
            at += width;
            if (index < 0 || index >= static_cast<std::int32_t>(_uses.size())) return false;
            ++_uses[static_cast<std::size_t>(index)];
            tokens += records[code] == ERecord::Localized ? 2 : 1;
            break;
        }
        case ERecord::Assign:
            if (at == rest.size()) return false;
            if (!AssignSign(rest[at++]).empty()) ++tokens;
            break;
        case ERecord::Skipped:
            break;
        case ERecord::Forbidden:
            return false;
        case ERecord::TypeOnly:
            ++tokens;
            if (static_cast<Token>(code) == Token::Eof) return true;
            break;
        }
    }
    return false;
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
        Add(kind, std::string());
        Add(kind, CachedText());
        return;
    case ERecord::Assign: {
        const std::string_view sign = AssignSign(_reader.GetByte());
        if (!sign.empty()) Add(Token::Assign, std::string(sign));
        return;
    }
    case ERecord::Skipped:
        return;
    case ERecord::Forbidden:
        throw NotImplementedException("TokenType[" + KindName(code) + ":" + std::to_string(_index) + "]");
    case ERecord::TypeOnly:
        break;
    }
    Add(kind, std::string());
}

// The records once CountUses has walked them whole: every index is in the cache, every sign byte is
// there and an end of file comes before the data ends and within MaxRecords, so they are read straight
// from the bytes. What they make and the failure of a first record that adds no token are the checked
// reading's.
void TalmisDecompiler::ReadCounted() {
    const std::array<ERecord, 256>& records = Records();
    const std::uint8_t* at = _source.data() + _reader.Position();
    for (;;) {
        const std::uint8_t code = *at++;
        const auto kind = static_cast<Token>(code);
        const ERecord record = records[code];
        if (record == ERecord::Cached || record == ERecord::Localized) {
            const auto index =
                static_cast<std::size_t>(_shortMode ? static_cast<std::int16_t>(at[0] | (at[1] << 8)) : at[0]);
            at += _shortMode ? 2 : 1;
            if (record == ERecord::Localized) AddBare(kind);
            std::string& value = AddBare(kind).Value;
            if (--_uses[index] == 0)
                value = std::move(_stringsCache[index]);
            else
                value = _stringsCache[index];
        } else if (record == ERecord::Assign) {
            const std::string_view sign = AssignSign(*at++);
            if (!sign.empty()) AddBare(Token::Assign).Value = sign;
        } else if (record == ERecord::TypeOnly) {
            AddBare(kind);
        }
        ++_index;
        if (_tokens->Empty()) throw ArgumentOutOfRangeException("index");
        if (record == ERecord::TypeOnly && kind == Token::Eof) return;
    }
}

std::shared_ptr<Tokens> TalmisDecompiler::Read() {
    _countedUses = false;
    _version = _reader.GetByte();
    if (_version != 0) throw Platform::DataException("Wrong version!");
    const std::uint8_t mode = _reader.GetByte();
    if (mode >= 2) throw Platform::DataException(std::string("Unsupported! ") + (_shortMode ? "True" : "False"));
    _shortMode = mode == 1;
    _cacheSize = _shortMode ? _reader.GetShort() : _reader.GetByte();
    _stringsCache.reserve(static_cast<std::size_t>(std::max(_cacheSize, 0)));
    for (std::int32_t i = 0; i < _cacheSize; ++i) _stringsCache.push_back(_reader.GetStringOptimal());
    std::int32_t tokens = 0;
    _countedUses = CountUses(tokens);
    if (_countedUses) {
        _tokens->Reserve(static_cast<std::size_t>(tokens));
        ReadCounted();
        _stringsCache.clear();
        return std::move(_tokens);
    }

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
    _stringsCache.clear();
    if (!ended) {
        if (records >= MaxRecords) ScriptLog(Platform::ELogLevel::Error, "[TalmisDecompiler.Guard]", {});
        _tokens.reset();
        throw Platform::DataException("Compiled script has no end of file after " + std::to_string(records) +
                                      " records");
    }
    return std::move(_tokens);
}

} // namespace Orvantis::Languages::Talmis::Compiler
