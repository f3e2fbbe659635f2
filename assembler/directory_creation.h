// Making sure that the directories of the parameter record exist: each one
// is tested, and every missing level of a missing one is created in turn.
// The current drive and directory are back where they were after each test
// and each walk.
#pragma once

#include "record/prm_record.h"

// Tests the nine directory fields of the record in record order and makes
// the path of every one that cannot be entered. The DOS error box that a
// failed walk shows is drawn through the record's box window.
void ensure_directories(prm_record& record);

// Whether the path can be entered; the current drive and directories are
// as they were afterwards.
bool directory_exists(const char* path);

// Creates every missing level of a path. False when the current directory
// cannot be read, the drive named before the first colon cannot be
// selected, or the path overflows the 70-byte prefix buffer; each of these
// shows the DOS error box with the path. A level that cannot be made is
// passed over, not reported.
bool make_directory_path(prm_record& record, const char* path);

// Changes to the directory or, when that fails, makes it. Either way the
// walk goes on (whether DOS made the directory is not known); the result
// says whether the directory was entered, so that the walk can go back.
bool enter_or_make_directory(const char* path);
