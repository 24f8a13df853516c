#include "characters.h"
