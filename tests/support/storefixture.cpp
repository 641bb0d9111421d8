#include "storefixture.h"
