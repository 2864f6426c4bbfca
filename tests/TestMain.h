#pragma once

// Every test runs in a fresh temporary home with the bundled fonts and the
// English texts, headless, the way the command line runs.
#include "core/services/Bootstrap.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#define COPYBOOK_TEST_MAIN(TestClass)                               \
    int main(int argc, char** argv) {                               \
        qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        QGuiApplication app(argc, argv);                            \
        QTemporaryDir home;                                         \
        copybook::bootstrapCore(home.path(), QStringLiteral("en")); \
        TestClass test;                                             \
        return QTest::qExec(&test, argc, argv);                     \
    }
