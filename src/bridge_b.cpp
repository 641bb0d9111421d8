// Bridge_B is the unit-B instance of ExpanderSendDialog (bridge_a.cpp).
#include "bridge_b.h"
