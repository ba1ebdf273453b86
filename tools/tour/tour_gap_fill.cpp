#include "tour.h"

void tourGapFill(Tour &) {}
