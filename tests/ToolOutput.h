#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The standard output of a tool the tests read a written file back with
// (poppler's pdfinfo, pdftotext, pdftoppm, pdfimages). When the tool is
// missing or fails, a line that says so, which no check takes for the
// output it looks for.
inline QString toolOutput(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2%3>")
            .arg(program, p.errorString(), QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}
