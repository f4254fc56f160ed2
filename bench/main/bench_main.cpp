// The main of every benchmark program that brings none of its own: Qt needs an application
// object for its event loop and, for drawing benchmarks, the offscreen platform.
#ifdef KIBU_BENCH_GUI
#include <QApplication>
using BenchApplication = QApplication;
#else
#include <QCoreApplication>
using BenchApplication = QCoreApplication;
#endif

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
#ifdef KIBU_BENCH_GUI
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    BenchApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
