// The window with many files: how long adding 10,000 rows takes and what it costs in memory,
// and how long the window's erase run over them takes. scripts/bench-window.sh compares the run
// with tamblit-cli over the same tree.
// Usage: tamblit_window_bench FOLDER   (every file directly inside FOLDER is added, then erased)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/TfrmMain.h"
#include "log/TLog.h"

namespace {

// Resident memory of this process, in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // A settings file of its own for every run: a kept one would count the starts up to the
    // statistics dialog, which waits for an answer.
    const QTemporaryDir settings;
    TMainWindowFiles files = TMainWindowFiles::OfThisProgram();
    files.iniFileName = settings.filePath("tamblit.INI").toStdString();
    TfrmMain window(files);
    window.show();
    QApplication::processEvents();

    const long before = ResidentKiB();
    QElapsedTimer timer;
    timer.start();
    for (const QString& name : names) {
        window.AddPath(QDir(folder).filePath(name).toStdString());
    }
    QApplication::processEvents();
    const double addSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const long added = ResidentKiB() - before;

    timer.start();
    QEventLoop untilRunEnds;
    QObject::connect(&window, &TfrmMain::RunFinished, &untilRunEnds, &QEventLoop::quit);
    window.actDeleteExecute();
    untilRunEnds.exec();
    const double runSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::printf("rows %lld add_s %.3f add_KiB %ld run_s %.3f log_entries %zu\n",
                static_cast<long long>(names.size()), addSeconds, added, runSeconds,
                window.Log().Entries().size());
    QFile::remove(settings.filePath("tamblit-window-bench.INI"));
    return 0;
}
