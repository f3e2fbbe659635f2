// The trip between the two programs: cfgd's control file for a record (the
// bytes its writer puts into KES.CTL on the scratch drive C:, read back),
// and cfgc's record for a control file (the parse pass in memory, without
// the creation of directories). The DOS stand-in must be started: directory
// fields are completed from its current directory, and cfgd's file is
// written in it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assembler/control_text.h"
#include "record/prm_record.h"

// The bytes of the KES.CTL that cfgd writes for the record: created staged,
// written and put in place by cfgd's own output file, then read back.
std::string control_file_of(const prm_record& record);

// A record as cfgc assembles it, in a block of cfgc's size.
struct assembled_record {
    std::vector<std::uint8_t> block = std::vector<std::uint8_t>(prm_assembler_block);
    std::unique_ptr<control_text> text = std::make_unique<control_text>();
    prm_record record() { return prm_record(std::span<std::uint8_t>(block)); }
};
void assemble(std::span<const char> file, assembled_record& into);

// From a record that cfgd reads: first, every field whose value text is
// exact parses back to the field's bytes (the field codec's property).
// Then its control file is assembled into a second record, whose control
// file is assembled into a third. Each field that carries over (cfgd writes
// it under the keyword cfgc reads) and whose value cfgd writes exactly comes
// back from cfgd's file into cfgc's record as it was: from the first record
// into the second when cfgc made the first, always from the second into the
// third. The second and third must be equal on every field that carries
// over and on every byte of no named field (cfgc made both records). Both
// hold except where a value is documented to drift on every trip (or cfgc
// may find its keyword elsewhere in the file); the process aborts naming
// the first field that differs otherwise. The control file must also fit
// what cfgc reads of one.
void require_stable_round_trip(const prm_record& first, bool made_by_cfgc);

// The companion's control files applied onto records (cfgi apply, cfgi
// edit): the record's own control text applied onto it changes no byte;
// applied onto `onto`, it gives a record whose control text is the record's
// (every field cfgd writes carries over) and that holds `onto`'s bytes
// everywhere else. Aborts naming what does not hold.
void require_own_control_text_changes_nothing(const prm_record& record);
void require_control_text_carries_over(const prm_record& record, const prm_record& onto);
