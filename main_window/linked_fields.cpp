#include "linked_fields.h"
