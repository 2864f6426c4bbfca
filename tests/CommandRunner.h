#pragma once

// Runs `copybook` commands from tests: in-process through a command's
// function, or as the real binary (COPYBOOK_BINARY, set by ctest).
#include "app/cli/Command.h"
#include "core/platform/AppPaths.h"
#include "core/services/AppServices.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct CommandResult {
    int code = -1;
    QString out;
    QString err;
};

// What `copybook` builds at start, here for the test's home: made on first
// use and gone with the application object, like the command line's.
inline copybook::AppServices& commandServices() {
    struct Holder : QObject {
        std::unique_ptr<copybook::AppServices> services;
    };
    static QPointer<Holder> holder;
    if (!holder) {
        holder = new Holder;
        holder->setParent(QCoreApplication::instance());
        holder->services = std::make_unique<copybook::AppServices>(copybook::AppPaths());
    }
    return *holder->services;
}

inline CommandResult runInProcess(copybook::cli::CommandFunction command, const QStringList& arguments) {
    CommandResult r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    copybook::cli::CommandContext context{arguments, out, err, false, commandServices()};
    r.code = command(context);
    out.flush();
    err.flush();
    return r;
}

inline CommandResult runBinary(
    const QString& home, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(environment);
    p.setProgram(qEnvironmentVariable("COPYBOOK_BINARY"));
    p.setArguments(QStringList{QStringLiteral("--home"), home} + arguments);
    p.start();
    CommandResult r;
    if (!p.waitForFinished(60000)) return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    // Qt's own start-up notice on machines without a runtime folder.
    r.err.remove(QRegularExpression(QStringLiteral("QStandardPaths: [^\n]*\n")));
    return r;
}
