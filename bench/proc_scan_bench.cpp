// The cost of one camera/microphone scan of /proc, which the call service runs every 5 s.
#include "platform/linux/proc_media_scanner.h"

#include <QDir>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// Called after the timed loop, so the listing adds nothing to the result and the counters describe
// the machine at the end of the run. A process that has gone, or whose fd folder may not be read,
// yields an empty list and adds 0.
void countTree(benchmark::State& state) {
    const QStringList pids =
        QDir(QStringLiteral("/proc")).entryList(QStringList{QStringLiteral("[0-9]*")}, QDir::Dirs);
    qint64 fds = 0;
    for (const QString& pid : pids)
        fds += QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::System | QDir::NoDotAndDotDot).size();
    state.counters["processes"] = double(pids.size());
    state.counters["open_fds"] = double(fds);
}

void BM_ProcScanThisMachine(benchmark::State& state) {
    kibu::ProcScanConfig config;
    config.selfPid = getpid();
    // DoNotOptimize keeps the compiler from dropping a scan whose result is not used.
    for (auto _ : state)
        benchmark::DoNotOptimize(kibu::scanProcForMedia(config));
    countTree(state);
}
BENCHMARK(BM_ProcScanThisMachine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
