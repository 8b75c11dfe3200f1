#pragma once

#include "persistence/binary/NetDataWriter.h"
#include "platform/core/Result.h"
#include "progression/dialogues/language/talmis/SyntaxTree.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orvantis::Languages::Talmis::Compiler {

// Writes a checked token list as the compiled bytes the game ships: the version, the table of the
// script's distinct texts, then one record per token up to its end of file. An authoring tool; one
// script at a time.
class TalmisCompiler {
public:
    static constexpr std::uint8_t Version = 0;
    static constexpr std::int32_t MaxNarrowStrings = 254;
    static constexpr std::int32_t MaxWideStrings = 32766;

    // The folder WriteFile writes under.
    explicit TalmisCompiler(std::filesystem::path dataFolder = {});

    // The list must end with its end-of-file token. Loud reply conditions have no code and fail.
    std::vector<std::uint8_t> Compile(const Tokens& tokens);
    // Replaces the file at the relative path under the data folder with the last compilation's bytes;
    // a failed write keeps the old file.
    Platform::Result<> WriteFile(std::string_view relativePath) const;

private:
    void BuildCache();
    void WriteToken(const SyntaxToken& token);
    void WriteCached(const SyntaxToken& token);
    void WriteIndex(std::int32_t index);
    bool NextIs(Token kind) const;

    QuorvelLib::Utils::NetDataWriter _writer{true, 16384};
    std::int32_t _tokenIndex = 0;
    bool _shortMode = false;
    std::vector<std::string> _stringsCache;
    const Tokens* _tokens = nullptr;
    // Where each cached text sits, so a look-up costs no scan of the cache.
    std::unordered_map<std::string_view, std::int32_t> _cacheIndex;
    std::filesystem::path _dataFolder;
};

} // namespace Orvantis::Languages::Talmis::Compiler
