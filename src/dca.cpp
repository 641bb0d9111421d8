#include "dca.h"

#include <QCoreApplication>

DCA::DCA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DCA"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void DCA::refreshView() {}

void DCA::RetranslateLabels()
{
    setWindowTitle(QCoreApplication::translate("QLabel", "DCA编组"));
}

void DCA::setSynchronized(int, int, int, int, int, int, int) {}

void DCA::closeEvent(QCloseEvent *event)
{
    m_shown = false;
    QDialog::closeEvent(event);
}

void DCA::showEvent(QShowEvent *event)
{
    m_shown = true;
    QDialog::showEvent(event);
}
