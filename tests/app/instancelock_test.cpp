/*
 * Checks the single-instance lock file, and the local socket a later start uses to pass its
 * request to the running copy. The lock is exclusive between holders of one path and is released
 * when its holder is destroyed. Its default path lies in XDG_RUNTIME_DIR. The channel test
 * listens, forwards from another thread, and reads the request from the requested signal.
 */
#include "app/instancelock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

using namespace kelvor;

namespace {

TEST(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kelvor.lock"_s);
    auto first = std::make_unique<InstanceLock>(path);
    ASSERT_TRUE(first->tryAcquire());
    EXPECT_TRUE(first->tryAcquire()) << "asking again keeps the lock";

    InstanceLock second(path);
    EXPECT_FALSE(second.tryAcquire());

    // Destroying the first holder releases the lock, and only then can the second take it.
    first.reset();
    EXPECT_TRUE(second.tryAcquire());
}

TEST(InstanceLockTest, DefaultPathIsInTheRuntimeFolder)
{
    QTemporaryDir runtime;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QString path = InstanceLock::defaultPath();
    // Restores the variable, or unsets it if it was absent, straight after reading, so later tests
    // see the original environment.
    if (saved.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", saved);

    EXPECT_EQ(path, runtime.filePath(u"kelvor.lock"_s));
}

}  // namespace

#include "app/instancechannel.h"

#include <QSignalSpy>

#include <future>

namespace {

// A later start hands its request to the copy that holds the lock, over the socket beside it.
TEST(InstanceChannelTest, ALaterStartsRequestReachesTheRunningCopy)
{
    QTemporaryDir dir;
    const QString socket = InstanceChannel::socketPathFor(dir.filePath(u"kelvor.lock"_s));
    EXPECT_FALSE(InstanceChannel::forward(socket, {WindowRequest::Kind::Search, u"x"_s}, 200)) << "nobody listens yet";

    InstanceChannel channel(socket);
    ASSERT_TRUE(channel.listen());
    QSignalSpy requested(&channel, &InstanceChannel::requested);
    // forward runs on another thread while requested.wait spins this thread's event loop, which
    // the listening channel needs in order to accept the connection.
    auto sent = std::async(std::launch::async, [&] {
        return InstanceChannel::forward(socket, {WindowRequest::Kind::Search, u"cpp:vector"_s});
    });
    ASSERT_TRUE(requested.wait(5000));
    EXPECT_TRUE(sent.get());
    // The signal's first argument carries the WindowRequest inside a QVariant.
    const auto request = requested.first().first().value<WindowRequest>();
    EXPECT_EQ(request.kind, WindowRequest::Kind::Search);
    EXPECT_EQ(request.text, u"cpp:vector"_s);
}

}  // namespace
