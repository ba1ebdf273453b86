#include "tour.h"

void tourPictureQuestions(Tour &) {}
