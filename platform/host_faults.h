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
//            realpath getcwd isatty tcgetattr tcsetattr poll ioctl fcntl
//            kill readlink fchown flock access spawn waitpid
//   #N       the Nth matching call fails (counted from 1; default 1)
//   +        ... and every matching call after it
//   FILE     only calls about this file count (e.g. KES.PRM); standard
//            input is CON, the controlling terminal TTY
//   ERRNO    a name such as EIO, ENOSPC, EACCES, EROFS, ENOMEDIUM, ESRCH, or a
//            number; or, for read and write only, "short": the call
//            succeeds but moves only half the bytes asked for (rounded up,
//            so a call of one byte is whole), as a pipe, a terminal or a
//            signal may make it, and the caller must ask again for the rest
//
//   KES_FAULT=write:KES_DEF.KBD:EIO        first write of KES_DEF.KBD: EIO
//   KES_FAULT=write:KES.PRM:ENOSPC         the disk is full for KES.PRM
//   KES_FAULT=open#2:EACCES                the second open of any file
//   KES_FAULT=mkdir#1+:EROFS;rename:X:EIO  several rules
//   KES_FAULT=write#1+:TTY:EIO             nothing reaches the terminal
//   KES_FAULT=read:CON:EIO                 the keyboard cannot be read
//   KES_FAULT=write#1+:KES.PRM:short       every write of KES.PRM moves half
//
// What a failure means where no DOS call reports it:
//   - A write to the terminal that fails draws nothing of that output; the
//     terminal's open failing is a run without a terminal.
//   - A key that cannot be read, or standard input that cannot be waited for
//     (poll), ends the input: Esc from then on, said on standard error. A
//     key of the terminal that cannot be read makes the critical-error
//     prompt answer Fail.
//   - isatty failing: standard input is not taken for a terminal. tcgetattr
//     or tcsetattr failing: the terminal stays in the mode it has.
//   - ioctl (the window size) failing: the terminal is taken as 80 x 25.
//   - realpath failing: the folder or program path is kept as named; getcwd
//     failing: the working directory cannot be named in DOS (code 3).
//   - kill failing (other than ESRCH): the process asked about is taken to
//     be there, and its temporary files stay; the folder search for them
//     failing leaves them too. Their output is written all the same.
//   - spawn failing: the program cannot be started; waitpid failing: its
//     end cannot be learnt, and it is ended (SIGTERM) and taken as failed.
// (fcntl failing makes the open it belongs to fail, as any DOS call does.)
// The terminal is put back (its modes, its screen, the line end after output
// that stopped mid-line) at exit and inside signal handlers without the
// fault table, which is no safe thing to use there.
//
// A write that fails with ENOSPC (or EDQUOT) is a full disk: the DOS write
// returns a short count, not an error.
//
// KES_FAULT_COUNT=PATH makes a test build write, at exit, how many calls of
// each service the run made and how many of them a rule made fail, one
// "name count" line each: the services in the order of the table, then
// "ruleN count" for the Nth rule of KES_FAULT, the last one "injected count"
// for all rules. A sweep that makes call 1 .. count+1 of a service fail has
// then reached past the last one.
#pragma once

#include "platform/host_calls.h"

// What host_fault_check returns for a rule that shortens a read or a write
// instead of failing it.
inline constexpr int host_fault_short = -1;

#ifdef KES_FAULT_INJECTION

enum class fault_span : unsigned char { once, from_then_on };

// Adds a rule; `file` may be nullptr or empty for any file, `nth` counts from
// 1; `error` is an errno, or host_fault_short for read and write. False when
// the table of rules is full or an argument is invalid.
bool host_fault_add(host_service service, const char* file, unsigned nth, int error, fault_span span);
// Adds the rules of a KES_FAULT text. False (and no rule added) on a syntax
// error or an unknown name.
bool host_fault_parse(const char* spec);
// Removes every rule.
void host_fault_reset();
// How many injected failures have happened since the last reset.
unsigned host_fault_hits();
// How many calls of `service` the wrappers have seen since the last reset,
// the failed ones included.
unsigned host_fault_calls(host_service service);
// Writes the counts of host_fault_calls, of each rule's failures and of
// host_fault_hits to `path` in the KES_FAULT_COUNT form. The writing is no call of the run: it goes to the
// host straight through the table, uncounted. False when it fails.
bool host_fault_write_counts(const char* path);

// Used by the wrappers: the errno the call must fail with, host_fault_short,
// or 0.
int host_fault_check(host_service service, const char* file);

#else

inline int host_fault_check(host_service, const char*) { return 0; }

#endif
