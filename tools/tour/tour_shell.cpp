#include "tour.h"

void tourShell(Tour &) {}
