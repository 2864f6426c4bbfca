#pragma once

// Benchmarks run headless in a throw-away home, like the tests.
#include "core/services/Bootstrap.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

#define COPYBOOK_BENCH_MAIN()                                       \
    int main(int argc, char** argv) {                               \
        qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        QGuiApplication app(argc, argv);                            \
        QTemporaryDir home;                                         \
        copybook::bootstrapCore(home.path(), QStringLiteral("en")); \
        benchmark::Initialize(&argc, argv);                         \
        benchmark::RunSpecifiedBenchmarks();                        \
        benchmark::Shutdown();                                      \
        return 0;                                                   \
    }
