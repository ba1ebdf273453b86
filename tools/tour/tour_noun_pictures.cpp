#include "tour.h"

void tourNounPictures(Tour &) {}
