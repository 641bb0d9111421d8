#include "loadfxmode.h"

#include <QCoreApplication>

LoadFxMode::LoadFxMode(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LoadFxMode"));
    setFixedSize(555, 400);
}

LoadFxMode::~LoadFxMode() = default;

void LoadFxMode::RetranslateLabels()
{
    setWindowTitle(QCoreApplication::translate("QLabel", "效果模式"));
}
