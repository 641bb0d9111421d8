#pragma once
// Helpers of the form tests: a form set up on a widget of its own, the name
// of what stands at a place in a layout, and quieting the style sheet
// parser's remarks on the forms' verbatim sheets.
#include <QLayout>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <initializer_list>

namespace FormCensus {

// The form on a widget of its own, as the page builds it.
template <typename Ui>
struct FormOn {
    QWidget widget;
    Ui ui;
    FormOn() { ui.setupUi(&widget); }
    template <typename T>
    T *get(const QString &name) const { return widget.findChild<T *>(name); }
};

// The object name of the widget at `position` in `layout`, or "<spacer>",
// "<layout>", "<none>".
inline QString nameAt(QLayout *layout, int position)
{
    QLayoutItem *item = layout->itemAt(position);
    if (!item)
        return QStringLiteral("<none>");
    if (item->widget())
        return item->widget()->objectName();
    return item->spacerItem() ? QStringLiteral("<spacer>") : QStringLiteral("<layout>");
}

// Warnings containing one of these texts are dropped too.
inline QStringList &quietTexts()
{
    static QStringList texts;
    return texts;
}

// Warnings containing one of `alsoContaining` are not the tests' business.
// Every other warning and worse goes to stderr.
inline void quietSheetWarnings(std::initializer_list<const char *> alsoContaining = {})
{
    for (const char *text : alsoContaining)
        quietTexts() << QLatin1String(text);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg) {
            for (const QString &quiet : quietTexts())
                if (text.contains(quiet))
                    return;
        }
        if (type >= QtWarningMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
}

}  // namespace FormCensus
