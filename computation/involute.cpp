#include "involute.h"
