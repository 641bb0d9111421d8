#pragma once
// Reads catalogue.txt, the one table that both translation catalogues are made
// from (its format is described at the top of that file). Used by the build's
// catalogue generator and by the tests, so both read the table the same way.
// Header-only and QtCore-only: the generator is a small host tool.

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace CatalogueTable {

// One catalogue entry: a context and a source text with its two translations.
struct Entry {
    QString context;
    QString source;
    bool inEnglish = false;  // the English catalogue holds this entry
    QString english;
    bool inChinese = false;  // the Chinese catalogue holds this entry
    QString chinese;         // empty: the entry's translation is empty
    int line = 0;            // line of catalogue.txt, for messages
};

struct Table {
    QVector<Entry> entries;  // in the order of the file, a line's contexts in their order
    QString error;           // why the file is malformed; entries are then empty
    int errorLine = 0;       // the line of that fault
};

namespace Detail {

// A field of a line: a quoted text or a bare word ("=", "-", a context list).
struct Field {
    bool quoted = false;
    QString text;
};

inline bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Splits one line into fields; returns an error text, empty when the line is sound.
inline QString splitFields(const QString &line, QVector<Field> &fields)
{
    int i = 0;
    const int n = line.size();
    while (true) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i >= n)
            return QString();
        Field f;
        if (line[i] == QLatin1Char('"')) {
            f.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                if (c != QLatin1Char('\\')) {
                    f.text += c;
                    continue;
                }
                if (i >= n)
                    return QStringLiteral("a backslash ends the line");
                const QChar e = line[i++];
                if (e == QLatin1Char('n'))
                    f.text += QLatin1Char('\n');
                else if (e == QLatin1Char('t'))
                    f.text += QLatin1Char('\t');
                else if (e == QLatin1Char('"') || e == QLatin1Char('\\'))
                    f.text += e;
                else
                    return QStringLiteral("unknown escape \\%1").arg(e);
            }
            if (!closed)
                return QStringLiteral("a quoted text is not closed");
            if (i < n && !isBlank(line[i]))
                return QStringLiteral("a quoted text must be followed by a blank");
        } else {
            while (i < n && !isBlank(line[i])) {
                if (line[i] == QLatin1Char('"'))
                    return QStringLiteral("a quote inside a bare word");
                f.text += line[i++];
            }
        }
        fields.append(f);
    }
}

inline bool isContextName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool letter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                            || c == QLatin1Char('_');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

// A translation field: "text", = (the source itself), - (no entry).
inline QString readTranslation(const Field &f, const QString &source, bool &present, QString &text)
{
    if (f.quoted) {
        present = true;
        text = f.text;
        return QString();
    }
    if (f.text == QLatin1String("=")) {
        present = true;
        text = source;
        return QString();
    }
    if (f.text == QLatin1String("-")) {
        present = false;
        text.clear();
        return QString();
    }
    return QStringLiteral("a translation must be a quoted text, = or -, not %1").arg(f.text);
}

}  // namespace Detail

inline Table parse(const QByteArray &utf8)
{
    Table table;
    QString all = QString::fromUtf8(utf8);
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    const QStringList lines = all.split(QLatin1Char('\n'));
    QHash<QPair<QString, QString>, int> seen;  // (context, source) -> line
    for (int index = 0; index < lines.size(); ++index) {
        const int lineNo = index + 1;
        QString line = lines[index];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        auto fail = [&](const QString &why) {
            table.entries.clear();
            table.error = why;
            table.errorLine = lineNo;
            return table;
        };
        QVector<Detail::Field> fields;
        const QString splitError = Detail::splitFields(line, fields);
        if (!splitError.isEmpty())
            return fail(splitError);
        if (fields.size() != 4)
            return fail(QStringLiteral("expected 4 fields (contexts, source, English, Chinese), found %1").arg(fields.size()));
        if (fields[0].quoted)
            return fail(QStringLiteral("the contexts are bare names joined by commas"));
        if (!fields[1].quoted || fields[1].text.isEmpty())
            return fail(QStringLiteral("the source must be a non-empty quoted text"));
        Entry base;
        base.source = fields[1].text;
        base.line = lineNo;
        QString error = Detail::readTranslation(fields[2], base.source, base.inEnglish, base.english);
        if (error.isEmpty())
            error = Detail::readTranslation(fields[3], base.source, base.inChinese, base.chinese);
        if (!error.isEmpty())
            return fail(error);
        if (!base.inEnglish && !base.inChinese)
            return fail(QStringLiteral("an entry in neither catalogue"));
        const QStringList contexts = fields[0].text.split(QLatin1Char(','));
        for (const QString &context : contexts) {
            if (!Detail::isContextName(context))
                return fail(QStringLiteral("bad context name \"%1\"").arg(context));
            const QPair<QString, QString> key(context, base.source);
            if (seen.contains(key))
                return fail(QStringLiteral("%1 \"%2\" is already given on line %3").arg(context, base.source).arg(seen.value(key)));
            seen.insert(key, lineNo);
            Entry e = base;
            e.context = context;
            table.entries.append(e);
        }
    }
    return table;
}

}  // namespace CatalogueTable
