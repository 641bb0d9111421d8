#include "alldata.h"
