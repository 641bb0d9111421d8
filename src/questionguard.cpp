#include "questionguard.h"

#include "uiservices.h"

#include <QCoreApplication>
#include <QDialog>

bool QuestionGuard::reachesUnits(QDialog *dialog, const std::function<void()> &restore, int unit, int otherUnit)
{
    const char *why = nullptr;
    if (!linkOpen())
        why = "请在联机状态使用!";
    else if (!unitPresent(unit))
        why = unit == 1 ? "未连接从机A!" : "未连接从机B!";
    else if (otherUnit != 0 && !unitPresent(otherUnit))
        why = otherUnit == 1 ? "未连接从机A!" : "未连接从机B!";
    if (!why)
        return true;
    // Everything is done before the box: nothing runs after its wait but the close.
    restore();
    UiServices::instance()->information(dialog, ModelTitle, QCoreApplication::translate("QLabel", why));
    dialog->reject();
    return false;
}
