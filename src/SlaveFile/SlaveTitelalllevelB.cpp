/*
 * Unit B's level title strip: the shared base built with unit number 2.
 */
#include "SlaveTitelalllevelB.h"

SlaveTitelalllevelB::SlaveTitelalllevelB(QWidget *parent) : SlaveTitelalllevelBase(2, parent) {}
