// Entry into the host stand-in for one program run.
#pragma once

// Records the command line as the DOS command tail (at most 126 bytes,
// arguments joined by one blank, CR at the end) and sets up the drive map
// from KES_DRIVE_A .. KES_DRIVE_Z and the host working directory.
void host_start(int argc, char** argv);
