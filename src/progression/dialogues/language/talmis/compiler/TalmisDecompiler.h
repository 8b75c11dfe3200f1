#pragma once

#include "persistence/binary/NetDataReader.h"
#include "progression/dialogues/language/talmis/SyntaxTree.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvantis::Languages::Talmis::Compiler {

// Reads compiled script bytes back into the token list the parser takes. Every byte is checked: whole
// records are read straight from the bytes, and the first record that is not whole sends the script
// through the reader's checked reads from its first record, so damaged bytes fail with an exception and
// never give a list without its end of file. One script at a time.
class TalmisDecompiler {
public:
    // Records read in one call before the reader gives up on finding the end of file.
    static constexpr std::int32_t MaxRecords = 100000;

    // The folder Decompile by path reads under.
    explicit TalmisDecompiler(std::filesystem::path dataFolder = {});

    std::shared_ptr<Tokens> Decompile(std::span<const std::uint8_t> bytes);
    // The file at the relative path under the data folder.
    std::shared_ptr<Tokens> Decompile(std::string_view relativePath);

    // Records read over every call of this reader.
    std::int32_t RecordsRead() const { return _index; }

private:
    std::shared_ptr<Tokens> Read();
    void ReadTexts();
    bool ViewTexts();
    bool ReadWhole();
    void ReadRecord();
    std::string_view CachedText();
    void Add(Token kind, std::string_view text);
    // A token of the kind with no text, at the end of the list.
    SyntaxToken& AddBare(Token kind) { return _tokens->Emplace(kind, -1, -1, -1); }

    std::uint8_t _version = 0;
    QuorvelLib::Utils::NetDataReader _reader;
    // The cache's texts: views into the bytes being read, or into _mended where a text had to be mended.
    std::vector<std::string_view> _texts;
    // The texts as the reader's checked reads give them, for a cache that holds an ill-formed one.
    std::vector<std::string> _mended;
    std::span<const std::uint8_t> _source;
    std::shared_ptr<Tokens> _tokens;
    bool _shortMode = false;
    std::int32_t _cacheSize = 0;
    std::int32_t _index = 0;
    // A file's bytes, kept for the next file that fits.
    std::vector<std::uint8_t> _buffer;
    std::filesystem::path _dataFolder;
};

} // namespace Orvantis::Languages::Talmis::Compiler
