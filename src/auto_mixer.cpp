#include "auto_mixer.h"

Auto_Mixer::Auto_Mixer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Auto_Mixer"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void Auto_Mixer::RetranslateLabels() {}
void Auto_Mixer::setSynchronized(int, int, int, int, int, int, int) {}
