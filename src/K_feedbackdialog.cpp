#include "K_feedbackdialog.h"

K_FeedBackDialog::K_FeedBackDialog(int unitItem, QWidget *parent) : QDialog(parent), m_unitItem(unitItem)
{
    setObjectName(QStringLiteral("K_FeedBackDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void K_FeedBackDialog::RetranslateLabels() {}
void K_FeedBackDialog::setSynchronized(int, int, int, int, int, int, int) {}
