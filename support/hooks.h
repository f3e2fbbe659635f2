// The interrupt hooks of a program run (keyboard, timer tick, Ctrl-Break,
// Ctrl-C, divide error, critical error) and the interrupt-controller mask.
// Each install or save sets its own flag; each restore acts only on its flag.
#pragma once

void hooks_install();
void hooks_remove();
void interrupt_mask_save();
void interrupt_mask_restore();
