/*
 * Supplies one main for every benchmark program: an offscreen QGuiApplication, a temporary
 * COPYBOOK_HOME kept alive until main returns, the core bootstrapped in English, then Google
 * Benchmark's initialize, run and shutdown.
 */
#pragma once

// Benchmarks run headless in a throw-away home (COPYBOOK_HOME), like the
// tests.
#include "core/services/Bootstrap.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

// QT_QPA_PLATFORM is set before QGuiApplication is constructed, because Qt reads it then;
// COPYBOOK_HOME is set before bootstrapCore runs.
#define COPYBOOK_BENCH_MAIN()                                     \
    int main(int argc, char** argv) {                             \
        qputenv("QT_QPA_PLATFORM", "offscreen");                  \
        QGuiApplication app(argc, argv);                          \
        QTemporaryDir home;                                       \
        qputenv("COPYBOOK_HOME", QFile::encodeName(home.path())); \
        copybook::bootstrapCore(QStringLiteral("en"));            \
        benchmark::Initialize(&argc, argv);                       \
        benchmark::RunSpecifiedBenchmarks();                      \
        benchmark::Shutdown();                                    \
        return 0;                                                 \
    }
