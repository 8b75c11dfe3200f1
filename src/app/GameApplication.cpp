/*
 * Takes the program from its arguments to an exit code. Main answers the short requests itself and
 * hands a game to Play, which prepares what the sessions share (script, locked data folder,
 * content, log) and then runs one session after another until one asks for no restart. The order
 * matters: the folder is locked before the log file in it is opened, and the log output is in
 * place before a session starts. A script, folder or content that fails gives a "[frame 0]" line
 * and ExitFailed; a log file that does not open is passed on to the session instead.
 */
#include "app/GameApplication.h"

#include "app/GameSession.h"
#include "app/script/Script.h"
#include "composition/AllInstallerManifests.h"
#include "composition/GameContent.h"
#include "composition/InstallerManifest.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Ecs::Bootstrap {

// Both streams are kept as references, so they must outlive the application.
GameApplication::GameApplication(Settings settings, std::ostream& out, std::ostream& err)
    : _settings(std::move(settings)), _out(out), _err(err) {}

// The lock is declared before the log and the sessions, so it is destroyed after them and the
// folder stays held while they exist.
int GameApplication::Play(const GameOptions& options) {
    // A script that does not read or parse fails before anything plays.
    std::optional<std::vector<Script::Line>> script;
    if (options.Script) {
        const auto text = Platform::Engine::Files::ReadWhole(*options.Script, MaxScriptBytes);
        if (!text) {
            _out << "[frame 0] script " << options.Script->string() << " cannot be read: " << text.Error() << '\n'
                 << std::flush;
            return ExitFailed;
        }
        auto lines = Script::Parse(*text);
        if (!lines) {
            _out << "[frame 0] script " << options.Script->string() << ": " << lines.Error() << '\n' << std::flush;
            return ExitFailed;
        }
        script = std::move(*lines);
    }
    std::filesystem::path dataFolder;
    GameContent content;
    // Held until the run ends; a second game on the folder would replace this one's files.
    std::optional<Platform::Engine::Files::FolderLock> lock;
    try {
        dataFolder = Platform::Engine::ResolvePersistentDataPath(options.DataDir, std::string(AppName));
        auto taken = Platform::Engine::Files::FolderLock::Take(dataFolder / LockFileName,
                                                               dataFolder / (std::string(LockFileName) + ".unsafe"));
        // Take answers in two layers: a failed result when the lock could not be tried, and a good
        // result holding nothing when another game has it. The outer test must come first, since
        // *taken may be read only on success.
        if (!taken) {
            _out << "[frame 0] start-up failed: the data folder can't be locked: " << taken.Error() << '\n'
                 << std::flush;
            return ExitFailed;
        }
        if (!*taken) {
            _out << "[frame 0] another game is running on " << dataFolder.string() << '\n' << std::flush;
            return ExitFailed;
        }
        // The local result ends with this block; moving the lock to the outer variable keeps it
        // for the rest of Play.
        lock = std::move(*taken);
        content = GameContent::Load(options.ContentDir.value_or(_settings.ContentFolder), Session::FirstScene,
                                    _settings.ResourcesFolder);
    } catch (const std::exception& error) {
        _out << "[frame 0] start-up failed: " << error.what() << '\n' << std::flush;
        return ExitFailed;
    }
    Platform::LogFileOutput log(_err, options.Verbose ? Platform::ELogLevel::Log : Platform::ELogLevel::Warning);
    const std::filesystem::path logFile = dataFolder / LogFileName;
    Platform::Result<> logOpened;
    const auto opened = Platform::Engine::Files::OpenOwnFile(logFile, dataFolder / UnsafeLogFileName);
    if (opened) {
        log.Adopt(opened->Descriptor);
    } else {
        // A log file that can't be opened does not stop the start: the reason is kept and handed
        // to session.Run.
        logOpened = Platform::Fail(logFile.string() + ": " + opened.Error());
    }
    std::string loggedError;
    // The handler holds log and loggedError by reference, so both are declared before it and
    // outlive it.
    const Platform::ScopedLogOutput logOutput([&log, &loggedError](Platform::ELogLevel level, std::string_view text) {
        // Keeps the first error only. An empty loggedError means "no error yet", so an error
        // without text is stored as "(no text)" to still count.
        if (level >= Platform::ELogLevel::Error && loggedError.empty()) loggedError = text.empty() ? "(no text)" : text;
        log.Write(level, text);
    });
    // The file was moved aside before there was a log to tell it to, so the move is reported now.
    if (opened && opened->MovedAside) {
        log.Write(Platform::ELogLevel::Warning, "[GameApplication] " + logFile.string() +
                                                    " was not a file of its own; it is moved to " +
                                                    opened->MovedAside->string());
    }
    try {
        // A start whose save held damage goes once more from the previous generation, and once more
        // from the save when that one is no better; each session says whether another follows.
        std::optional<Session::Retry> retry;
        for (;;) {
            int code = ExitFailed;
            std::optional<Session::Retry> next;
            {
                // The inner block destroys a session before the next one is made; its code and its
                // wish to restart are taken out first. The session gets a pointer into retry,
                // which is therefore replaced only after the block. The first session gets null.
                Session session(_settings, options, dataFolder, _out, loggedError, retry ? &*retry : nullptr);
                code = session.Run(content, logOpened, script ? &*script : nullptr);
                next = session.Restart();
            }
            // The exit code is that of the last session; the code of one that asks for a restart
            // is dropped.
            if (!next) return code;
            retry = std::move(next);
            // What the session set aside logged is not the next one's first error.
            loggedError.clear();
        }
    } catch (const std::exception& error) {
        _out << "[frame 0] start-up failed: " << error.what() << '\n' << std::flush;
        return ExitFailed;
    }
}

int GameApplication::Main(std::span<const std::string_view> arguments, Settings settings, std::ostream& out,
                          std::ostream& err) {
    const CommandLine command = CommandLine::Parse(arguments);
    switch (command.Action) {
    case CommandLine::EAction::Help:
        out << CommandLine::HelpText();
        return ExitPlayed;
    case CommandLine::EAction::Version:
        out << AppName << ' ' << settings.Version << '\n';
        return ExitPlayed;
    case CommandLine::EAction::Bindings:
        out << Composition::BindingsReport(Ecs::AllInstallerManifests());
        return ExitPlayed;
    case CommandLine::EAction::Error:
        // The refusal goes to the error stream, unlike the answers above, so the normal output
        // stays empty on a bad command line.
        err << AppName << ": " << command.Error << " (see --help)\n";
        return ExitUsage;
    case CommandLine::EAction::Play:
        break;
    }
    // The settings are moved only here, after the version case had its chance to read them.
    GameApplication application(std::move(settings), out, err);
    return application.Play(command.Options);
}

} // namespace Ecs::Bootstrap
