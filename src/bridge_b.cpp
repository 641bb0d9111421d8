// Bridge_B is the unit-B instance of ExpanderSendDialog (expandersenddialog.cpp).
#include "bridge_b.h"
