#pragma once
// Builds a small compiled translation catalogue (.qm) for a test with the Qt
// release tool, so tests can check texts in another language without the
// program's own catalogues.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTextStream>
#include <QVector>

namespace TestCatalogue {
struct Entry {
    QString context;
    QString source;
    QString translation;
};

inline QString releaseTool()
{
    const QString bundled = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    if (QFile::exists(bundled))
        return bundled;
    return QStandardPaths::findExecutable(QStringLiteral("lrelease"));
}

inline QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Returns the path of dir/name.qm, or an empty text when it could not be built.
inline QString build(const QString &dir, const QString &name, const QVector<Entry> &entries)
{
    const QString tool = releaseTool();
    if (tool.isEmpty())
        return QString();
    const QString ts = QDir(dir).filePath(name + QStringLiteral(".ts"));
    const QString qm = QDir(dir).filePath(name + QStringLiteral(".qm"));
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n";
    for (const Entry &e : entries) {
        out << "<context><name>" << escaped(e.context) << "</name><message><source>" << escaped(e.source)
            << "</source><translation>" << escaped(e.translation) << "</translation></message></context>\n";
    }
    out << "</TS>\n";
    out.flush();
    file.close();
    QProcess p;
    p.start(tool, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    if (!p.waitForFinished(30000) || p.exitCode() != 0 || !QFile::exists(qm))
        return QString();
    return qm;
}
}  // namespace TestCatalogue
