// The texts cfgc prints when it has no control file to work on.
#pragma once

// The banner: what the program is, in one write.
void print_banner();
// The two example command lines, without a line end after the last.
void print_usage();
