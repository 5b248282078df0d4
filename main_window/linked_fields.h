#pragma once

#include "field.h"
