#pragma once

// Widget tests: a QApplication, headless, on a fresh temporary home with
// the English texts.
#include "core/platform/AppPaths.h"
#include "core/services/Bootstrap.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#define COPYBOOK_UI_TEST_MAIN(TestClass)                            \
    int main(int argc, char** argv) {                               \
        qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        QApplication app(argc, argv);                               \
        QTemporaryDir home;                                         \
        copybook::bootstrapCore(home.path(), QStringLiteral("en")); \
        copybook::AppPaths::ensureFolders();                        \
        TestClass test;                                             \
        return QTest::qExec(&test, argc, argv);                     \
    }
