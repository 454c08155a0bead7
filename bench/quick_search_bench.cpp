// The quick search at a million records: reading the index on its worker
// (time, memory), then every keystroke of a few words typed one character
// after another, each beside its floor measured in the same run: the same
// candidates the keystroke looks at, read (their titles' characters folded
// and summed) without being ranked.
//
// Where the titles come from:
//   KELVOR_BENCH_GENERATED_TITLES=N   N document titles made in memory by the
//       generator that writes the benchmark libraries (the same centres,
//       folders and titles), put in the library's title order; with
//       KELVOR_BENCH_REFERENCE_TITLES=FILE also FILE's titles, one a line, as
//       an imported folder "cpp" of the technology centre
//       (bench/reference_titles.py lists the C++ reference's page titles).
//   KELVOR_BENCH_LIBRARY=DIR          a library already written there (for
//       example one a C++ reference was imported into);
//   otherwise the generated library of KELVOR_BENCH_RECORDS (1 000 000)
//       records, written once under /tmp.
#include "benchfigures.h"
#include "generatedlibrary.h"

#include "authoring/syntheticcatalogue.h"
#include "library/centres.h"
#include "library/sharedconnection.h"
#include "library/textrules.h"
#include "quicksearch/quickindexloader.h"
#include "quicksearch/quicksearch.h"
#include "quicksearch/textunits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kelvor::bench {
namespace {

QString libraryRoot()
{
    const QString given = qEnvironmentVariable("KELVOR_BENCH_LIBRARY");
    if (!given.isEmpty()) return given;
    const qint64 records = qEnvironmentVariableIsSet("KELVOR_BENCH_RECORDS")
                               ? qEnvironmentVariable("KELVOR_BENCH_RECORDS").toLongLong()
                               : 1000000;
    return GeneratedLibrary(records).dataRoot();
}

struct TitleSource {
    int centre;      // in the index
    QString folder;  // the top-level folder's title
    QString title;
};

// `wanted` document titles of the generated libraries' centres, each centre
// its share, taken in code order as the generator writes them.
void addGeneratedTitles(qint64 wanted, const std::vector<int>& centreOf, std::vector<TitleSource>& out)
{
    const auto shares = authoring::syntheticShares(wanted);
    for (const auto& [table, documents] : shares) {
        const Centre* centre = centreByTable(table);
        const int number = centreOf[size_t(centre - centres().data())];
        // About 56 of every 61 records are documents; ask for enough records.
        const qint64 records = std::min(authoring::SyntheticCatalogue::capacity(), documents * 61 / 56 + 1000);
        QHash<QString, QString> folderNames;
        qint64 taken = 0;
        authoring::SyntheticCatalogue(table, records).generate([&](const CentreRecord& r) {
            if (r.xxbh.size() == 8) folderNames.insert(r.xxbh, r.name);
            if (r.link.isEmpty() || taken >= documents) return;
            out.push_back({number, folderNames.value(r.xxbh.left(8)), r.name.trimmed()});
            ++taken;
        });
    }
}

std::shared_ptr<const quick::QuickIndex> generatedIndex(qint64 titles, const QString& referenceFile)
{
    quick::QuickIndexBuilder builder;
    std::vector<int> centreOf;
    for (const Centre& centre : centres())
        centreOf.push_back(centre.codePrefix.isEmpty() ? -1 : builder.addCentre(centre.table, centre.caption));
    std::vector<TitleSource> sources;
    sources.reserve(size_t(titles) + 8192);
    addGeneratedTitles(titles, centreOf, sources);
    if (!referenceFile.isEmpty()) {
        QFile file(referenceFile);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(referenceFile));
            std::exit(1);
        }
        const int technology = centreOf[size_t(centreByTable(u"jszx") - centres().data())];
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString title = QString::fromUtf8(line).simplified();
            if (!title.isEmpty()) sources.push_back({technology, QStringLiteral("cpp"), title});
        }
    }
    // The library lists its titles in pinyin order, letter case ignored.
    std::vector<std::pair<QByteArray, uint32_t>> order;
    order.reserve(sources.size());
    for (uint32_t i = 0; i < sources.size(); ++i) order.emplace_back(textrules::sortKey(sources[i].title), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QHash<QString, uint16_t> folders;
    int64_t rowid = 1;
    for (const auto& [key, i] : order) {
        const TitleSource& s = sources[i];
        const QString folderKey = QString::number(s.centre) + QLatin1Char('/') + s.folder;
        auto folder = folders.find(folderKey);
        if (folder == folders.end()) folder = folders.insert(folderKey, builder.addFolder(s.centre, s.folder));
        builder.addTitle(s.centre, *folder, rowid++, s.title);
    }
    return std::make_shared<const quick::QuickIndex>(builder.finish());
}

std::shared_ptr<const quick::QuickIndex> g_index;

void indexBuild(benchmark::State& state)
{
    const bool generated = qEnvironmentVariableIsSet("KELVOR_BENCH_GENERATED_TITLES");
    const QString root = generated ? QString() : libraryRoot();
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = cpuMs();
        std::shared_ptr<const quick::QuickIndex> index;
        if (generated) {
            index = generatedIndex(qEnvironmentVariable("KELVOR_BENCH_GENERATED_TITLES").toLongLong(),
                                   qEnvironmentVariable("KELVOR_BENCH_REFERENCE_TITLES"));
        } else {
            SharedConnection connection{LibraryLayout(root)};
            connection.open(DatabaseRole::Content);
            index = std::make_shared<const quick::QuickIndex>(quick::loadQuickIndex(connection));
        }
        const double cpu = cpuMs() - cpu0;
        const double ms = double(wall.nsecsElapsed()) / 1e6;
        std::printf("index of %u titles (%s): %.0f ms wall / %.0f ms CPU, %.1f MB (target <= 60 MB)\n", index->size(),
                    generated ? "made in memory, titles generated and sorted" : "read from the library", ms, cpu,
                    double(index->memoryBytes()) / 1e6);
        state.counters["titles"] = index->size();
        state.counters["MB"] = double(index->memoryBytes()) / 1e6;
        g_index = std::move(index);
    }
}

size_t readCandidates(const quick::QuickIndex& index, const std::vector<uint32_t>& ids)
{
    const char16_t* fold = quick::foldTable();
    size_t sum = 0;
    for (const uint32_t id : ids)
        for (const QChar c : index.title(id)) sum += fold[c.unicode()];
    return sum;
}

// Each figure is the median of a few runs of processor time (on a shared
// machine wall time mostly measures the others), the keystroke and its floor
// taken in turns so that both meet the same load.
constexpr int kRuns = 7;

void keystrokes(benchmark::State& state)
{
    if (!g_index) {
        state.SkipWithError("the index was not built");
        return;
    }
    // KELVOR_BENCH_WORDS=a,b types other words (for a profiler, say).
    const QStringList words =
        qEnvironmentVariableIsSet("KELVOR_BENCH_WORDS")
            ? qEnvironmentVariable("KELVOR_BENCH_WORDS").split(QLatin1Char(','), Qt::SkipEmptyParts)
            : QStringList{QStringLiteral("unique_ptr"), QStringLiteral("HashMap"),      QStringLiteral("rumen"),
                          QStringLiteral("sjkljc"),     QStringLiteral("数据库连接池"), QStringLiteral("jsonjx"),
                          QStringLiteral("std::vector"), QStringLiteral("cpp:push_back")};
    for (auto _ : state) {
        double worstMs = 0, worstFloor = 0, worstRatio = 0, worstSmallRatio = 0;
        QString worstKey, worstSmallKey;
        std::printf("  %-16s %9s %9s %6s %9s %5s  %s\n", "keystroke", "CPU ms", "floor", "ratio", "looked at", "rows",
                    "first row");
        quick::QuickSearch trial(g_index);
        for (const QString& word : words) {
            quick::QuickSearch search(g_index);
            for (qsizetype n = 1; n <= word.size(); ++n) {
                const QString typed = word.left(n);
                // The floor reads what this keystroke will look at.
                const std::vector<uint32_t> candidates = search.candidatesFor(typed);
                std::vector<double> times, floors;
                quick::QuickResult result;
                // A search kept from keystroke to keystroke keeps its room, as the window's does.
                for (int run = 0; run < kRuns; ++run) {
                    double start = cpuMs();
                    benchmark::DoNotOptimize(readCandidates(*g_index, candidates));
                    floors.push_back(cpuMs() - start);
                    // Each run starts from the state the previous keystroke left.
                    trial = search;
                    start = cpuMs();
                    result = trial.search(typed, 50);
                    times.push_back(cpuMs() - start);
                    benchmark::DoNotOptimize(result.hits.data());
                    if (run == kRuns - 1) std::swap(search, trial);
                }
                const double ms = medianMs(times);
                const double floorMs = medianMs(floors);
                const double ratio = floorMs > 0 ? ms / floorMs : 0;
                const QString first = result.hits.empty() ? QString() : g_index->title(result.hits[0].id).toString();
                // A keystroke that looks at no title (a scope typed alone) has no floor to be measured against.
                const QByteArray shown = result.candidates ? QByteArray::number(ratio, 'f', 2) + 'x' : QByteArray("-");
                std::printf("  %-16s %9.2f %9.2f %6s %9u %5zu  %s\n", qPrintable(typed), ms, floorMs, shown.constData(),
                            result.candidates, result.hits.size(), qPrintable(first));
                worstMs = std::max(worstMs, ms);
                worstFloor = std::max(worstFloor, floorMs);
                if (floorMs > 0.5 && ratio > worstRatio) {
                    worstRatio = ratio;
                    worstKey = typed;
                }
                if (result.candidates && ratio > worstSmallRatio) {
                    worstSmallRatio = ratio;
                    worstSmallKey = typed;
                }
            }
        }
        std::printf("slowest keystroke %.2f ms (target <= 30 ms), slowest floor %.2f ms, worst ratio %.2fx (%s) where "
                    "the floor exceeds 0.5 ms (target <= 2x); over every keystroke %.2fx (%s), where below 0.5 ms "
                    "the few microseconds every keystroke costs count\n",
                    worstMs, worstFloor, worstRatio, qPrintable(worstKey), worstSmallRatio, qPrintable(worstSmallKey));
        state.counters["slowest_ms"] = worstMs;
        state.counters["floor_ms"] = worstFloor;
        state.counters["worst_ratio"] = worstRatio;
    }
}

BENCHMARK(indexBuild)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(keystrokes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvor::bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
