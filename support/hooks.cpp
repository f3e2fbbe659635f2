#include "support/hooks.h"

// Placeholder until the interrupt layer lands.
void hooks_install() {}
void hooks_remove() {}
void interrupt_mask_save() {}
void interrupt_mask_restore() {}
