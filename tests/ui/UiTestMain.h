#pragma once

// Widget tests run like the core tests (fresh home, bundled fonts, English
// texts, headless) but with a QApplication.
#include "services/Bootstrap.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#define COPYBOOK_UI_TEST_MAIN(TestClass)                                 \
    int main(int argc, char** argv) {                                    \
        qputenv("QT_QPA_PLATFORM", "offscreen");                         \
        QApplication app(argc, argv);                                    \
        QTemporaryDir home;                                              \
        copybook::bootstrapCore(home.path(), QStringLiteral("en"));      \
        TestClass test;                                                  \
        return QTest::qExec(&test, argc, argv);                          \
    }
