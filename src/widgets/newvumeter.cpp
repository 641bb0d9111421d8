/*
 * Holds the fixed VumeterLook of the three title-strip meters, and each constructor only hands its
 * class's Look to VumeterBase. kCover and kFace are defined first so they are constructed before
 * the looks that use them. NewVumeter2 and NewVumeter3 differ in one field, 38 against 28.
 */
#include "newvumeter.h"

namespace {
const QColor kCover(40, 40, 40, 225);
const QColor kFace(55, 55, 55);
}  // namespace

const VumeterLook NewVumeter1::Look = {
    1, {QRect(17, 15, 65, 445), QRect()}, 65, 0, kCover, 500, 3, true, {{21, 79}, {0, 0}},
    true, QRect(20, 475, 60, 50), 38, kFace, "25"};

const VumeterLook NewVumeter2::Look = {
    2, {QRect(17, 15, 31, 445), QRect(50, 15, 31, 445)}, 30, 0, kCover, 500, 3, true, {{21, 44}, {52, 79}},
    true, QRect(20, 465, 60, 70), 38, kFace, "25"};

const VumeterLook NewVumeter3::Look = {
    2, {QRect(17, 15, 31, 445), QRect(50, 15, 31, 445)}, 30, 0, kCover, 500, 3, true, {{21, 44}, {52, 79}},
    true, QRect(20, 465, 60, 70), 28, kFace, "25"};

NewVumeter1::NewVumeter1(QWidget *parent) : VumeterBase(Look, parent) {}
NewVumeter2::NewVumeter2(QWidget *parent) : VumeterBase(Look, parent) {}
NewVumeter3::NewVumeter3(QWidget *parent) : VumeterBase(Look, parent) {}
