// The quick search at a million records: reading the index on its worker
// (time, memory), then every keystroke of a few words typed one character
// after another, each beside its floor measured in the same run: the same
// candidates the keystroke looks at, read (their titles' characters folded
// and summed) without being ranked.
//
// KELVOR_BENCH_LIBRARY=DIR runs on a library already written there (for
// example one a C++ reference was imported into); otherwise the generated
// library of KELVOR_BENCH_RECORDS (1 000 000) records is written once under /tmp.
#include "benchfigures.h"
#include "generatedlibrary.h"

#include "library/sharedconnection.h"
#include "quicksearch/quickindexloader.h"
#include "quicksearch/quicksearch.h"
#include "quicksearch/textunits.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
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

std::shared_ptr<const quick::QuickIndex> g_index;

void indexBuild(benchmark::State& state)
{
    const QString root = libraryRoot();
    for (auto _ : state) {
        SharedConnection connection{LibraryLayout(root)};
        connection.open(DatabaseRole::Content);
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = cpuMs();
        auto index = std::make_shared<const quick::QuickIndex>(quick::loadQuickIndex(connection));
        const double cpu = cpuMs() - cpu0;
        const double ms = double(wall.nsecsElapsed()) / 1e6;
        std::printf("index of %u titles: %.0f ms wall / %.0f ms CPU, %.1f MB (target <= 60 MB)\n", index->size(), ms,
                    cpu, double(index->memoryBytes()) / 1e6);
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

void keystrokes(benchmark::State& state)
{
    if (!g_index) {
        state.SkipWithError("the index was not built");
        return;
    }
    const QStringList words = {QStringLiteral("unique_ptr"), QStringLiteral("HashMap"), QStringLiteral("rumen"),
                               QStringLiteral("sjkljc"),     QStringLiteral("数据库连接池"), QStringLiteral("jsonjx"),
                               QStringLiteral("std::vector"), QStringLiteral("cpp:push_back")};
    for (auto _ : state) {
        double worstMs = 0, worstFloor = 0, worstRatio = 0;
        for (const QString& word : words) {
            quick::QuickSearch search(g_index);
            quick::QuickSearch floorState(g_index);
            for (qsizetype n = 1; n <= word.size(); ++n) {
                const QString typed = word.left(n);
                // The floor reads what this keystroke will look at.
                const std::vector<uint32_t> candidates = search.candidatesFor(typed);
                QElapsedTimer t;
                t.start();
                benchmark::DoNotOptimize(readCandidates(*g_index, candidates));
                const double floorMs = double(t.nsecsElapsed()) / 1e6;
                t.restart();
                const quick::QuickResult result = search.search(typed, 50);
                const double ms = double(t.nsecsElapsed()) / 1e6;
                benchmark::DoNotOptimize(result.hits.data());
                const QString first = result.hits.empty() ? QString() : g_index->title(result.hits[0].id).toString();
                std::printf("  %-16s %8.2f ms  floor %7.2f ms  (%u candidates, %zu rows) first: %s\n",
                            qPrintable(typed), ms, floorMs, result.candidates, result.hits.size(), qPrintable(first));
                worstMs = std::max(worstMs, ms);
                worstFloor = std::max(worstFloor, floorMs);
                if (floorMs > 0.5) worstRatio = std::max(worstRatio, ms / floorMs);
            }
        }
        std::printf("slowest keystroke %.2f ms (target <= 30 ms), slowest floor %.2f ms, worst ratio %.2fx where the floor "
                    "exceeds 0.5 ms (target <= 2x)\n",
                    worstMs, worstFloor, worstRatio);
        state.counters["slowest_ms"] = worstMs;
        state.counters["floor_ms"] = worstFloor;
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
