#include "fp_setting.h"
