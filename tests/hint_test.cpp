#include "hint.h"
