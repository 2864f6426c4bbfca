#pragma once

// Widget tests: a QApplication, headless, on a fresh temporary home with
// the English texts. The home is COPYBOOK_HOME, so an AppPaths made without
// one is the test's.
#include "core/platform/AppPaths.h"
#include "core/services/Bootstrap.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#define COPYBOOK_UI_TEST_MAIN(TestClass)                          \
    int main(int argc, char** argv) {                             \
        qputenv("QT_QPA_PLATFORM", "offscreen");                  \
        QApplication app(argc, argv);                             \
        QTemporaryDir home;                                       \
        qputenv("COPYBOOK_HOME", QFile::encodeName(home.path())); \
        copybook::bootstrapCore(QStringLiteral("en"));            \
        copybook::AppPaths().ensureFolders();                     \
        TestClass test;                                           \
        return QTest::qExec(&test, argc, argv);                   \
    }
