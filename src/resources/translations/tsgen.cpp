// Build tool: turns catalogue.txt into the two translation sources ch.ts and
// en.ts, which lrelease then compiles. Usage: vantrel-tsgen TABLE CH_TS EN_TS
#include "cataloguetable.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

enum class Which { Chinese, English };

QByteArray buildTs(const QVector<CatalogueTable::Entry> &entries, Which which)
{
    // Contexts in the order they first appear; messages in file order within each.
    QStringList contexts;
    for (const CatalogueTable::Entry &e : entries)
        if (!contexts.contains(e.context))
            contexts.append(e.context);

    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), which == Which::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en"));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("zh_CN"));
    for (const QString &context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context);
        for (const CatalogueTable::Entry &e : entries) {
            if (e.context != context)
                continue;
            const bool present = which == Which::Chinese ? e.inChinese : e.inEnglish;
            if (!present)
                continue;
            const QString &text = which == Which::Chinese ? e.chinese : e.english;
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeTextElement(QStringLiteral("source"), e.source);
            xml.writeStartElement(QStringLiteral("translation"));
            // An empty translation stays unfinished: lrelease leaves it out of
            // the compiled catalogue, so a lookup shows the source text.
            if (text.isEmpty())
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
            xml.writeCharacters(text);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: vantrel-tsgen TABLE CH_TS EN_TS\n");
        return 2;
    }
    QFile tableFile(args[1]);
    if (!tableFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", qPrintable(args[1]));
        return 1;
    }
    const CatalogueTable::Table table = CatalogueTable::parse(tableFile.readAll());
    if (!table.error.isEmpty()) {
        // The compiler-style "file:line" form lets an IDE jump to the bad entry.
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(args[1]), table.errorLine, table.error.toUtf8().constData());
        return 1;
    }
    if (!writeFile(args[2], buildTs(table.entries, Which::Chinese))
        || !writeFile(args[3], buildTs(table.entries, Which::English))) {
        std::fprintf(stderr, "cannot write the translation sources\n");
        return 1;
    }
    return 0;
}
