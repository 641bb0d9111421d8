/*
 * Gives Vumeter2 its look: one rounded 60 x 520 bar, no segment lines, no caption.
 */
#include "vumeter2.h"

const VumeterLook Vumeter2::Look = {
    1, {QRect(20, 10, 60, 520), QRect()}, 60, 5, QColor(30, 30, 30), 520, 5, false, {{0, 0}, {0, 0}},
    false, QRect(), 0, QColor(60, 60, 60), "Text"};

Vumeter2::Vumeter2(QWidget *parent) : VumeterBase(Look, parent) {}
