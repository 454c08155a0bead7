/*
 * Tests readBoundedFile with a cap of 8 bytes: a regular file within the cap is returned whole,
 * and an empty file returns empty bytes. With Refuse, a file over the cap gives nullopt; with
 * ReadPrefix it gives the first 8 bytes. A missing path, a pipe, a link to /dev/zero and a folder
 * give nullopt in every mode tried.
 */
#include "library/boundedread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace kelvor {
namespace {

TEST(BoundedReadTest, OnlyRegularFilesWithinTheCapAreRead)
{
    QTemporaryDir dir;
    const auto file = [&](const QByteArray& bytes) {
        // `bytes` is captured by value because this lambda is stored in the case table and is
        // called after file() has returned.
        return [&dir, bytes](const QString& path) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
    };
    struct Case {
        const char* name;
        std::function<void(const QString&)> lay;
        OverCap overCap;
        std::optional<QByteArray> read;
    };
    const std::vector<Case> cases = {
        {"small file", file("1\r\n"), OverCap::Refuse, QByteArray("1\r\n")},
        {"empty file", file(""), OverCap::Refuse, QByteArray()},
        {"at the cap", file("12345678"), OverCap::Refuse, QByteArray("12345678")},
        {"over the cap", file("123456789"), OverCap::Refuse, std::nullopt},
        {"over the cap, start wanted", file("123456789"), OverCap::ReadPrefix, QByteArray("12345678")},
        {"missing", [](const QString&) {}, OverCap::Refuse, std::nullopt},
        // Each of these would block the window or fill the memory if opened as a file.
        {"pipe", [](const QString& p) { mkfifo(QFile::encodeName(p).constData(), 0600); }, OverCap::ReadPrefix,
         std::nullopt},
        {"link to an endless device", [](const QString& p) { QFile::link(u"/dev/zero"_s, p); }, OverCap::ReadPrefix,
         std::nullopt},
        {"folder", [](const QString& p) { QDir().mkpath(p); }, OverCap::Refuse, std::nullopt},
    };
    int n = 0;
    for (const Case& k : cases) {
        // Numbering the paths gives each case a fresh name, so the layouts never collide.
        const QString path = dir.filePath(QString::number(++n));
        k.lay(path);
        // With cap 8, "12345678" (8 bytes) is read whole, while "123456789" (9 bytes) is refused
        // or cut to its first 8 bytes.
        EXPECT_EQ(readBoundedFile(path, 8, k.overCap), k.read) << k.name;
    }
}

}  // namespace
}  // namespace kelvor
