// Fault injection into the host calls of the DOS stand-in (test builds only,
// compiled when KES_FAULT_INJECTION is defined).
//
// A rule makes a host call fail with a chosen errno instead of reaching the
// host: the Nth call of a service, or the Nth call of a service for a named
// file, once or from then on. The file is matched on the last component of
// the path the call is about, without regard to ASCII case; for descriptor
// calls (read, write, close, ...) that is the file the handle was opened for,
// and for a staged output file the file it will replace.
//
// The same rules come from outside through the environment variable
// KES_FAULT, read by host_start:
//
//     KES_FAULT=rule[;rule...]
//     rule     = service ['#' N ['+']] [':' FILE] ':' ERRNO
//
//   service  a name of host_calls.h: open close read write lseek stat fstat
//            mkdir rename unlink fsync fchmod opendir readdir closedir
//   #N       the Nth matching call fails (counted from 1; default 1)
//   +        ... and every matching call after it
//   FILE     only calls about this file count (e.g. KES.PRM)
//   ERRNO    a name such as EIO, ENOSPC, EACCES, EROFS, ENOMEDIUM, or a number
//
//   KES_FAULT=write:KES_DEF.KBD:EIO        first write of KES_DEF.KBD: EIO
//   KES_FAULT=write:KES.PRM:ENOSPC         the disk is full for KES.PRM
//   KES_FAULT=open#2:EACCES                the second open of any file
//   KES_FAULT=mkdir#1+:EROFS;rename:X:EIO  several rules
//
// A write that fails with ENOSPC (or EDQUOT) is a full disk: the DOS write
// returns a short count, not an error.
#pragma once

#include "platform/host_calls.h"

#ifdef KES_FAULT_INJECTION

enum class fault_span : unsigned char { once, from_then_on };

// Adds a rule; `file` may be nullptr or empty for any file, `nth` counts from
// 1. False when the table of rules is full or an argument is invalid.
bool host_fault_add(host_service service, const char* file, unsigned nth, int error, fault_span span);
// Adds the rules of a KES_FAULT text. False (and no rule added) on a syntax
// error or an unknown name.
bool host_fault_parse(const char* spec);
// Removes every rule.
void host_fault_reset();
// How many injected failures have happened since the last reset.
unsigned host_fault_hits();

// Used by the wrappers: the errno the call must fail with, or 0.
int host_fault_check(host_service service, const char* file);

#else

inline int host_fault_check(host_service, const char*) { return 0; }

#endif
