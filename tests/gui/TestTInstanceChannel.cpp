#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <future>

#include "shell/TInstanceChannel.h"
#include "support/TempDir.h"

namespace {

// A later start, on a thread of its own as in a process of its own: it waits for the window's
// answer while the window's thread goes on.
std::future<bool> LaterStart(const QString& name, const QStringList& paths) {
    return std::async(std::launch::async, [name, paths] {
        TInstanceChannel later(name);
        return later.HandOverOrListen(paths);
    });
}

bool Finished(std::future<bool>& start) {
    return QTest::qWaitFor(
        [&] { return start.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        15'000);
}

TEST(InstanceChannel, ALaterStartHandsItsPathsToTheWindow) {
    TempDir dir;
    const QString name = QString::fromStdString(dir / "session.socket");
    TInstanceChannel window(name);
    ASSERT_FALSE(window.HandOverOrListen({})) << "the first start is the window";
    QSignalSpy arrived(&window, &TInstanceChannel::PathsArrived);

    const QStringList paths{"/tmp/a b", QString::fromUtf8("/tmp/секрет"), "/tmp/line\nbreak"};
    std::future<bool> later = LaterStart(name, paths);
    ASSERT_TRUE(Finished(later));
    EXPECT_TRUE(later.get()) << "the window took the paths";
    ASSERT_EQ(arrived.count(), 1);
    EXPECT_EQ(arrived.at(0).at(0).toStringList(), paths);

    std::future<bool> empty = LaterStart(name, {});
    ASSERT_TRUE(Finished(empty));
    EXPECT_TRUE(empty.get());
    ASSERT_EQ(arrived.count(), 2);
    EXPECT_TRUE(arrived.at(1).at(0).toStringList().isEmpty());
}

// What a program that ended left at the socket's place does not keep the next start from being
// the window.
TEST(InstanceChannel, ALeftOverSocketIsReplaced) {
    TempDir dir;
    const QString name = QString::fromStdString(dir / "session.socket");
    {
        QFile leftOver(name);
        ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    }
    TInstanceChannel window(name);
    EXPECT_FALSE(window.HandOverOrListen({"/tmp/x"}));
    QSignalSpy arrived(&window, &TInstanceChannel::PathsArrived);
    std::future<bool> later = LaterStart(name, {"/tmp/y"});
    ASSERT_TRUE(Finished(later));
    EXPECT_TRUE(later.get());
    ASSERT_EQ(arrived.count(), 1);
}

}  // namespace
