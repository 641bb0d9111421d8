/*
 * Edits the console's network target: the constructor fills the address and port fields from
 * NetworkTarget. Clicking OK first reaches on_buttonBox_clicked, which checks both fields in
 * storeEdits and records the result in m_stored. The box's accepted() then reaches accept(), which
 * closes the dialog only when m_stored is set and clears it. A valid edit updates NetworkTarget
 * and the settings file. If the file write fails, a warning is shown, but the dialog still closes.
 */
#include "networkdialog.h"
#include "ui_networkdialog.h"

#include "settings.h"
#include "store.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QPushButton>

NetWorkDialog::NetWorkDialog(QWidget *parent) : QDialog(parent), ui(new Ui::NetWorkDialog)
{
    // Removes the title bar's context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->label_T_IP->setText(QCoreApplication::translate("QLabel", "目标IP地址："));
    ui->label_T_PORT->setText(QCoreApplication::translate("QLabel", "目标端口号："));
    ui->lineEdit_net->setIP(NetworkTarget.ip);
    ui->lineEdit_num->setText(NetworkTarget.port);
}

NetWorkDialog::~NetWorkDialog()
{
    delete ui;
}

bool NetWorkDialog::isValidAddress(const QString &address)
{
    const QStringList parts = address.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

int NetWorkDialog::parsePort(const QString &text)
{
    // Surrounding spaces are dropped: " 8080 " gives 8080. Any sign or other character gives 0, so
    // "-1" is rejected. "0" and "70000" fall outside 1..65535 and also give 0.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    const int port = t.toInt();
    return (port >= 1 && port <= 65535) ? port : 0;
}

void NetWorkDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // Buttons other than OK leave m_stored as it was.
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    m_stored = storeEdits();
}

// The button box's accepted() arrives here after on_buttonBox_clicked: the dialog
// only closes when the edits passed their checks.
void NetWorkDialog::accept()
{
    if (!m_stored)
        return;
    // The flag is cleared so that the next OK must pass the checks again.
    m_stored = false;
    QDialog::accept();
}

bool NetWorkDialog::storeEdits()
{
    UiServices *services = UiServices::instance();
    const QString address = ui->lineEdit_net->getIP();
    if (!isValidAddress(address)) {
        services->warning(this, ModelTitle, QCoreApplication::translate("QLabel", "IP地址格式错误，请输入四段0到255的数字！"));
        ui->lineEdit_net->setFocus();
        return false;
    }
    const int port = parsePort(ui->lineEdit_num->text());
    if (port == 0) {
        services->warning(this, ModelTitle, QCoreApplication::translate("QLabel", "端口号必须是1到65535之间的数字！"));
        ui->lineEdit_num->setFocus();
        return false;
    }
    // NetworkTarget is set before the file is written, so the new target holds for this run even
    // if both writes fail. The port is stored normalized: " 0080" becomes "80".
    NetworkTarget.ip = address;
    NetworkTarget.port = QString::number(port);
    const bool ipWritten = writeConfigValue(Settings::fileName(), QLatin1String(Settings::KeyIp), NetworkTarget.ip);
    const bool portWritten =
        writeConfigValue(Settings::fileName(), QLatin1String(Settings::KeyPort), NetworkTarget.port);
    if (!ipWritten || !portWritten)
        services->warning(this, ModelTitle,
                     QCoreApplication::translate("QLabel", "无法写入设置文件，新的网络设置只在本次运行中有效！"));
    return true;
}

void NetWorkDialog::changeEvent(QEvent *event)
{
    // The dialog lives only while it is shown; it is not re-labelled.
    if (event->type() == QEvent::LanguageChange)
        return;
    QDialog::changeEvent(event);
}
