/*
 * Reads a folder or docset chosen for import into an ImportSource: its content root, default
 * title, page and file lists, link aliases, skip counts and a tree of ImportNode entries.
 * readImportSource checks the path, decides whether it is a docset and runs scanFolder, which
 * walks the content root and passes each entry to takeEntry. The sorted page list gives each page
 * the index that tree nodes refer to. folderTree builds the tree from the folder layout, and
 * docsetTree builds it from the docset's searchIndex table.
 */
#include "importsource.h"

#include "pagetext.h"

#include "import/importerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <sqlite3.h>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <memory>

namespace kelvor::importing {

namespace {

// Title of the folder that gathers the pages no docset entry lists.
const QString kOtherPages = QStringLiteral("其他页面");

bool isPageName(const QString& name)
{
    // The suffix after the last dot, in lower case: "A.HTM" is a page, "a.html.bak" is not.
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm") || suffix == QLatin1String("xhtml");
}

bool isInside(const QString& canonicalRoot, const QString& canonicalPath)
{
    // The '/' keeps a root "/s/doc" from taking "/s/docs/a.html".
    return canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + QLatin1Char('/'));
}

// Why a page cannot be imported, or empty when it can.
QString pageProblem(const QFileInfo& info)
{
    // Size is checked before the file is opened; each returned reason becomes a key of the skip
    // counts.
    if (info.size() > kLargestPage) return QStringLiteral("over 20 MB");
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("unreadable");
    // Only the first 4096 bytes are tested.
    if (looksBinary(file.read(4096))) return QStringLiteral("not an HTML page");
    return {};
}

// A name as it can be shown: bytes that are no UTF-8 as \xHH.
QString shownName(const QByteArray& raw)
{
    QString out;
    for (const char c : raw) {
        const auto b = uchar(c);
        // Printable ASCII is kept; every other byte, including each byte of valid UTF-8 elsewhere
        // in the path, becomes \x and two uppercase hex digits, so 0xE9 shows as "\xE9" and 0x0A
        // as "\x0A".
        if (b >= 0x20 && b < 0x7f) out += QLatin1Char(c);
        else out += QStringLiteral("\\x") + QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return out;
}

// Takes one entry of the folder: a page, another file, or a reason to leave it out.
void takeEntry(ImportSource& source, const QString& relative)
{
    const QString root = source.contentRoot;
    const QFileInfo info(root + QLatin1Char('/') + relative);
    // A link is followed only to a target inside the canonical content root; the target's
    // canonical path is empty when the target does not exist.
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (target.isEmpty() || !isInside(root, target)) {
            ++source.skipped[QStringLiteral("link pointing outside SOURCE")];
            return;
        }
        if (QFileInfo(target).isDir()) {
            ++source.skipped[QStringLiteral("link to a folder")];
            return;
        }
        if (isPageName(relative)) {
            // A link with a page name becomes an alias from its own relative name to its target's,
            // with the root and its '/' cut off; the link itself is not listed as a page.
            source.pageAliases.insert(relative, target.mid(root.size() + 1));
            return;
        }
    } else if (!info.isFile()) {
        // Anything that is neither a link nor a regular file, such as a socket, pipe or device, is
        // left out.
        ++source.skipped[QStringLiteral("not a regular file")];
        return;
    }
    // A link to a file that is not a page also reaches this point and is listed under its link
    // name.
    if (!info.isReadable()) {
        ++source.skipped[QStringLiteral("unreadable")];
        return;
    }
    // Files that are not pages are only listed; pageProblem is not run on them.
    if (!isPageName(relative)) {
        source.files << relative;
        return;
    }
    const QString problem = pageProblem(info);
    if (!problem.isEmpty()) {
        ++source.skipped[problem];
        return;
    }
    source.pages << relative;
}

// Walks the folder: pages, other files, and what is left out. Read with the
// system's own calls, so that a name that is no UTF-8 (which no address of a
// page could name) is seen as it is and reported, and without recursion, so
// that no depth of folders runs out of stack.
void scanFolder(ImportSource& source)
{
    const QByteArray root = QFile::encodeName(source.contentRoot);
    // A stack of folders replaces recursion; the empty name stands for the root itself.
    std::vector<QByteArray> pending{QByteArray()};  // folders to read, relative to the root
    while (!pending.empty()) {
        const QByteArray folder = pending.back();
        pending.pop_back();
        // An unreadable folder is counted and its contents skipped, and the walk goes on.
        DIR* dir = ::opendir((folder.isEmpty() ? root : root + '/' + folder).constData());
        if (!dir) {
            ++source.skipped[QStringLiteral("unreadable folder")];
            continue;
        }
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..") continue;
            const QByteArray relative = folder.isEmpty() ? name : folder + '/' + name;
            // The name is checked before the folder test, so a folder with such a name is not
            // entered either.
            if (!QByteArrayView(name).isValidUtf8()) {
                ++source.skipped[QStringLiteral("name not valid UTF-8")];
                source.skippedNames << QStringLiteral("name not valid UTF-8: %1").arg(shownName(relative));
                continue;
            }
            struct stat st;
            // lstat does not follow links, so a link to a folder is never entered here; it goes to
            // takeEntry, which counts it. An entry whose lstat fails also goes to takeEntry.
            if (::lstat((root + '/' + relative).constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
                pending.push_back(relative);
                continue;
            }
            takeEntry(source, QString::fromUtf8(relative));
        }
        ::closedir(dir);
    }
    // An alias whose target was left out leads nowhere.
    for (auto a = source.pageAliases.begin(); a != source.pageAliases.end();) {
        // Aliases are pruned only after the whole walk, since a target may turn up after its link.
        if (source.pages.contains(a.value())) {
            ++a;
        } else {
            a = source.pageAliases.erase(a);
        }
    }
    // readdir gives no set order, so sorting keeps page indices the same from one run to the next.
    std::sort(source.pages.begin(), source.pages.end());
    std::sort(source.files.begin(), source.files.end());
}

bool isIndexPage(const QString& name)
{
    // Matches the whole name in any case: "INDEX.HTM" matches, "index.xhtml" does not.
    return name.compare(QLatin1String("index.html"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("index.htm"), Qt::CaseInsensitive) == 0;
}

// One folder of the source while the tree is built.
struct Folder {
    // The map keeps sub-folders sorted by name.
    std::map<QString, Folder> folders;
    // Pages stay in the order folderTree adds them, which is the sorted page order.
    std::vector<std::pair<QString, int>> pages;  // file name, page index
};

ImportNode toNode(const QString& name, Folder& folder)
{
    struct Item {
        QString sortKey;
        bool isIndex = false;
        ImportNode node;
    };
    std::vector<Item> items;
    for (auto& [subName, sub] : folder.folders) {
        // Each sub-folder is built first, so the recursion goes as deep as the folders do.
        ImportNode child = toNode(subName, sub);
        // "x.html" beside "x/" introduces the folder: it goes first inside and names it.
        for (auto p = folder.pages.begin(); p != folder.pages.end(); ++p) {
            // The name before the last suffix must match exactly, case included: "a.b.html"
            // introduces "a.b/", and "Guide.html" does not introduce "guide/".
            if (isPageName(p->first) && QFileInfo(p->first).completeBaseName() == subName) {
                ImportNode page;
                page.page = p->second;
                child.children.insert(child.children.begin(), std::move(page));
                child.titlePage = p->second;
                // Erasing invalidates p, so the loop breaks at once; the page then no longer
                // counts among this folder's own pages.
                folder.pages.erase(p);
                break;
            }
        }
        // Folders are pushed before pages, so when lowercased keys are equal the stable sort keeps
        // the folder ahead of the page.
        items.push_back({subName.toLower(), false, std::move(child)});
    }
    for (const auto& [fileName, index] : folder.pages) {
        ImportNode page;
        page.page = index;
        items.push_back({QFileInfo(fileName).completeBaseName().toLower(), isIndexPage(fileName), std::move(page)});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Index pages go first, then everything else by lowercased name.
        if (a.isIndex != b.isIndex) return a.isIndex;
        return a.sortKey < b.sortKey;
    });
    ImportNode node;
    node.folder = true;
    // Page nodes get no title here; only folders carry one, and the top folder's title is empty.
    node.title = name;
    for (Item& item : items) node.children.push_back(std::move(item.node));
    return node;
}

ImportNode folderTree(const QStringList& pages)
{
    Folder root;
    for (int i = 0; i < pages.size(); ++i) {
        // The last part of the path is the file; the parts before it create or find nested
        // folders.
        QStringList parts = pages.at(i).split(QLatin1Char('/'));
        const QString file = parts.takeLast();
        Folder* folder = &root;
        for (const QString& part : parts) folder = &folder->folders[part];
        folder->pages.emplace_back(file, i);
    }
    ImportNode tree = toNode(QString(), root);
    // A source that keeps everything in one sub-folder ("en/") gets no level for it.
    while (tree.children.size() == 1 && tree.children.front().folder && tree.children.front().titlePage < 0) {
        ImportNode only = std::move(tree.children.front());
        tree.children = std::move(only.children);
    }
    return tree;
}

QString plistName(const QString& plistPath)
{
    QFile file(plistPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QString lastKey;
    while (!xml.atEnd()) {
        // A malformed file ends the loop with an error, which leaves the name empty.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("key")) {
            lastKey = xml.readElementText();
        } else if (xml.name() == QLatin1String("string")) {
            const QString value = xml.readElementText();
            if (lastKey == QLatin1String("CFBundleName") && !value.trimmed().isEmpty()) return value.trimmed();
            // Any string clears the remembered key, so only a string right after the CFBundleName
            // key counts.
            lastKey.clear();
        }
    }
    return {};
}

struct DocsetEntry {
    QString name;
    QString type;
    QString path;
};

// These deleters make each throw below still close the statement and the database.
struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementCloser {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};

// The docset's own index, opened read-only; nothing it holds reaches SQL text.
std::vector<DocsetEntry> readSearchIndex(const QString& path)
{
    // fromLocalFile percent-encodes the path, so a '?' or '#' in it stays part of the file name;
    // immutable=1 lets SQLite read without locking.
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?mode=ro&immutable=1";
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // The handle is owned before rc is checked, because a failed open can still return a handle
    // that must be closed.
    std::unique_ptr<sqlite3, SqliteCloser> db(raw);
    if (rc != SQLITE_OK) throw ImportError(QStringLiteral("cannot open the docset index %1").arg(path));
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), "select name, type, path from searchIndex", -1, &rawStatement, nullptr) !=
        SQLITE_OK)
        throw ImportError(QStringLiteral("the docset index %1 has no readable searchIndex table (%2)")
                                 .arg(path, QString::fromUtf8(sqlite3_errmsg(db.get()))));
    // Declared after db, so the statement is finalized before the database is closed.
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement(rawStatement);
    auto column = [&](int i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), i));
        // A NULL column comes back as an empty string.
        return text ? QString::fromUtf8(text).trimmed() : QString();
    };
    std::vector<DocsetEntry> entries;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) entries.push_back({column(0), column(1), column(2)});
    // The loop stops at the first result that is not a row; anything other than SQLITE_DONE is a
    // read error, not the end.
    if (step != SQLITE_DONE)
        throw ImportError(QStringLiteral("cannot read the docset index %1: %2")
                                 .arg(path, QString::fromUtf8(sqlite3_errmsg(db.get()))));
    return entries;
}

// "<dash_entry_...>" markers and the anchor off an index path; empty when it names no local page.
std::pair<QString, QString> entryPage(QString path)
{
    static const QRegularExpression marker(QStringLiteral("<dash_entry_[^>]*>"));
    // Worked: "a/b%20c.html?x=1#sec<dash_entry_name=f>" loses the marker, gives anchor "sec",
    // drops "?x=1" and decodes to "a/b c.html".
    path.remove(marker);
    QString anchor;
    const qsizetype hash = path.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        anchor = path.mid(hash + 1);
        path.truncate(hash);
    }
    const qsizetype query = path.indexOf(QLatin1Char('?'));
    if (query >= 0) path.truncate(query);
    // A ':' left anywhere, as in a scheme such as "https:", means no local page.
    if (path.contains(QLatin1Char(':'))) return {};  // an address on the web
    // cleanPath folds "./" and ".." parts so that the path matches the scanned page names; the
    // anchor is not decoded.
    return {QDir::cleanPath(QUrl::fromPercentEncoding(path.toUtf8())), anchor};
}

ImportNode docsetTree(ImportSource& source, const std::vector<DocsetEntry>& entries)
{
    QHash<QString, int> pageIndex;
    // Maps each page's relative path to its index in the sorted list.
    for (int i = 0; i < source.pages.size(); ++i) pageIndex.insert(source.pages.at(i), i);

    std::map<QString, std::vector<ImportNode>> byType;
    for (const DocsetEntry& entry : entries) {
        auto [path, anchor] = entryPage(entry.path);
        // A path that names a link to a page is replaced by its target's path.
        if (source.pageAliases.contains(path)) path = source.pageAliases.value(path);
        const auto found = pageIndex.constFind(path);
        // Entries with no page, an unknown page or no name are counted as skipped.
        if (path.isEmpty() || found == pageIndex.constEnd() || entry.name.isEmpty()) {
            ++source.skipped[QStringLiteral("docset entry naming no page of the docset")];
            continue;
        }
        ImportNode node;
        node.title = entry.name;
        node.page = *found;
        node.anchor = anchor;
        // The map keeps type folders sorted by type name; entries with an empty type go under
        // "Entry".
        byType[entry.type.isEmpty() ? QStringLiteral("Entry") : entry.type].push_back(std::move(node));
    }
    ImportNode root;
    root.folder = true;
    std::vector<bool> listed(size_t(source.pages.size()), false);
    for (auto& [type, nodes] : byType) {
        std::stable_sort(nodes.begin(), nodes.end(), [](const ImportNode& a, const ImportNode& b) {
            const int c = a.title.compare(b.title, Qt::CaseInsensitive);
            // Titles equal in any case are ordered by page index, and stable_sort keeps the entry
            // order for full ties.
            return c != 0 ? c < 0 : a.page < b.page;
        });
        ImportNode folder;
        folder.folder = true;
        folder.title = type;
        for (ImportNode& node : nodes) {
            // Entries that name a place in a page lead there; the page itself needs an entry of its own.
            if (node.anchor.isEmpty()) listed[size_t(node.page)] = true;
            folder.children.push_back(std::move(node));
        }
        root.children.push_back(std::move(folder));
    }
    // Pages no entry names still get a record, so that links to them work.
    ImportNode others;
    others.folder = true;
    others.title = kOtherPages;
    for (int i = 0; i < source.pages.size(); ++i) {
        if (listed[size_t(i)]) continue;
        ImportNode page;
        page.page = i;
        others.children.push_back(std::move(page));
    }
    // The other-pages folder is added only when it holds at least one page.
    if (!others.children.empty()) root.children.push_back(std::move(others));
    return root;
}

}  // namespace

ImportSource readImportSource(const QString& sourcePath)
{
    const QFileInfo info(sourcePath);
    if (!info.exists()) throw ImportError(QStringLiteral("%1 does not exist").arg(sourcePath));
    if (!info.isDir()) throw ImportError(QStringLiteral("%1 is not a folder").arg(sourcePath));
    // Execute permission is needed to enter the folder.
    if (!info.isReadable() || !info.isExecutable())
        throw ImportError(QStringLiteral("%1 cannot be read").arg(sourcePath));

    ImportSource source;
    const QString root = info.canonicalFilePath();
    const QString dsidx = root + QStringLiteral("/Contents/Resources/docSet.dsidx");
    // Either a ".docset" name or an index file makes the source a docset, and the index is then
    // required.
    source.docset = root.endsWith(QLatin1String(".docset"), Qt::CaseInsensitive) || QFileInfo(dsidx).isFile();
    if (source.docset) {
        if (!QFileInfo(dsidx).isFile())
            throw ImportError(QStringLiteral("%1 is a docset without its index Contents/Resources/docSet.dsidx")
                                     .arg(sourcePath));
        source.contentRoot = root + QStringLiteral("/Contents/Resources/Documents");
        source.defaultTitle = plistName(root + QStringLiteral("/Contents/Info.plist"));
        // Falls back to the folder name without its last suffix, so "Foo.docset" gives "Foo".
        if (source.defaultTitle.isEmpty()) source.defaultTitle = info.completeBaseName();
        if (!QFileInfo(source.contentRoot).isDir())
            throw ImportError(QStringLiteral("%1 is a docset without Contents/Resources/Documents").arg(sourcePath));
        // The root is made canonical only once it is known to exist, since canonicalFilePath is
        // empty otherwise; takeEntry compares link targets against this canonical root.
        source.contentRoot = QFileInfo(source.contentRoot).canonicalFilePath();
    } else {
        source.contentRoot = root;
        source.defaultTitle = info.fileName();
    }
    scanFolder(source);
    if (source.pages.isEmpty()) throw ImportError(QStringLiteral("%1 holds no HTML page").arg(sourcePath));
    // readSearchIndex may throw, which ends the read with no source returned.
    source.tree = source.docset ? docsetTree(source, readSearchIndex(dsidx)) : folderTree(source.pages);
    return source;
}

}  // namespace kelvor::importing
