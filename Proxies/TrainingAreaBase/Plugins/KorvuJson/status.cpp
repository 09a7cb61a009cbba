#include "telegrams.h"
