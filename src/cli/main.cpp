// tamblit-cli: the erase run of the window, for scripts and the terminal.

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "erase/AbortCheck.h"
#include "erase/TEraseRun.h"
#include "filesystem/TLocalFileSystemItem.h"
#include "platform/Console.h"
#include "platform/Product.h"

namespace {

constexpr int kExitErased = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Shows on one line of a terminal the share of the run done, the pass of the current file, the
// time left once it can be told, and the file; the notices go to standard error as they come
// (unless told to be quiet).
class TConsoleProgress final : public TEraseRunView {
public:
    TConsoleProgress(bool enabled, bool quiet) : enabled_(enabled), quiet_(quiet) {}

    void Notice(const std::string& text) override {
        if (quiet_) {
            return;
        }
        if (enabled_ && drawn_) {
            std::cerr << "\r\033[K";
        }
        std::cerr << "warning: " << text << "\n" << std::flush;
        Draw();
    }

    void FileStarted(const std::string& fullPath) override {
        path_ = fullPath;
        Draw();
    }
    void ProgressChanged(const TRunProgress& progress) override {
        progress_ = progress;
        Draw();
    }
    void RunEnded() override {
        if (enabled_ && drawn_) {
            std::cerr << "\r\033[K" << std::flush;
        }
    }

private:
    void Draw() {
        if (!enabled_) {
            return;
        }
        // Keep the line short so that it never wraps and \r can always rewrite it.
        constexpr size_t kShownPathLength = 60;
        std::string line = "\r\033[K" + std::to_string(progress_.Percent()) + "% ";
        if (progress_.verifying) {
            line += "verifying ";
        } else if (progress_.pass > 0) {
            line += "pass " + std::to_string(progress_.pass) + "/" +
                    std::to_string(progress_.passes) + " ";
        }
        if (progress_.secondsLeft >= 0) {
            line += DurationText(progress_.secondsLeft) + " left ";
        }
        line += ShownPath(path_, kShownPathLength);
        std::cerr << line << std::flush;
        drawn_ = true;
    }

    bool enabled_;
    bool quiet_;
    bool drawn_ = false;
    std::string path_;
    TRunProgress progress_;
};

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    const std::string programName = "tamblit-cli";
    const TCommandLine commandLine = ParseCommandLine(platform::ProgramArguments(argc, argv));
    switch (commandLine.action) {
        case TCommandLine::TAction::ShowHelp:
            std::cout << UsageText(programName);
            return kExitErased;
        case TCommandLine::TAction::ShowVersion:
            std::cout << programName << " " << GetProgramVersion() << "\n";
            return kExitErased;
        case TCommandLine::TAction::UsageError:
            std::cerr << programName << ": " << commandLine.error << "\n"
                      << "Try '" << programName << " --help' for more information.\n";
            return kExitUsage;
        case TCommandLine::TAction::Erase:
            break;
    }

    // Ctrl+C stops the run between chunks, so that the file being overwritten is reported.
    platform::CatchInterrupts();
    AbortCheckHook = [] {
        if (platform::InterruptRequested()) {
            throw EAbort();
        }
    };

    TFileSystemList eraseList;
    for (const std::string& path : commandLine.paths) {
        eraseList.Add(TLocalFileSystemItem::CreateFromPath(path));
    }
    TLog log;
    TConsoleProgress progress(platform::StandardErrorIsTerminal(), commandLine.quiet);
    TEraseRun run(log, progress);
    const TEraseOutcome outcome = run.Execute(eraseList, commandLine.method, commandLine.verify);
    // The notices were given as they came; the failures follow, newest first.
    for (size_t i = 0; i < log.Entries().size(); ++i) {
        if (!log.IsNotice(i)) {
            std::cerr << log.Entries()[i] << "\n";
        }
    }
    if (outcome == TEraseOutcome::Aborted) {
        std::cerr << "Aborted by user\n";
    }
    return outcome == TEraseOutcome::Done ? kExitErased : kExitFailed;
}
