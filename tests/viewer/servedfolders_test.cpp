// What the library scheme hands to a page: the pages and what they use, and
// never the user's databases, settings or bookmark, whatever they are named
// or however a page reaches them.

#include "viewer/libraryscheme.h"

#include "pagewait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kelvor {
namespace {

// What a keyed database looks like from outside: noise with NUL bytes.
QByteArray databaseBytes()
{
    QByteArray bytes(4096, '\0');
    for (int i = 0; i < bytes.size(); i += 3) bytes[i] = char(i * 37 + 11);
    return bytes;
}

class ServedFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT_TRUE returns from SetUp at once, so no fixture is written under a temporary path
        // that failed to be created.
        ASSERT_TRUE(m_root.isValid() && m_outside.isValid());
        // Every database role gets a real file, so the database cases are refused for what the
        // file is and not merely because it is missing.
        for (const DatabaseInfo& database : allDatabases())
            test::writeFixture(m_layout.databasePath(database.role), databaseBytes());
        // The bookmark, option and system files only need to exist; this test checks whether they
        // are served, never their bytes.
        test::writeFixture(m_layout.bookmarkFile(), "101210350001\r\n3\r\n120\r\n");
        test::writeFixture(m_layout.optionFile(), "1\r\n");
        test::writeFixture(m_layout.coolsysFile(), "\r\n");
        test::writeFixture(m_layout.loginsysFile(), "9\r\n");
        test::writeFixture(m_layout.centreMainPage(), "<p>main</p>");
        test::writeFixture(m_layout.reportPage(), "<p>report</p>");
        test::writeFixture(m_layout.sourcePage(), "\r\n<p class=a2>int x;</p>\r\n");

        // There is one file for each kind of page material, including an upper-case extension, and
        // every one of these is expected to be served.
        for (const char* name : {"page.htm", "page.HTML", "style.css", "code.js", "readme.txt", "picture.jpg",
                                 "icon.svg", "font.woff2", "sound.mp3", "film.mp4", "utf16.htm"})
            test::writeFixture(lib(u"/docs/"_s + QString::fromLatin1(name)), "material");
        // The explicit length of 8 is needed because the bytes hold NULs, which would end a plain
        // literal early. The file becomes a UTF-16 byte-order mark followed by "<p>" in two-byte
        // units, and it is still expected to be served, unlike notes.htm.
        test::writeFixture(lib(u"/docs/utf16.htm"_s), QByteArray("\xFF\xFE<\0p\0>\0", 8));
        // This has a page name but database bytes, and it is expected to be refused.
        test::writeFixture(lib(u"/docs/notes.htm"_s), databaseBytes());
        test::writeFixture(lib(u"/docs/settings.ini"_s), "[x]\r\n");
        test::writeFixture(lib(u"/docs/data.mdb"_s), databaseBytes());
        test::writeFixture(lib(u"/docs/data.json"_s), "{}");
        test::writeFixture(lib(u"/docs/player.exe"_s), "MZ");
        test::writeFixture(lib(u"/docs/noname"_s), "x");
        test::writeFixture(lib(u"/docs/journal.htm-journal"_s), "x");
        // A directory with a page name must not be served as a file.
        QDir().mkpath(lib(u"/docs/folder.htm"_s));
        test::writeFixture(m_outside.path() + u"/outside.htm"_s, "<p>outside</p>");
        // A symlink inside docs points at a page that lies outside the library.
        ASSERT_TRUE(QFile::link(m_outside.path() + u"/outside.htm"_s, lib(u"/docs/out.htm"_s)));
        // Linking the whole outside folder lets "linked/outside.htm" reach it through a linked
        // folder rather than a linked file.
        ASSERT_TRUE(QFile::link(m_outside.path(), lib(u"/linked"_s)));
        // A symlink that stays inside the library is expected to be served, so links are judged by
        // where they end.
        ASSERT_TRUE(QFile::link(lib(u"/docs/page.htm"_s), lib(u"/docs/inside-link.htm"_s)));
        // Named as a page, leading to the bookmark, the favourites or settings.
        ASSERT_TRUE(QFile::link(m_layout.bookmarkFile(), lib(u"/docs/bookmark.htm"_s)));
        ASSERT_TRUE(QFile::link(m_layout.optionFile(), lib(u"/docs/option.htm"_s)));
        // The POSIX link call makes a hard link, which shares the option file's inode and has no
        // symlink to resolve. It is still expected to be refused.
        ASSERT_EQ(::link(QFile::encodeName(m_layout.optionFile()).constData(),
                         QFile::encodeName(lib(u"/docs/option-twin.htm"_s)).constData()),
                  0);
        // This creates a FIFO named as a page; opening it for reading could block until a writer
        // appears.
        ASSERT_EQ(::mkfifo(QFile::encodeName(lib(u"/docs/pipe.htm"_s)).constData(), 0600), 0);
        // Binding a Unix socket creates a socket node at the path. The descriptor is kept in
        // m_socket so TearDown can close it.
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(lib(u"/docs/socket.htm"_s));
        // sun_path is a fixed array; the path plus the NUL that qstrcpy writes must fit, hence a
        // strictly-less check.
        ASSERT_LT(socketPath.size(), qsizetype(sizeof address.sun_path));
        qstrcpy(address.sun_path, socketPath.constData());
        ASSERT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // This symlink leads to a device that yields zeros without end.
        ASSERT_TRUE(QFile::link(u"/dev/zero"_s, lib(u"/docs/zero.htm"_s)));

        // The per-user folder of generated pages may hold other files of the user.
        const QString generated = generatedPagesFolder(m_layout);
        // Only the first two names are expected to be served through the generated scheme;
        // 779809876576.htm and other.htm are expected to be refused.
        test::writeFixture(generated + u"/100378901021.htm"_s, "<p>source</p>");
        test::writeFixture(generated + u"/453673655535.htm"_s, "<p>report</p>");
        test::writeFixture(generated + u"/779809876576.htm"_s, "1\r\n");
        test::writeFixture(generated + u"/other.htm"_s, "<p>other</p>");
    }
    void TearDown() override
    {
        // m_socket stays -1 when SetUp stopped before creating the socket, so only a real
        // descriptor is closed.
        if (m_socket >= 0) ::close(m_socket);
        // The generated folder is removed so its files do not carry into the next test.
        QDir(generatedPagesFolder(m_layout)).removeRecursively();
    }

    // The relative part must begin with "/", because it is joined to the library folder as is.
    QString lib(const QString& relative) const { return m_layout.libraryFolder() + relative; }

    QTemporaryDir m_root;
    QTemporaryDir m_outside;
    // Members are built in declaration order, so m_root already holds its path when m_layout is
    // built from it.
    LibraryLayout m_layout{m_root.path()};
    int m_socket = -1;
};

// Each address is put to both servableFile and openServable, and the two must agree on every case.
TEST_F(ServedFoldersTest, servesPageMaterialOnly)
{
    const ServedFolders folders(m_layout);
    const struct {
        const char* address;
        bool served;
    } cases[] = {
        // What pages show and use.
        {"kelvor://library/docs/page.htm", true},
        {"kelvor://library/docs/page.HTML", true},
        {"kelvor://library/docs/style.css", true},
        {"kelvor://library/docs/code.js", true},
        {"kelvor://library/docs/readme.txt", true},
        {"kelvor://library/docs/picture.jpg", true},
        {"kelvor://library/docs/icon.svg", true},
        {"kelvor://library/docs/font.woff2", true},
        {"kelvor://library/docs/sound.mp3", true},
        {"kelvor://library/docs/film.mp4", true},
        {"kelvor://library/docs/utf16.htm", true},
        {"kelvor://library/docs/inside-link.htm", true},
        {"kelvor://library/5617890123/453673655535.htm", true},
        {"kelvor://library/5617890123/100378901021.htm", true},
        {"kelvor://mainpage/main.htm", true},
        {"kelvor://generated/100378901021.htm", true},
        {"kelvor://generated/453673655535.htm", true},
        // The user's databases, settings and bookmark.
        {"kelvor://library/9800990069/kvjs.mdb", false},
        {"kelvor://library/5678909090/109089090991.htm", false},
        {"kelvor://library/5678909090/109089090981.htm", false},
        {"kelvor://library/6809854763/slinkmore.htm", false},
        {"kelvor://library/2167167235/97208978563.mdb", false},
        {"kelvor://library/5617890123/890187871251.ini", false},
        {"kelvor://library/1997258251/779809876576.htm", false},
        {"kelvor://library/coolsys.ini", false},
        {"kelvor://mainpage/../loginsys.ini", false},
        {"kelvor://generated/779809876576.htm", false},
        {"kelvor://generated/other.htm", false},
        // Not page material, whatever its name says.
        {"kelvor://library/docs/notes.htm", false},
        {"kelvor://library/docs/settings.ini", false},
        {"kelvor://library/docs/data.mdb", false},
        {"kelvor://library/docs/data.json", false},
        {"kelvor://library/docs/player.exe", false},
        {"kelvor://library/docs/noname", false},
        {"kelvor://library/docs/journal.htm-journal", false},
        {"kelvor://library/docs/folder.htm", false},
        // Reached through a link, or not a file at all.
        {"kelvor://library/docs/out.htm", false},
        {"kelvor://library/linked/outside.htm", false},
        {"kelvor://library/docs/bookmark.htm", false},
        {"kelvor://library/docs/option.htm", false},
        {"kelvor://library/docs/option-twin.htm", false},
        {"kelvor://library/docs/pipe.htm", false},
        {"kelvor://library/docs/socket.htm", false},
        {"kelvor://library/docs/zero.htm", false},
        {"kelvor://library/docs/missing.htm", false},
        {"kelvor://elsewhere/docs/page.htm", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        const QUrl url(QString::fromLatin1(c.address));
        EXPECT_EQ(folders.servableFile(url).has_value(), c.served) << c.address;
        // A descriptor is closed as soon as it is checked, so none leaks across the many cases.
        const int descriptor = folders.openServable(url);
        EXPECT_EQ(descriptor >= 0, c.served) << c.address;
        if (descriptor >= 0) ::close(descriptor);
    }
}

TEST_F(ServedFoldersTest, aServedFileIsReadFromItsStart)
{
    const int descriptor = ServedFolders(m_layout).openServable(QUrl(u"kelvor://library/docs/page.htm"_s));
    ASSERT_GE(descriptor, 0);
    QFile file;
    // With AutoCloseHandle, the QFile closes the descriptor it was handed when it is destroyed.
    ASSERT_TRUE(file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    // Reading from a fresh descriptor must yield the whole fixture, so openServable leaves the
    // offset at zero.
    EXPECT_EQ(file.readAll(), QByteArray("material"));
}

}  // namespace
}  // namespace kelvor
