#include "load_save.h"

Load_Save::Load_Save(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Load_Save"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void Load_Save::RetranslateLabels() {}
void Load_Save::Mode(int) {}
