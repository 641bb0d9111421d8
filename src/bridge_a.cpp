/*
 * Base of the send dialogs: unit 1 gets the object name Bridge_A and any other unit Bridge_B. The
 * single label in the vertical layout holds the title that setSendTitle writes and sendTitle
 * reads.
 */
#include "bridge_a.h"

#include <QLabel>
#include <QVBoxLayout>

ExpanderSendDialog::ExpanderSendDialog(int unit, QWidget *parent)
    : QDialog(parent), m_unit(unit), m_title(new QLabel(this))
{
    setObjectName(unit == 1 ? QStringLiteral("Bridge_A") : QStringLiteral("Bridge_B"));
    m_title->setObjectName(QStringLiteral("label_SendTitle"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
}

QString ExpanderSendDialog::sendTitle() const { return m_title->text(); }

void ExpanderSendDialog::RetranslateLabels() {}

void ExpanderSendDialog::setSendTitle(const QString &title) { m_title->setText(title); }

void ExpanderSendDialog::setSynchronized(int, int, int) {}
