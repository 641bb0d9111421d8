/*
 * Builds the about box: the form is set up first, then the version, model title and date are
 * written into its text browser, each after a caption translated in the QLabel context.
 */
#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include "store.h"

#include <QCoreApplication>

DAbout::DAbout(QWidget *parent) : QDialog(parent), ui(new Ui::DAbout)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    const QString text = QCoreApplication::translate("QLabel", "版本：") + VersionText + QStringLiteral("\n\n")
                         + QCoreApplication::translate("QLabel", "型号：") + ModelTitle + QStringLiteral("\n\n")
                         + QCoreApplication::translate("QLabel", "日期：") + DateText;
    ui->textBrowser->setPlainText(text);
}

DAbout::~DAbout()
{
    delete ui;
}
