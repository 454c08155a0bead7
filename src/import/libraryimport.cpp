/*
 * Imports an HTML folder or docset into a library centre as one top-level folder of records.
 * importDocumentation resolves the centre, refuses nested paths, takes the import lock, repairs
 * what killed imports left, reads the source and settles the title and the level-one code, reusing
 * the code of an earlier import whose manifest matches. It then assigns a code to every tree node,
 * converts pages in parallel into a staging folder with LinkMap rewriting their links, and copies
 * the other files. Last it builds one record per node, prepares them in parallel, then syncs,
 * moves the folder in, writes and commits the rows, removes the replaced folder and publishes a
 * notice, calling passStep after each of these.
 */
#include "libraryimport.h"

#include "importlock.h"
#include "importnotice.h"
#include "importrows.h"
#include "importsource.h"
#include "importsteps.h"
#include "pageconverter.h"
#include "pagetext.h"
#include "pagetitles.h"
#include "stagedlibrary.h"

#include "library/librarydatabases.h"

#include "library/centres.h"
#include "library/containsindex.h"
#include "library/database.h"
#include "library/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUuid>
#include <QUrl>

#include <mutex>
#include <thread>

namespace kelvor::importing {

namespace {

// Written into each imported document folder; previousImport compares its whole text with
// manifestText to recognise an earlier import of the same source, title and centre.
const QString kManifest = QStringLiteral(".kelvor-import");
const QString kFilesFolder = QStringLiteral("files");

// Tries, in order: empty input gives the centre whose table is jszx; exactly six digits is looked
// up as a code; anything else is looked up as a caption, then as a table name.
const Centre& importCentre(const QString& wanted)
{
    const QString w = wanted.trimmed();
    const Centre* centre = nullptr;
    if (w.isEmpty()) centre = centreByTable(u"jszx");
    else if (codes::isDigits(w) && w.size() == 6) centre = centreOfCode(w);
    else centre = centreByCaption(w) ? centreByCaption(w) : centreByTable(w);
    if (!centre) throw ImportError(QStringLiteral("no centre is called \"%1\"").arg(w));
    // Only centres with a code prefix that hold pages can take imported records, since every new
    // code is built on that prefix.
    if (centre->codePrefix.isEmpty() || centre->kind != DocumentKind::Page)
        throw ImportError(QStringLiteral("%1 does not hold pages; choose a centre of pages such as 技术中心")
                                 .arg(centre->caption));
    return *centre;
}

// Opens the rows' databases, with the reason when the folder is no library.
std::unique_ptr<ImportRows> openLibrary(const LibraryLayout& layout, const Centre& centre)
{
    // The file check comes first so that a missing database reads as "not a library"; a
    // DatabaseError while opening is turned into an ImportError with the same path.
    const QString path = layout.databasePath(DatabaseRole::Content);
    if (!QFileInfo(path).isFile())
        throw ImportError(QStringLiteral("%1 is not a library (%2 is missing)").arg(layout.dataRoot(), path));
    try {
        return std::make_unique<ImportRows>(layout, centre);
    } catch (const DatabaseError& e) {
        throw ImportError(QStringLiteral("%1 is not a library that can be opened: %2").arg(layout.dataRoot(), e.message()));
    }
}

// Both paths must be canonical. The trailing '/' keeps "/a/bc" from counting as inside "/a/b", and
// the root "/" contains every path.
bool contains(const QString& canonicalOuter, const QString& canonicalInner)
{
    return canonicalInner == canonicalOuter || canonicalOuter == QLatin1String("/") ||
           canonicalInner.startsWith(canonicalOuter + QLatin1Char('/'));
}

// A source inside the library would be copied into itself on every run, and
// a library inside the source copied into itself once more.
void refuseNesting(const QString& source, const LibraryLayout& layout)
{
    const QString s = QFileInfo(source).canonicalFilePath();
    const QString l = QFileInfo(layout.dataRoot()).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so no nesting can be judged;
    // readImportSource or the database check reports it instead.
    if (s.isEmpty() || l.isEmpty()) return;  // missing: told apart later
    if (contains(l, s))
        throw ImportError(QStringLiteral("the source %1 lies inside the library %2; move it out of the library first")
                              .arg(source, layout.dataRoot()));
    if (contains(s, l))
        throw ImportError(QStringLiteral("the library %1 lies inside the source %2; the import would copy the "
                                         "library into itself")
                              .arg(layout.dataRoot(), source));
}

// For source "/docs/x", title "X" and table t this is "source=/docs/x\ntitle=X\ncentre=t\n". A
// change in any of the three makes a new import rather than a replacement.
QString manifestText(const QString& source, const QString& title, const QString& table)
{
    return QStringLiteral("source=%1\ntitle=%2\ncentre=%3\n").arg(source, title, table);
}

struct PreviousImport {
    QString code;
    QString link;
};

// The level-1 folder an earlier import of the same source and title wrote, if any.
PreviousImport previousImport(Database& db, const LibraryLayout& layout, const Centre& centre, const QString& title,
                              const QString& manifest)
{
    // Level-one codes are the centre's six-character prefix plus two digits, eight characters in
    // all; folders are the rows without a link. The candidates come in code order, so the lowest
    // matching one wins.
    const auto rows = db.query(QStringLiteral("select xxbh from %1 where length(xxbh) = 8 and substr(xxbh, 1, 6) = ? "
                                              "and name = ? and link is null order by xxbh")
                                   .arg(quoteIdentifier(centre.table)),
                               {centre.codePrefix, title});
    for (const Row& row : rows) {
        const QString code = row.text(0);
        // Codes that extend `code` with digits sort between `code` and `code` followed by ':',
        // since ':' comes right after '9'. So this finds one record below the folder, and its link
        // names the folder the import wrote.
        const auto links = db.query(QStringLiteral("select link from %1 where xxbh > ? and xxbh < ? and link is not null "
                                                   "limit 1")
                                        .arg(quoteIdentifier(centre.table)),
                                    {code, code + QLatin1Char(':')});
        if (links.empty()) continue;
        // Only a folder of the import's own naming is ever replaced.
        const QString link = links.front().text(0);
        // A link must have the import folder form and begin with "imp" and this code, so a
        // hand-made folder under the same title is never taken over.
        if (!isImportFolderName(link) || !link.startsWith(QStringLiteral("imp") + code)) continue;
        const QFileInfo folder(layout.libraryFolder() + QLatin1Char('/') + link);
        // Symbolic links and non-directories are passed over, so a replacement never follows a
        // link out of the library folder.
        if (folder.isSymLink() || !folder.isDir()) continue;
        QFile file(folder.filePath() + QLatin1Char('/') + kManifest);
        // At most 64 KiB of the manifest is read, and it must equal the expected text exactly.
        if (QFileInfo(file.fileName()).isSymLink() || !file.open(QIODevice::ReadOnly)) continue;
        if (QString::fromUtf8(file.read(64 * 1024)) == manifest) return {code, link};
    }
    // An empty code tells the caller there is nothing to replace and a free code must be found.
    return {};
}

// A level-1 code no record of the centre uses: after the last one in use, or else the lowest free.
QString freeLevelOneCode(Database& db, const LibraryLayout& layout, const Centre& centre)
{
    // Collects the two digits after the prefix of every deeper code, so a number counts as used
    // even when only its descendants remain. A number is also taken while an import folder for its
    // code exists on disk. Example: used {11, 12, 15} tries 16 to 99 first; if all are taken it
    // tries 01 upward, and 00 last.
    QSet<int> used;
    const auto rows = db.query(QStringLiteral("select distinct substr(xxbh, 7, 2) from %1 where substr(xxbh, 1, 6) = ? "
                                              "and length(xxbh) >= 8")
                                   .arg(quoteIdentifier(centre.table)),
                               {centre.codePrefix});
    for (const Row& row : rows) used.insert(row.text(0).toInt());
    auto code = [&](int n) { return centre.codePrefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    auto isFree = [&](int n) {
        return !used.contains(n) && !importFolderExists(layout, code(n));
    };
    // Like the authoring tool's own catalogues, a centre's first folders are 11, 12, ...
    int last = 10;
    for (int n : used) last = std::max(last, n);
    for (int n = last + 1; n <= 99; ++n)
        if (isFree(n)) return code(n);
    for (int n = 1; n <= 99; ++n)
        if (isFree(n)) return code(n);
    if (isFree(0)) return code(0);
    throw ImportError(QStringLiteral("%1 has no free top-level code left (all 100 are in use); "
                                        "remove a top-level folder or import into another centre")
                             .arg(centre.caption));
}

// Matches a URL scheme such as "http:" or "mailto:"; such links are not rewritten.
bool hasScheme(const QString& url)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(url).hasMatch();
}

// Where the addresses of the source lead once imported.
class LinkMap {
public:
    // Indexes page paths to their positions and collects file paths. It keeps references to the
    // source and the page codes, so both must outlive it, as they do in importDocumentation.
    LinkMap(const ImportSource& source, const std::vector<QString>& pageCodes)
        : m_source(source), m_pageCodes(pageCodes)
    {
        for (int i = 0; i < source.pages.size(); ++i) m_pages.insert(source.pages.at(i), i);
        for (const QString& f : source.files) m_files.insert(f);
    }

    // Fragment-only, protocol-relative and scheme links come back as a default LinkRewrite, unlike
    // the Replace and Missing results below.
    LinkRewrite rewrite(const QString& pagePath, const QString& url) const
    {
        if (url.isEmpty() || url.startsWith(QLatin1Char('#')) || url.startsWith(QLatin1String("//")) || hasScheme(url))
            return {};
        QString path = url;
        QString fragment;
        QString query;
        // '#' is split off before '?', because a fragment follows the query. For "a/b.html?x=1#s",
        // path is "a/b.html", query "?x=1" and fragment "#s".
        if (const qsizetype hash = path.indexOf(QLatin1Char('#')); hash >= 0) {
            fragment = path.mid(hash);
            path.truncate(hash);
        }
        if (const qsizetype q = path.indexOf(QLatin1Char('?')); q >= 0) {
            query = path.mid(q);
            path.truncate(q);
        }
        // A link such as "?x=1" has no path and is left as a default LinkRewrite.
        if (path.isEmpty()) return {};
        // Decoding lets "my%20page.html" match the source page "my page.html".
        path = QUrl::fromPercentEncoding(path.toUtf8());
        const QString base = QFileInfo(pagePath).path();
        // A leading '/' resolves from the content root; anything else resolves from the page's own
        // folder. For page "guide/intro.html", "../img/a.png" becomes "img/a.png".
        QString resolved = path.startsWith(QLatin1Char('/'))
                               ? QDir::cleanPath(path.mid(1))
                               : QDir::cleanPath(base == QLatin1String(".") ? path : base + QLatin1Char('/') + path);
        // A path that climbs above the content root can name nothing imported, so it counts as a
        // dead link.
        if (resolved == QLatin1String("..") || resolved.startsWith(QLatin1String("../")))
            return {LinkRewrite::Missing, {}};
        // "guide/.." cleans to "."; emptying it lets pageOf look up the root's index page.
        if (resolved == QLatin1String(".")) resolved.clear();
        // A page link becomes the shown page's code file plus the fragment; the query is dropped,
        // since the imported pages are static.
        if (const int page = pageOf(resolved); page >= 0)
            return {LinkRewrite::Replace, m_pageCodes[size_t(page)] + QStringLiteral(".htm") + fragment};
        // A file keeps its relative path under the files folder, percent-encoded again with '/'
        // kept, and keeps its query and fragment.
        if (m_files.contains(resolved))
            return {LinkRewrite::Replace,
                    kFilesFolder + QLatin1Char('/') + QString::fromUtf8(QUrl::toPercentEncoding(resolved, "/")) + query +
                        fragment};
        return {LinkRewrite::Missing, {}};
    }

private:
    // A folder link such as "guide" also finds "guide/index.html" or "guide/index.htm". Each
    // candidate is first mapped through pageAliases, and the first hit returns its page index; -1
    // means none.
    int pageOf(const QString& path) const
    {
        const QString prefix = path.isEmpty() ? QString() : path + QLatin1Char('/');
        for (const QString& candidate : {path, prefix + QStringLiteral("index.html"), prefix + QStringLiteral("index.htm")}) {
            const QString real = m_source.pageAliases.value(candidate, candidate);
            if (const auto it = m_pages.constFind(real); it != m_pages.constEnd()) return *it;
        }
        return -1;
    }

    const ImportSource& m_source;
    const std::vector<QString>& m_pageCodes;
    QHash<QString, int> m_pages;
    QSet<QString> m_files;
};

// Each slot is filled only by the worker that handles its page index, and it is read only after
// forEachPage has joined every thread.
struct PageResult {
    QString title;
    QString heading;
    QString mark;
    int sourceParagraphs = 0;
    int missingLinks = 0;
    QString leftOut;  // why the page was over its limits
    bool damaged = false;
    bool done = false;
};

// A failed open, a short write or a failed flush all raise the same ImportError.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw ImportError(QStringLiteral("cannot write %1 (is the disk full?)").arg(path));
}

// decodePage reports whether the bytes were invalid in their encoding. Each URL the converter
// meets is resolved against this page's relative path.
ConvertedPage convertFile(const QString& path, const QString& relativePath, const LinkMap& links, bool* damaged)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw ImportError(QStringLiteral("cannot read %1").arg(path));
    const PageText text = decodePage(file.readAll());
    if (damaged) *damaged = text.damaged;
    return convertPage(text.text, [&](const QString& url) { return links.rewrite(relativePath, url); });
}

// Runs `work(i)` for every i in [0, n) on all cores; stops early on a cancel
// or the first error, which it throws on the calling thread.
void forEachPage(int n, const std::atomic_bool* cancel, const std::function<void(int)>& work,
                 const std::function<void(int)>& progress)
{
    // Workers claim indices through `next`, so each index runs at most once. The calling thread is
    // one of the workers and the only one that reports, so `progress` always runs on it. Only the
    // first exception is kept. After the workers stop, a cancel throws ImportCancelled.
    std::atomic_int next{0};
    std::atomic_int finished{0};
    std::atomic_bool stop{false};
    std::mutex errorMutex;
    std::exception_ptr error;
    auto run = [&](bool reports) {
        while (!stop) {
            if (cancel && *cancel) {
                stop = true;
                break;
            }
            // `next` may run past n while several threads finish; an index at or past n only ends
            // that worker's loop.
            const int i = next++;
            if (i >= n) break;
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(errorMutex);
                if (!error) error = std::current_exception();
                stop = true;
            }
            const int done = ++finished;
            if (reports && progress) progress(done);
        }
    };
    // One to eight threads, the calling thread included.
    const int threads = std::max(1, std::min(QThread::idealThreadCount(), 8));
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(run, false);
    run(true);
    for (std::thread& t : helpers) t.join();
    if (error) std::rethrow_exception(error);
    if (cancel && *cancel) throw ImportCancelled();
    // This is reached only when neither an error nor a cancel stopped the loop, so every index ran
    // and `finished` equals n.
    if (progress) progress(finished);
}

// A zero-delay refresh to the target, with a plain link as well; both the title and the target are
// HTML-escaped.
QByteArray redirectPage(const QString& title, const QString& target)
{
    const QString t = title.toHtmlEscaped();
    const QString href = target.toHtmlEscaped();
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                          "<meta http-equiv=\"refresh\" content=\"0; url=%2\"><title>%1</title></head>\n"
                          "<body><p><a href=\"%2\">%1</a></p></body></html>\n")
        .arg(t, href)
        .toUtf8();
}

// Stands in for a page over its limits: its records and the links to it lead here.
QByteArray leftOutPage(const QString& fileName, const QString& reason)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                          "<body><p>导入时略去了这个页面（%1）：%2。</p></body></html>\n")
        .arg(fileName.toHtmlEscaped(), reason.toHtmlEscaped())
        .toUtf8();
}

void throwIfCancelled(const std::atomic_bool* cancel)
{
    if (cancel && *cancel) throw ImportCancelled();
}

// Only the first of index.html and index.htm that exists at the content root is used. It is
// converted with no link rewriting, its title is cleaned, and its first heading is the fallback.
// An unreadable index yields an empty title.
QString indexPageTitle(const ImportSource& source)
{
    for (const QString& name : {QStringLiteral("index.html"), QStringLiteral("index.htm")}) {
        if (!source.pages.contains(name)) continue;
        QFile file(source.contentRoot + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly)) return {};
        const ConvertedPage page = convertPage(decodePage(file.readAll()).text, [](const QString&) { return LinkRewrite{}; });
        const QString title = cleanTitles({page.title}).value(0);
        return title.isEmpty() ? page.heading : title;
    }
    return {};
}

}  // namespace

// Example start: `Imported "X" in C (code 12345611): 3 pages, 10 records in 2 folders, ...`. The
// skipped reasons follow in the map's sorted order.
QString ImportSummary::line() const
{
    QStringList parts;
    parts << QStringLiteral("%1 \"%2\" in %3 (code %4): %5 pages, %6 records in %7 folders, %8 source paragraphs, "
                            "%9 files copied")
                 .arg(replaced ? QStringLiteral("Replaced") : QStringLiteral("Imported"), title, centreCaption, code)
                 .arg(pages)
                 .arg(records)
                 .arg(folders)
                 .arg(sourceParagraphs)
                 .arg(filesCopied);
    int skippedTotal = 0;
    QStringList reasons;
    for (const auto& [reason, count] : skipped) {
        skippedTotal += count;
        reasons << QStringLiteral("%1 %2").arg(count).arg(reason);
    }
    // Each reason is listed with its own count after the total, for instance "skipped 3 (1
    // unreadable, 2 page over the limits of a page)".
    parts << (skippedTotal ? QStringLiteral("skipped %1 (%2)").arg(skippedTotal).arg(reasons.join(QStringLiteral(", ")))
                           : QStringLiteral("nothing skipped"));
    if (missingLinks) parts << QStringLiteral("%1 links to missing files left dead").arg(missingLinks);
    if (damagedPages) parts << QStringLiteral("%1 pages with bytes invalid in their encoding").arg(damagedPages);
    if (foldedFolders) parts << QStringLiteral("%1 folders below the fourth level folded into it").arg(foldedFolders);
    if (splitFolders) parts << QStringLiteral("%1 folders of over 9999 entries split").arg(splitFolders);
    return parts.join(QStringLiteral("; "));
}

QString ImportSummary::text() const
{
    QStringList lines{line()};
    lines << details;
    return lines.join(QLatin1Char('\n'));
}

ImportSummary importDocumentation(const ImportRequest& request, const ImportProgressHandler& progress,
                                  const std::atomic_bool* cancel)
{
    const LibraryLayout layout(QDir::cleanPath(request.dataRoot));
    const Centre& centre = importCentre(request.centre);
    refuseNesting(request.source, layout);
    if (!QFileInfo(layout.databasePath(DatabaseRole::Content)).isFile())
        throw ImportError(QStringLiteral("%1 is not a library (%2 is missing)")
                              .arg(layout.dataRoot(), layout.databasePath(DatabaseRole::Content)));
    // The lock lives until the function returns or throws, so the whole import runs under it.
    const ImportLock lock(layout.libraryFolder());
    // Opening the databases undoes a write a killed import cut short; then
    // the folders such an import left are put right.
    const auto rows = openLibrary(layout, centre);
    Database& library = rows->database();
    if (!library.hasTable(centre.table))
        throw ImportError(QStringLiteral("the library has no table %1 for %2").arg(centre.table, centre.caption));
    recoverInterruptedImports(layout, library);
    passStep(ImportStep::Locked);

    ImportSource source = readImportSource(request.source);
    throwIfCancelled(cancel);
    // A requested title wins after whitespace is simplified. Otherwise a folder source uses its
    // index page's title, and a docset or a failed lookup falls back to the default title.
    QString title = request.title.simplified();
    if (title.isEmpty() && !source.docset) title = indexPageTitle(source);
    if (title.isEmpty()) title = source.defaultTitle;
    // A canonical path makes the same folder reached through different paths give the same
    // manifest.
    const QString sourceId = QFileInfo(request.source).canonicalFilePath();
    const QString manifest = manifestText(sourceId, title, centre.table);

    ImportSummary summary;
    summary.centreCaption = centre.caption;
    summary.title = title;
    summary.skipped = source.skipped;
    summary.details = source.skippedNames;
    // When a match is found its code is reused, so the new records take the old folder's place.
    const PreviousImport previous = previousImport(library, layout, centre, title, manifest);
    summary.code = previous.code;
    summary.replaced = !summary.code.isEmpty();
    if (!summary.replaced) summary.code = freeLevelOneCode(library, layout, centre);
    // A new name, never the old folder's: the rows switch from one folder to
    // the other when they commit, and whichever they do not name is removed.
    const QString link = freeImportFolderName(layout, summary.code);
    summary.documentFolder = QStringLiteral("kelvor/") + link;

    // Codes first: every link of every page needs the code of the page it names.
    source.tree.title = title;
    // Deep folders are folded and overfull ones split before codes are assigned, so every code
    // fits the catalogue's levels.
    const ArrangeReport arranged = arrangeForCodes(source.tree);
    summary.foldedFolders = arranged.foldedFolders;
    summary.splitFolders = arranged.splitFolders;
    const std::vector<CodedNode> coded = assignCodes(source.tree, summary.code);
    std::vector<QString> pageCodes(size_t(source.pages.size()));
    // A page is shown under the code of the first node that names it without an anchor. Example: a
    // page named by node A with anchor "s" and then node B without one gets B's code. Pages named
    // by no node keep an empty code.
    for (const CodedNode& c : coded)
        if (!c.node->folder && c.node->anchor.isEmpty() && pageCodes[size_t(c.node->page)].isEmpty())
            pageCodes[size_t(c.node->page)] = c.code;
    for (const CodedNode& c : coded)  // a page only anchored entries name: the first of them shows it
        if (!c.node->folder && pageCodes[size_t(c.node->page)].isEmpty()) pageCodes[size_t(c.node->page)] = c.code;

    StagedLibrary staged(layout, centre.table);
    const QString documents = staged.documentFolder();
    const LinkMap links(source, pageCodes);

    ImportProgress state;
    state.pagesTotal = source.pages.size();
    state.filesTotal = source.files.size();
    auto report = [&]() {
        if (progress) progress(state);
    };
    report();
    std::vector<PageResult> results(size_t(source.pages.size()));
    forEachPage(
        int(source.pages.size()), cancel,
        [&](int i) {
            const QString& relative = source.pages.at(i);
            // Pages with no code are neither converted nor written, so they add nothing to the
            // summary's page count.
            if (pageCodes[size_t(i)].isEmpty()) return;  // no record shows it
            PageResult& r = results[size_t(i)];
            const ConvertedPage page =
                convertFile(source.contentRoot + QLatin1Char('/') + relative, relative, links, &r.damaged);
            const QString target = documents + QLatin1Char('/') + pageCodes[size_t(i)] + QStringLiteral(".htm");
            // An over-budget page still gets a file under its code, but `done` stays false, so it
            // is counted as skipped, not as a page.
            if (!page.overBudget.isEmpty()) {
                // Its records stay, so that links to it still lead somewhere that says why.
                writeFile(target, leftOutPage(QFileInfo(relative).fileName(), page.overBudget));
                r.leftOut = page.overBudget;
                return;
            }
            writeFile(target, page.html);
            r.title = page.title;
            r.heading = page.heading;
            r.mark = page.mark;
            r.sourceParagraphs = page.sourceParagraphs;
            r.missingLinks = page.missingLinks;
            r.done = true;
        },
        [&](int done) {
            state.pagesDone = done;
            report();
        });
    passStep(ImportStep::PagesWritten);

    state.stage = ImportProgress::Files;
    // A copy that fails because the source cannot be read is counted as skipped; any other failure
    // aborts the import.
    for (const QString& file : source.files) {
        throwIfCancelled(cancel);
        const QString target = documents + QLatin1Char('/') + kFilesFolder + QLatin1Char('/') + file;
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source.contentRoot + QLatin1Char('/') + file, target)) {
            if (!QFileInfo(source.contentRoot + QLatin1Char('/') + file).isReadable()) {
                ++summary.skipped[QStringLiteral("unreadable")];
                continue;
            }
            throw ImportError(QStringLiteral("cannot copy %1 into the library (is the disk full?)").arg(file));
        }
        ++summary.filesCopied;
        ++state.filesDone;
        // Progress is reported every 50 copied files and after the last one.
        if (state.filesDone % 50 == 0 || state.filesDone == state.filesTotal) report();
    }
    // The manifest is written after every page and file.
    writeFile(documents + QLatin1Char('/') + kManifest, manifest.toUtf8());
    passStep(ImportStep::FilesCopied);

    // Titles: the page's own, without the site's name; else its first heading; else its file name.
    QStringList rawTitles;
    for (const PageResult& r : results) rawTitles << r.title;
    const QStringList cleaned = cleanTitles(rawTitles);
    std::vector<QString> pageTitles(results.size());
    for (size_t i = 0; i < results.size(); ++i) {
        QString t = cleaned.at(qsizetype(i));
        if (t.isEmpty()) t = results[i].heading;
        // completeBaseName keeps the inner dots: "setup.v2.html" becomes "setup.v2".
        if (t.isEmpty()) t = QFileInfo(source.pages.at(qsizetype(i))).completeBaseName();
        pageTitles[i] = t;
        summary.sourceParagraphs += results[i].sourceParagraphs;
        summary.missingLinks += results[i].missingLinks;
        if (results[i].damaged) ++summary.damagedPages;
        if (results[i].done) ++summary.pages;
        if (!results[i].leftOut.isEmpty()) {
            ++summary.skipped[QStringLiteral("page over the limits of a page")];
            summary.details << QStringLiteral("left out %1: %2").arg(source.pages.at(qsizetype(i)), results[i].leftOut);
        }
    }

    state.stage = ImportProgress::Saving;
    report();
    std::vector<CentreRecord> records;
    records.reserve(coded.size());
    // One record per coded node, in assignCodes order. A folder takes its title page's title when
    // it has one. The top-level folder, whose code is summary.code, is not counted in `folders`.
    for (const CodedNode& c : coded) {
        const ImportNode& node = *c.node;
        CentreRecord r;
        r.xxbh = c.code;
        if (node.folder) {
            r.name = node.titlePage >= 0 ? pageTitles[size_t(node.titlePage)] : node.title;
            if (c.code != summary.code) ++summary.folders;
        } else {
            const size_t page = size_t(node.page);
            r.name = node.title.isEmpty() ? pageTitles[page] : node.title;
            // A node from a folded folder shows its former path, for example "Proxy
            // [Advanced/Network]".
            if (!node.foldedPath.isEmpty()) r.name += QStringLiteral(" [%1]").arg(node.foldedPath);
            r.link = link;
            r.eee = QStringLiteral("1");
            // Only the node whose code shows the page carries its mark and `cc`. Any other node
            // naming that page gets a redirect file under its own code to the showing code and
            // anchor, and its mark combines its name with the page title.
            if (pageCodes[page] == c.code) {
                r.mark = results[page].mark;
                // The side panel's source button is enabled by `cc`.
                if (results[page].sourceParagraphs > 0) r.cc = QStringLiteral("1");
            } else {
                const QString target = pageCodes[page] + QStringLiteral(".htm") +
                                       (node.anchor.isEmpty() ? QString() : QLatin1Char('#') + node.anchor);
                writeFile(documents + QLatin1Char('/') + c.code + QStringLiteral(".htm"), redirectPage(r.name, target));
                r.mark = r.name + QLatin1Char(' ') + pageTitles[page];
            }
        }
        r.name = r.name.simplified();
        // A name that simplifies to nothing falls back to the record's code, so no record is left
        // unnamed.
        if (r.name.isEmpty()) r.name = c.code;
        records.push_back(std::move(r));
    }
    // Records minus the top-level folder and the other folders. Example: 13 records with 2 folders
    // leave 10 entries.
    summary.records = int(records.size()) - 1 - summary.folders;
    // Worked out before the transaction: the window's writes wait while it runs.
    std::vector<CentreRecordWriter::Prepared> prepared(records.size());
    // Preparing runs on all cores with no progress callback; a cancel during it throws
    // ImportCancelled.
    forEachPage(int(records.size()), cancel, [&](int i) { prepared[size_t(i)] = CentreRecordWriter::prepare(records[size_t(i)]); },
                {});
    throwIfCancelled(cancel);

    // Staged files reach the disk before the folder is moved in, and it is moved in before the
    // rows that name it are written.
    staged.syncToDisk();
    passStep(ImportStep::StagingSynced);
    staged.moveIn(link, previous.link);
    passStep(ImportStep::FolderMovedIn);
    rows->write(summary.code, prepared);
    passStep(ImportStep::RowsWritten);
    // The last point where a cancel is honoured; after the commit the import counts as done.
    throwIfCancelled(cancel);
    rows->commit();
    staged.keep();
    // The import is done: nothing from here on may turn it into a failure.
    passStep(ImportStep::Committed);
    staged.removeReplaced();
    passStep(ImportStep::OldFolderGone);
    // A fresh UUID, so the notice of this import can be told from that of any other.
    summary.stamp = QUuid::createUuid().toString(QUuid::WithoutBraces);
    staged.publish(kImportNoticeName, noticeText({centre.table, summary.code, summary.stamp}));
    passStep(ImportStep::Announced);
    return summary;
}

// Returns without doing anything when another holder has the lock. Otherwise it takes the lock and
// runs the same recovery every import runs first, on the content database.
void clearInterruptedImports(const QString& dataRoot)
{
    const LibraryLayout layout(QDir::cleanPath(dataRoot));
    if (ImportLock::isHeld(layout.libraryFolder())) return;
    const ImportLock lock(layout.libraryFolder());
    auto content = openLibraryDatabase(layout, DatabaseRole::Content);
    recoverInterruptedImports(layout, *content);
}

}  // namespace kelvor::importing
