/*
 * Reads the titles of every centre into a QuickIndexBuilder. First, each centre with a code prefix
 * and a readable table gets the set of rowids that show a document. Its builder number is then
 * taken, and since that happens only after the read succeeds, `sources[i].number` is i. One merged
 * statement then reads every centre's records in title order. A record with an 8-digit code names
 * a top-level folder, and a longer code is placed under the folder of its first eight digits. Only
 * document rows become titles. Cancellation is checked every few thousand rows and raises
 * LoadCancelled.
 */
#include "quickindexloader.h"

#include "library/centres.h"
#include "library/database.h"
#include "library/sharedconnection.h"
#include "library/textrules.h"

#include <limits>
#include <unordered_map>

namespace kelvor::quick {

namespace {

struct CentreSource {
    const Centre* centre;
    int number;                 // in the index
    std::vector<bool> document; // by rowid: the record shows a document
};

// The only code lengths kept. Length 8 marks a top-level folder record; the longer lengths lie
// below one.
bool hasLevel(qsizetype length) { return length == 8 || length == 12 || length == 16 || length == 20; }

uint64_t folderKey(int centre, QStringView code)
{
    uint64_t key = uint64_t(centre) << 56;
    // Only the first eight units are read, so every code sharing those digits maps to the same
    // folder.
    for (qsizetype i = 0; i < 8 && i < code.size(); ++i) key = key * 10 + uint64_t(code[i].digitValue() & 0xf);
    return key;
}

void checkCancel(const std::atomic_bool* cancel)
{
    if (cancel && cancel->load(std::memory_order_relaxed)) throw LoadCancelled{};
}

// The rows whose link leads to a document; the index on `link` answers without reading the table.
std::vector<bool> documentRows(Database& db, const QString& table, const std::atomic_bool* cancel)
{
    std::vector<bool> rows;
    // Only rows whose link is longer than four characters count as showing a document.
    Statement statement(db, QStringLiteral("select rowid from %1 where length(link) > 4").arg(table));
    int step = 0;
    while (statement.step()) {
        const qint64 rowid = statement.value(0).toLongLong();
        if (rowid < 0 || rowid > std::numeric_limits<uint32_t>::max()) continue;
        // Growing by half the current size again avoids a resize per row as rowids rise. For
        // example, rowid 10 makes the size 11, and rowid 11 then makes it 17.
        if (size_t(rowid) >= rows.size()) rows.resize(size_t(rowid) + 1 + rows.size() / 2);
        rows[size_t(rowid)] = true;
        if (++step % 65536 == 0) checkCancel(cancel);
    }
    return rows;
}

// Column 0 carries each arm's index number, so that a merged row can be mapped back to its source.
QString titlesStatement(SharedConnection& connection, const std::vector<CentreSource>& sources, bool bySortKey)
{
    QStringList arms;
    for (const CentreSource& source : sources)
        arms << QStringLiteral("select %1 as c, rowid as r, name as n, xxbh as x%2 from %3")
                    .arg(source.number)
                    .arg(bySortKey ? QStringLiteral(", namekey as k") : QString())
                    .arg(bySortKey ? connection.titleTable(source.centre->table)
                                   : connection.contentTable(source.centre->table));
    // Each arm is read in its index's order and merged, so nothing is sorted whole.
    return arms.join(QStringLiteral(" union all ")) +
           (bySortKey ? QStringLiteral(" order by k") : QStringLiteral(" order by n collate %1").arg(QLatin1String(textrules::kCollation)));
}

}  // namespace

QuickIndex loadQuickIndex(SharedConnection& connection, const std::atomic_bool* cancel)
{
    Database& db = connection.db();
    QuickIndexBuilder builder;
    std::vector<CentreSource> sources;
    for (const Centre& centre : centres()) {
        if (centre.codePrefix.isEmpty()) continue;
        const QString table = connection.contentTable(centre.table);
        std::vector<bool> documents;
        try {
            documents = documentRows(db, table, cancel);
        } catch (const DatabaseError&) {
            continue;  // a library without this centre's table
        }
        const int number = builder.addCentre(centre.table, centre.caption);
        sources.push_back({&centre, number, std::move(documents)});
    }
    if (sources.empty()) return builder.finish();

    std::unordered_map<uint64_t, uint16_t> folders;
    auto folderOf = [&](int centre, QStringView code) {
        const uint64_t key = folderKey(centre, code);
        const auto it = folders.find(key);
        if (it != folders.end()) return it->second;
        // Folders are created unnamed, in the order first met; their names are applied after the
        // loop.
        const uint16_t folder = builder.addFolder(centre, QString());
        folders.emplace(key, folder);
        return folder;
    };

    // Libraries whose helper columns could not be made anywhere are sorted by the collation itself.
    std::unique_ptr<Statement> titles;
    try {
        // Without the title table's sort key, the content tables are read in collation order
        // instead.
        titles = std::make_unique<Statement>(db, titlesStatement(connection, sources, true));
    } catch (const DatabaseError&) {
        titles = std::make_unique<Statement>(db, titlesStatement(connection, sources, false));
    }
    QString name;
    QString code;
    std::vector<std::pair<uint16_t, QString>> folderNames;
    int step = 0;
    while (titles->step()) {
        if (++step % 16384 == 0) checkCancel(cancel);
        const int number = titles->value(0).toInt();
        if (number < 0 || number >= int(sources.size())) continue;
        const CentreSource& source = sources[size_t(number)];
        titles->readText(3, code);
        code = code.trimmed();
        if (!hasLevel(code.size()) || !codes::isDigits(code)) continue;
        titles->readText(2, name);
        // A folder record is noted for its name even when it shows no document itself.
        if (code.size() == 8) folderNames.emplace_back(folderOf(number, code), name.trimmed());
        const qint64 rowid = titles->value(1).toLongLong();
        if (rowid < 0 || size_t(rowid) >= source.document.size() || !source.document[size_t(rowid)]) continue;
        const QStringView title = QStringView(name).trimmed();
        if (title.isEmpty()) continue;
        // A document at the top level lives in no folder but its centre.
        builder.addTitle(number, code.size() == 8 ? QuickIndex::kNoFolder : folderOf(number, code), rowid, title);
    }
    // Names are applied only here, because a child may be read before its folder's own record.
    // When a folder has several records, the last name read wins.
    for (const auto& [folder, folderName] : folderNames) builder.nameFolder(folder, folderName);
    return builder.finish();
}

QString recordCodeOf(SharedConnection& connection, const QuickIndex& index, uint32_t id)
{
    if (id >= index.size()) return {};
    const auto rows = connection.db().query(
        QStringLiteral("select xxbh, name from %1 where rowid = ?").arg(connection.contentTable(index.centreTable(index.centreOf(id)))),
        {QVariant::fromValue<qint64>(index.rowid(id))});
    // A record replaced since the index was read is not opened in its place.
    if (rows.empty() || rows.front().text(1).trimmed() != index.title(id)) return {};
    return rows.front().text(0).trimmed();
}

}  // namespace kelvor::quick
