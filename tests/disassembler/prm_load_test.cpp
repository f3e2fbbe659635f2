// Loading KES.PRM: the acceptance test, its refusals and their messages,
// and the care for an existing KES.CTL.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "disassembler/cfgd_fixture.h"
#include "record/prm_image.h"

namespace {

using namespace cfgd_test;

// Content written to KES.CTL before a run, so that each refusal test can check the file came
// through byte for byte unchanged.
const std::string old_ctl = "\r\n; the user's old control file";
// A refused short record prints these four line breaks and then the message after the reading
// line; the tests compare the whole console text, so the blank lines count.
const std::string size_error = "\r\n\r\n\r\n\r\nPRM file SIZE error";
const std::string signature_error = "\r\nKES.PRM is not a Kestrel parameter file";

// Keeps only the permission bits of st_mode (07777 covers the rwx triples plus setuid, setgid and
// sticky), dropping the file-type bits so the result compares directly against a chmod value such
// as 0640.
mode_t mode_of(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}


TEST_F(cfgd_fixture, MissingRecordPrintsTheDosErrorAndWritesNothing) {
    const outcome result = disassemble();
    EXPECT_EQ(result.console, "\r\nFile Not Found");
    EXPECT_FALSE(result.written);

    kes_test::make_dirs(prm_path());  // a folder is no record
    // Opening a directory under the record's name fails differently from a missing file: the
    // console shows Access Denied, and still no control file appears.
    EXPECT_EQ(disassemble().console, "\r\nAccess Denied");
    EXPECT_FALSE(kes_test::file_exists(ctl_path()));
}

TEST_F(cfgd_fixture, ShortRecordIsRefusedWithTheSizeMessageAndTheOldFileStays) {
    kes_test::write_file(ctl_path(), old_ctl);
    // Zero, one, and one byte below record_size cover both ends of the too-short range, and each
    // is refused the same way.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, record_size - 1}) {
        const outcome result = disassemble(defaults_record().substr(0, length));
        EXPECT_EQ(result.console, reading_line + size_error) << length;
        EXPECT_EQ(result.ctl, old_ctl) << length;
    }
}

TEST_F(cfgd_fixture, WrongSignatureIsRefusedWithALineSayingSo) {
    kes_test::write_file(ctl_path(), old_ctl);
    // Both ends of the byte range, plus the two values on either side of 0xFB, the signature byte
    // that the random-records test shows being accepted.
    for (unsigned char signature : {0x00, 0xFA, 0xFC, 0xFF}) {
        std::string record = defaults_record();
        record[43584] = static_cast<char>(signature);
        const outcome result = disassemble(record);
        EXPECT_EQ(result.console, reading_line + signature_error) << int{signature};
        EXPECT_EQ(result.ctl, old_ctl);
    }
    // Checked after the whole loop, so each of the four refused loads in a row must have freed
    // whatever it allocated.
    EXPECT_TRUE(all_memory_released());
}

TEST_F(cfgd_fixture, LongerFilesAreAcceptedByTheirTrueLength) {
    const std::string golden = disassemble(defaults_record()).ctl;
    // 65536 + 100 bytes: its length modulo 65536 would be too short.
    for (std::size_t length : {std::size_t{50000}, std::size_t{65536 + 100}, std::size_t{200000}}) {
        std::string record = defaults_record();
        // Pads with 0x55 after the defaults; the extra bytes change nothing, since every result
        // must match the control file made from the exact-size record.
        record.resize(length, '\x55');
        const outcome result = disassemble(record);
        EXPECT_EQ(result.console, accepted_console) << length;
        EXPECT_EQ(result.ctl, golden) << length;
    }
}

TEST_F(cfgd_fixture, ReadOnlyRecordIsRead) {
    kes_test::write_file(prm_path(), defaults_record());
    ASSERT_EQ(::chmod(prm_path().c_str(), 0444), 0);
    const outcome result = disassemble();
    EXPECT_EQ(result.console, accepted_console);
    EXPECT_TRUE(result.written);
    // The record is only read: its bytes are the same after the run as before.
    EXPECT_EQ(kes_test::read_file(prm_path()), defaults_record());
}

TEST_F(cfgd_fixture, ExistingControlFileIsReplacedAndKeepsItsPermissions) {
    // The old file is far longer than any generated one, so the size check below shows it was
    // replaced outright and not overwritten in place with old bytes left at the end.
    kes_test::write_file(ctl_path(), std::string(100000, 'x'));
    ASSERT_EQ(::chmod(ctl_path().c_str(), 0640), 0);
    const outcome result = disassemble(defaults_record());
    EXPECT_EQ(result.ctl.substr(0, 3), "\r\n;");
    EXPECT_LT(result.ctl.size(), 100000u);
    EXPECT_EQ(mode_of(ctl_path()), 0640u);
    EXPECT_EQ(kes_test::listing(dir), (std::set<std::string>{"KES.CTL", "KES.PRM"}));  // no temporary file left
    EXPECT_TRUE(all_memory_released());  // the image block too
}

TEST_F(cfgd_fixture, ReadOnlyControlFileCannotBeCreatedAndStays) {
    kes_test::write_file(ctl_path(), old_ctl);
    ASSERT_EQ(::chmod(ctl_path().c_str(), 0444), 0);
    const outcome result = disassemble(defaults_record());
    // The failure shows at the create step, after the reading line, and the old file keeps its
    // content.
    EXPECT_EQ(result.console, reading_line + create_line + "\r\nAccess Denied");
    EXPECT_EQ(result.ctl, old_ctl);
    EXPECT_TRUE(all_memory_released());
}

TEST_F(cfgd_fixture, TheRecordsNameIsMatchedWithoutRegardToCase) {
    // Only a lowercase kes.prm exists, and the load still finds and accepts it.
    kes_test::write_file(dir + "/kes.prm", defaults_record());
    EXPECT_EQ(disassemble().console, accepted_console);
}

TEST_F(cfgd_fixture, NoMemoryForTheBlockEndsTheLoadSilently) {
    kes_test::write_file(prm_path(), defaults_record());
    std::vector<mem_block> taken;
    // Takes 4096-byte blocks until mem_alloc returns 0, so the load's own block request fails; the
    // blocks are freed afterwards so that the memory check sees only what the load left.
    for (mem_block block; (block = mem_alloc(4096)) != 0;) taken.push_back(block);
    const outcome result = disassemble();
    EXPECT_EQ(result.console, reading_line);
    EXPECT_FALSE(result.written);
    for (const mem_block block : taken) mem_free(block);
    EXPECT_TRUE(all_memory_released());
}

#ifdef KES_FAULT_INJECTION
TEST_F(cfgd_fixture, RecordThatCannotBeReadIsReported) {
    // Injects EIO into reads of KES.PRM: the load reports Read error after the reading line and
    // writes nothing.
    ASSERT_TRUE(host_fault_parse("read:KES.PRM:EIO"));
    const outcome result = disassemble(defaults_record());
    EXPECT_EQ(result.console, reading_line + "\r\nRead error");
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(all_memory_released());
}

// The length is taken by a seek to the end: a failed one reads as a file of
// no length. Rewound after the length test, the file would otherwise read
// as empty and its failure go untold.
TEST_F(cfgd_fixture, FailedSeeksAreAShortFileOrAFailedRead) {
    ASSERT_TRUE(host_fault_parse("lseek:KES.PRM:EIO"));
    EXPECT_EQ(disassemble(defaults_record()).console, reading_line + size_error);
    // Clears the first fault so that the second rule, which applies to the second seek only, is
    // the one that fires.
    host_fault_reset();
    ASSERT_TRUE(host_fault_parse("lseek#2:KES.PRM:EIO"));
    const outcome result = disassemble(defaults_record());
    EXPECT_EQ(result.console, reading_line + "\r\nGeneral failure");
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(all_memory_released());
}

TEST_F(cfgd_fixture, FailedWritesLeaveTheOldControlFileAndSaySo) {
    const struct {
        const char* fault;
        const char* message;
    } cases[] = {
        {"write:KES.CTL:ENOSPC", "Disk full: the file was not written"},
        {"write#2:KES.CTL:ENOSPC", "Disk full: the file was not written"},
        {"write#2:KES.CTL:EIO", "Write error"},
        {"write#3:KES.CTL:EACCES", "Access Denied"},  // the last write, at the close
        {"rename:KES.CTL:EACCES", "Access Denied"},
    };
    for (const auto& c : cases) {
        kes_test::write_file(ctl_path(), old_ctl);
        // Resets the faults each round so that only this case's rule applies and the hit count
        // starts at zero.
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(c.fault)) << c.fault;
        const outcome result = disassemble(defaults_record());
        // Every write failure follows the full accepted console, since it can only happen once the
        // record has loaded.
        EXPECT_EQ(result.console, accepted_console + "\r\n" + c.message) << c.fault;
        EXPECT_EQ(result.ctl, old_ctl) << c.fault;
        EXPECT_EQ(kes_test::listing(dir), (std::set<std::string>{"KES.CTL", "KES.PRM"})) << c.fault;  // no temporary file left
        EXPECT_EQ(host_fault_hits(), 1u) << c.fault;  // nothing is written after the first failure
    }
}

TEST_F(cfgd_fixture, UnwritableFolderIsReportedAtTheCreateLine) {
    // open fails with EROFS, which is shown as the DOS write-protect message on the create line.
    ASSERT_TRUE(host_fault_parse("open:KES.CTL:EROFS"));
    const outcome result = disassemble(defaults_record());
    EXPECT_EQ(result.console, reading_line + create_line + "\r\nDisk Write-Protected");
    EXPECT_FALSE(result.written);
}
#endif

}  // namespace
