/*
 * Creates the tables and indexes of each library database, keeps the derived title columns
 * (`namefold`, `namekey`) of centre tables filled, and writes rows into centre and keyword tables.
 * createTables picks the table set by DatabaseRole. A new centre table gets its helper columns and
 * its unique, listing, prefix and initial indexes at once, while ensureTitleColumns adds whatever
 * an older table lacks. CentreRecordWriter inserts rows through one reused statement. When the
 * contains index table already exists in the same schema, it also runs a second statement that
 * indexes each row right after it is inserted. KeywordLinkWriter routes each link to the table of
 * its keyword.
 */
#include "schema.h"

#include "containsindex.h"
#include "textrules.h"

namespace kelvor {

namespace {

QString qualified(const QString& schemaName, const QString& table)
{
    // Schema and table are quoted separately and joined by a dot, giving a name such as the quoted
    // `main`, a dot, then the quoted table.
    return quoteIdentifier(schemaName) + QLatin1Char('.') + quoteIdentifier(table);
}

void createKeywordTables(Database& db)
{
    // Every keyword table has the same four columns and an index on `link`, named `<table>_link`,
    // for finding the links of a keyword.
    for (const QString& t : keywordTables()) {
        db.executeScript(QStringLiteral("create table %1 (link text, name text, setx text, xxbh text);"
                                        "create index %2 on %1 (link);")
                             .arg(quoteIdentifier(t), quoteIdentifier(t + QStringLiteral("_link"))));
    }
}

}  // namespace

namespace schema {

QString initialIndexName(const QString& table) { return table + QStringLiteral("_initial"); }

// In SQLite's `create index` the schema goes on the index name and the table is named bare, so the
// index is built on the table of that same schema; `if not exists` makes repeated calls harmless,
// which ensureTitleColumns relies on.
void createInitialIndex(Database& db, const QString& table, const QString& schemaName)
{
    // namefold last: the index then covers the prefix test and needs no table lookup.
    db.executeScript(QStringLiteral("create index if not exists %1 on %2 "
                                    "(substr(namefold, 1, 1), namekey, name, xxbh, namefold);")
                         .arg(qualified(schemaName, initialIndexName(table)), quoteIdentifier(table)));
}

bool hasInitialIndex(Database& db, const QString& table, const QString& schemaName)
{
    // Looks only in the `sqlite_master` of the given schema, so an index of the same name in
    // another attached database does not count.
    return db.scalar(QStringLiteral("select count(*) from %1.sqlite_master where type = 'index' and name = ?")
                         .arg(quoteIdentifier(schemaName)),
                     {initialIndexName(table)})
               .toLongLong() > 0;
}

void createCentreTable(Database& db, const QString& table, const QString& schemaName)
{
    QStringList columns;
    // Every centre field is stored as text; the fold column follows as text and the sort key as a
    // blob, matching the QByteArray the writer binds.
    for (const QString& f : centreFields()) columns << f + QStringLiteral(" text");
    columns << QString::fromLatin1(kFoldColumn) + QStringLiteral(" text")
            << QString::fromLatin1(kSortKeyColumn) + QStringLiteral(" blob");
    const QString name = qualified(schemaName, table);
    db.executeScript(QStringLiteral("create table %1 (%2);").arg(name, columns.join(QStringLiteral(", "))));
    // Codes are unique within a table; the catalogue reads them in code order.
    db.executeScript(QStringLiteral("create unique index %1 on %2 (xxbh);")
                         .arg(qualified(schemaName, table + QStringLiteral("_xxbh")), quoteIdentifier(table)));
    // Covering indexes: title listing in pinyin order and prefix ranges on folded titles.
    db.executeScript(QStringLiteral("create index %1 on %2 (namekey, name, xxbh);")
                         .arg(qualified(schemaName, table + QStringLiteral("_namekey")), quoteIdentifier(table)));
    db.executeScript(QStringLiteral("create index %1 on %2 (namefold, namekey, name, xxbh);")
                         .arg(qualified(schemaName, table + QStringLiteral("_namefold")), quoteIdentifier(table)));
    // The initial index is created last, under the same schema as the table and its other indexes.
    createInitialIndex(db, table, schemaName);
}

void createCatalogueTable(Database& db, const QString& table)
{
    db.executeScript(QStringLiteral("create table %1 (xxbh text, name text, link text);"
                                    "create unique index %2 on %1 (xxbh);")
                         .arg(quoteIdentifier(table), quoteIdentifier(table + QStringLiteral("_xxbh"))));
}

void createTables(Database& db, DatabaseRole role)
{
    // All tables of a role are created in one transaction, committed only after the last one is
    // made.
    Transaction tx(db);
    switch (role) {
    case DatabaseRole::Content:
        for (const QString& t : databaseInfo(role).tables) {
            // In the content database `ymzx` and `gjzx` are catalogue tables; every other table
            // the role lists is a centre table.
            if (t == QLatin1String("ymzx") || t == QLatin1String("gjzx"))
                createCatalogueTable(db, t);
            else
                createCentreTable(db, t);
        }
        break;
    case DatabaseRole::Centre981:
    case DatabaseRole::Centre982:
    case DatabaseRole::Centre983:
    case DatabaseRole::Centre985:
    case DatabaseRole::Centre986:
        // A separate centre database holds a single table, the first one its role lists.
        createCentreTable(db, databaseInfo(role).tables.front());
        break;
    case DatabaseRole::Favourites:
        db.executeScript(QStringLiteral("create table cellection (cellname text, name text, xxbh text);"));
        break;
    case DatabaseRole::TechKeywords:
    case DatabaseRole::ExampleKeywords:
        createKeywordTables(db);
        break;
    case DatabaseRole::SearchHistory:
        db.executeScript(
            QStringLiteral("create table howsearch (name text, datehow text, timehow text, readhow integer);"));
        break;
    }
    tx.commit();
}

bool titleColumnsComplete(Database& db, const QString& table)
{
    const QStringList columns = db.columnsOf(table);
    // Incomplete when either helper column or the initial index is missing, or when some titled
    // row has no sort key yet; an untitled row never counts as missing, and only `namekey` is
    // checked for NULLs.
    if (!columns.contains(QString::fromLatin1(kFoldColumn), Qt::CaseInsensitive) ||
        !columns.contains(QString::fromLatin1(kSortKeyColumn), Qt::CaseInsensitive) || !hasInitialIndex(db, table))
        return false;
    return db.scalar(QStringLiteral("select count(*) from %1 where namekey is null and name is not null")
                         .arg(quoteIdentifier(table)))
               .toLongLong() == 0;
}

namespace {

// Writes the folded title and sort key of every row, reporting progress
// every ten thousand rows.
void fillTitleColumns(Database& db, const QString& table, const std::function<void(qint64, qint64)>& progress)
{
    const QString t = quoteIdentifier(table);
    // The total is counted before reading, so progress is reported against the row count at the
    // start.
    const qint64 total = db.scalar(QStringLiteral("select count(*) from %1").arg(t)).toLongLong();
    Statement read(db, QStringLiteral("select rowid, name from %1").arg(t));
    Statement write(db, QStringLiteral("update %1 set namefold = ?, namekey = ? where rowid = ?").arg(t));
    qint64 done = 0;
    while (read.step()) {
        const QString name = read.text(1);
        // The one prepared update is reset before each bind so it serves every row.
        write.reset();
        write.bindAll({textrules::fold(name), textrules::sortKey(name), read.value(0)});
        write.step();
        // With 25,000 rows, progress is reported at 10,000 and 20,000, then as (25,000, 25,000)
        // after the loop; an empty table reports only (0, 0).
        if (progress && ++done % 10000 == 0) progress(done, total);
    }
    if (progress) progress(total, total);
}

}  // namespace

void refreshTitleColumns(Database& db, const QString& table, const std::function<void(qint64, qint64)>& progress)
{
    // The whole rewrite commits at once, after every row has been written.
    Transaction tx(db);
    fillTitleColumns(db, table, progress);
    tx.commit();
}

bool ensureTitleColumns(Database& db, const QString& table, const std::function<void(qint64, qint64)>& progress)
{
    const QStringList columns = db.columnsOf(table);
    const QString fold = QString::fromLatin1(kFoldColumn);
    const QString key = QString::fromLatin1(kSortKeyColumn);
    const bool hasFold = columns.contains(fold, Qt::CaseInsensitive);
    const bool hasKey = columns.contains(key, Qt::CaseInsensitive);
    const QString t = quoteIdentifier(table);
    // -1 when a column is absent, so the short path below is taken only by a table that has both
    // columns and no titled row lacking its key.
    const qint64 missing =
        hasFold && hasKey
            ? db.scalar(QStringLiteral("select count(*) from %1 where namekey is null and name is not null").arg(t))
                  .toLongLong()
            : -1;
    if (missing == 0) {
        if (hasInitialIndex(db, table)) return false;
        // A library written before the initial index: only the index is missing.
        createInitialIndex(db, table);
        return true;
    }

    // Otherwise the missing columns are added and every row is filled again, not only those
    // lacking a key; the indexes use `if not exists` because a table that already had both columns
    // may already have them.
    Transaction tx(db);
    if (!hasFold) db.executeScript(QStringLiteral("alter table %1 add column namefold text;").arg(t));
    if (!hasKey) db.executeScript(QStringLiteral("alter table %1 add column namekey blob;").arg(t));
    fillTitleColumns(db, table, progress);
    db.executeScript(QStringLiteral("create index if not exists %1 on %2 (namekey, name, xxbh);"
                                    "create index if not exists %3 on %2 (namefold, namekey, name, xxbh);")
                         .arg(quoteIdentifier(table + QStringLiteral("_namekey")), t,
                              quoteIdentifier(table + QStringLiteral("_namefold"))));
    createInitialIndex(db, table);
    tx.commit();
    return true;
}

}  // namespace schema

// The insert names its thirteen columns explicitly, so add() must bind values in exactly this
// order; the schema is quoted separately because the table may live in an attached database.
CentreRecordWriter::CentreRecordWriter(Database& db, const QString& table, const QString& schema)
    : m_insert(db, QStringLiteral("insert into %1.%2 (xxbh, name, link, eee, mark, jbmc, jbnr, bz, cc, nycd, bb, "
                                  "namefold, namekey) values (?,?,?,?,?,?,?,?,?,?,?,?,?)")
                       .arg(quoteIdentifier(schema), quoteIdentifier(table)))
{
    // A new library is indexed in one pass once written; an indexed one row by row.
    if (db.hasTable(containsindex::indexTableFor(table), schema))
        m_index.emplace(db, QStringLiteral("insert into %1.%2 (docid, name, mark) values (last_insert_rowid(), ?, ?)")
                                .arg(quoteIdentifier(schema), quoteIdentifier(containsindex::indexTableFor(table))));
}

void CentreRecordWriter::add(const CentreRecord& r)
{
    add(prepare(r));
}

// Needs no database, so a caller can prepare records before taking the transaction; the title
// yields the fold, the key and the name pieces, and the `mark` field yields the mark pieces.
CentreRecordWriter::Prepared CentreRecordWriter::prepare(const CentreRecord& r)
{
    return {r, textrules::fold(r.name), textrules::sortKey(r.name), containsindex::piecesOf(r.name),
            containsindex::piecesOf(r.mark)};
}

void CentreRecordWriter::add(const Prepared& p)
{
    // Empty fields are stored as NULL, the way the library marks "absent"
    // (searches tell folders from documents by `eee is null`).
    auto v = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    const CentreRecord& r = p.record;
    m_insert.reset();
    // The fold and key are bound as computed rather than through `v`.
    m_insert.bindAll({v(r.xxbh), v(r.name), v(r.link), v(r.eee), v(r.mark), v(r.jbmc), v(r.jbnr), v(r.bz), v(r.cc),
                      v(r.nycd), v(r.bb), p.nameFold, p.nameKey});
    m_insert.step();
    // The index row takes its docid from `last_insert_rowid()`, so it must be written straight
    // after the centre insert on the same connection; an insert in between would attach the pieces
    // to another row.
    if (m_index) {
        m_index->reset();
        m_index->bindAll({p.namePieces, p.markPieces});
        m_index->step();
    }
}

KeywordLinkWriter::KeywordLinkWriter(Database& db) : m_db(db) {}

// Each link is a separate insert into the table that keywordTableFor() picks from the keyword
// itself.
void KeywordLinkWriter::add(const KeywordLink& link)
{
    m_db.execute(QStringLiteral("insert into %1 (link, name, setx, xxbh) values (?,?,?,?)")
                     .arg(quoteIdentifier(keywordTableFor(link.link))),
                 {link.link, link.name, link.setx, link.xxbh});
}

}  // namespace kelvor
