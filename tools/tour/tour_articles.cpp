#include "tour.h"

void tourArticles(Tour &) {}
