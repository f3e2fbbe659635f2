#include "support/screen.h"

// Placeholder until the screen layer lands.
void screen_init() {}
