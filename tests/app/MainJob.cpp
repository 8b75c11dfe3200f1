/*
 * Runs the game inside the test process and turns its standard output into frame-numbered steps
 * that tests can search. Every run goes through PlayOn. The long chapters are played into static
 * folders that last as long as the program, Record notes how each one ended, and CopyOver hands
 * the saved files to the test at hand. Home builds on the City's result, so a failure there
 * travels on to whichever test asks for home.
 */
#include "MainJob.h"

#include "SuiteHome.h"
#include "persistence/dataservice/FileDataService.h"
#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <utility>

namespace Tests::App {

Step GameRun::Find(std::string_view prefix) const {
    for (const Step& step : steps) {
        if (step.text.starts_with(prefix)) return step;
    }
    return {};
}

// Rests on Step's default frame of -1, so a match on frame 0 still counts as found.
bool GameRun::Has(std::string_view prefix) const { return Find(prefix).frame >= 0; }

GameRun MainJob::Play(std::vector<std::string> extra, std::filesystem::path content) {
    return PlayOn(folder.Path(), std::move(extra), std::move(content));
}

std::filesystem::path MainJob::SavePath() const { return folder.Path() / Zelk::DataService::FileDataService::FileName; }

void MainJob::PlayTheCityChapter() { CopyOver(TheCityChapter()); }

void MainJob::PlayHome() { CopyOver(TheHome()); }

// The exit code and the save are asserted first, so a chapter that failed leaves this test's
// folder as it was. Logged errors fail the test but the files are still copied. Subfolders are
// skipped, and files of other names already in the folder stay.
void MainJob::CopyOver(const Chapter& chapter) {
    ASSERT_EQ(chapter.exitCode, GameApplication::ExitPlayed) << chapter.failed;
    ASSERT_TRUE(chapter.saved);
    EXPECT_TRUE(chapter.errors.empty()) << "the chapter logged: " << chapter.errors;
    for (const auto& entry : std::filesystem::directory_iterator(chapter.folder.Path())) {
        if (!entry.is_regular_file()) continue;
        std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

const GameRun& MainJob::TheCityChapterRun() { return TheCityChapter().run; }

// The log counts cover everything this test has captured so far, not the given run alone, so an
// error from an earlier Play fails this check too. A script line without " ok: " fails the test
// but is still returned.
std::vector<std::string> MainJob::ExpectPlayedClean(const GameRun& run) {
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    std::vector<std::string> lines;
    for (const Step& step : run.steps) {
        if (!step.text.starts_with("line ")) continue;
        EXPECT_NE(step.text.find(" ok: "), std::string::npos) << step.text;
        lines.push_back(step.text);
    }
    EXPECT_FALSE(lines.empty());
    EXPECT_TRUE(run.Has("save written"));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
    return lines;
}

std::filesystem::path MainJob::ContentWith(const std::filesystem::path& table,
                                           const std::function<void(nlohmann::json&)>& edit) {
    const std::filesystem::path copy = copiedContent.Path() / "content";
    // Copied once per test: a second call edits the same copy, so changes to several tables add
    // up.
    if (!std::filesystem::exists(copy))
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = copy / table;
    const Platform::Result<std::string> text = Platform::Engine::Files::ReadWhole(file);
    EXPECT_TRUE(text.Ok()) << file;
    nlohmann::json rows = nlohmann::json::parse(text.Ok() ? text.Value() : std::string("null"));
    edit(rows);
    EXPECT_TRUE(Platform::Engine::Files::WriteAtomically(file, rows.dump(1)).Ok());
    return copy;
}

// Called once per script on the same chapter: the exit code, the save flag and the run are
// replaced each time, while the errors add up and the first failed line is kept.
void MainJob::Record(Chapter& chapter, const GameRun& run, const Platform::LogCapture& log) {
    chapter.exitCode = run.exitCode;
    chapter.saved = run.Has("save written");
    for (const Step& step : run.steps)
        if (chapter.failed.empty() && step.text.find(" failed: ") != std::string::npos) chapter.failed = step.text;
    for (const Platform::LogCapture::Line& line : log.Lines())
        if (line.level >= Platform::ELogLevel::Error) chapter.errors += line.text + "\n";
    chapter.run = run;
}

const MainJob::Chapter& MainJob::TheCityChapter() {
    static Chapter chapter;
    static bool played = false;
    if (played) return chapter;
    // Set before the chapter is played, so one that fails is not played again and later tests meet
    // the same recorded failure.
    played = true;
    const std::filesystem::path script = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts" / "city.script";
    // A capture of its own, which takes the chapter's lines while it lives.
    const Platform::LogCapture chapterLog;
    Record(chapter, PlayOn(chapter.folder.Path(), {"--script", script.string()}, VARNHOLT_CONTENT_DIR), chapterLog);
    return chapter;
}

const MainJob::Chapter& MainJob::TheHome() {
    const std::optional<std::filesystem::path> suite = SuiteHome::Folder();
    if (!suite) return PlayedHome();
    static Chapter home;
    static bool copied = false;
    if (copied) return home;
    copied = true;
    const Platform::Result<> copy = SuiteHome::CopyOver(*suite, home.folder.Path());
    // A failed copy is told in the fields of a failed run, so CopyOver reports both the same way.
    home.exitCode = copy ? GameApplication::ExitPlayed : -1;
    home.saved = copy.Ok();
    home.failed = copy.Error();
    return home;
}

const MainJob::Chapter& MainJob::PlayedHome() {
    static Chapter home;
    static bool played = false;
    if (played) return home;
    played = true;
    const Chapter& city = TheCityChapter();
    home.exitCode = city.exitCode;
    home.saved = city.saved;
    home.failed = city.failed;
    home.errors = city.errors;
    if (city.exitCode != GameApplication::ExitPlayed || !city.saved) return home;
    for (const auto& entry : std::filesystem::directory_iterator(city.folder.Path()))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), home.folder.Path() / entry.path().filename());
    for (const std::string_view name : HomeChain) {
        const std::filesystem::path script = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts" / name;
        const Platform::LogCapture chapterLog;
        Record(home, PlayOn(home.folder.Path(), {"--script", script.string()}, VARNHOLT_CONTENT_DIR), chapterLog);
        // Stops at the first script that did not end well. Going on would let the next Record
        // replace its exit code and save flag, and would play on a folder that lacks the expected
        // save.
        if (home.exitCode == GameApplication::ExitPlayed && home.saved && home.errors.empty()) continue;
        home.failed = std::string(name) + ": " + home.failed;
        break;
    }
    return home;
}

// Asks PlayedHome rather than TheHome, so what is written never comes from a copy of the suite's
// home. Logged errors are asserted here, so a home that logged any is not written.
void MainJob::WriteTheSuitesHome(const std::filesystem::path& to) {
    if (const std::optional<std::filesystem::path> played = SuiteHome::PlayedFolder()) {
        const Platform::Result<> checked = SuiteHome::CheckPlayed(*played);
        ASSERT_TRUE(checked.Ok()) << checked.Error();
        const Platform::Result<> written = SuiteHome::Write(*played, to);
        ASSERT_TRUE(written.Ok()) << written.Error();
        return;
    }
    const Chapter& home = PlayedHome();
    ASSERT_EQ(home.exitCode, GameApplication::ExitPlayed) << home.failed;
    ASSERT_TRUE(home.saved);
    ASSERT_TRUE(home.errors.empty()) << "the chapters logged: " << home.errors;
    const Platform::Result<> written = SuiteHome::Write(home.folder.Path(), to);
    ASSERT_TRUE(written.Ok()) << written.Error();
}

GameRun MainJob::PlayOn(const std::filesystem::path& data, std::vector<std::string> extra,
                        std::filesystem::path content) {
    // Strict, so that an unhandled error of a frame fails the test instead of being counted.
    std::vector<std::string> arguments = {"--data-dir", data.string(), "--clock", "headless", "--strict"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    // The views point into the strings of arguments, which must stay unchanged until Main returns.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    GameRun run;
    run.exitCode = GameApplication::Main(views, {"0.1.0", std::move(content), false, VARNHOLT_RESOURCES_DIR}, out, err);
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        Step step;
        const std::string open = "[frame ";
        const auto close = line.find("] ");
        EXPECT_TRUE(line.starts_with(open) && close != std::string::npos) << "not a step: " << line;
        if (!line.starts_with(open) || close == std::string::npos) continue;
        // For "[frame 12] save written" the opening is 7 characters long and close is 9, so the 2
        // characters from 7 give frame 12 and the text starts at 11. Lines of another shape have
        // failed the test and been skipped above.
        step.frame = std::stoll(line.substr(open.size(), close - open.size()));
        step.text = line.substr(close + 2);
        run.steps.push_back(std::move(step));
    }
    return run;
}

} // namespace Tests::App
