#pragma once

// Every test runs in a fresh temporary home with the bundled fonts and the
// English texts, headless, the way the command line runs. The home is
// COPYBOOK_HOME, so an AppPaths made without one (and the services made
// on it) is the test's.
#include "core/services/Bootstrap.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#define COPYBOOK_TEST_MAIN(TestClass)                             \
    int main(int argc, char** argv) {                             \
        qputenv("QT_QPA_PLATFORM", "offscreen");                  \
        QGuiApplication app(argc, argv);                          \
        QTemporaryDir home;                                       \
        qputenv("COPYBOOK_HOME", QFile::encodeName(home.path())); \
        copybook::bootstrapCore(QStringLiteral("en"));            \
        TestClass test;                                           \
        return QTest::qExec(&test, argc, argv);                   \
    }
