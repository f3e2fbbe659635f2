// Any file named KES.PRM, of any length and content, gives a complete
// control file or one of the defined refusals. Fixed seeds: every run sees
// the same files.
#include <gtest/gtest.h>

#include <random>

#include "disassembler/cfgd_fixture.h"

namespace {

using namespace cfgd_test;

// The title lines of the eighteen sections' banners (and the external
// protocols'), in the order of the file.
const char* const section_titles[] = {
    ";;;  Port Setup ", ";;;  Dialing Options ", ";;;  Internal Protocol Options ",
    ";;;  General Options ", ";;;  Pointer Options ", ";;;  Colors, Menu Options ",
    ";;;  Sub Directories ", ";;;  Modem Setup ", ";;;  Interactive EMSI Setup ",
    ";;;  EMSI Setup ", ";;;  Dial Translation ",
    ";;;  Auto Engage Sequence Triggers, Associated Macro Stacks ",
    ";;;  Auto Log On Sequence Triggers, Associated Macro Stacks ",
    ";;;  Event Schedules, Associated Macro Stacks ",
    ";;;  Auto Answer Connect Sub-string, Associated Macro Stacks ", ";;;  External Protocols ",
    ";;;  User Menus  ", ";;;  ALT A-Z, 1-0 ", ";;;  CTRL A-Z ", ";;;  Other Keys ", ";;;  Fn Keys ",
};

void expect_complete(const std::string& ctl, unsigned seed, int round) {
    std::size_t at = 0;
    for (const char* title : section_titles) {
        at = ctl.find(std::string("\r\n") + title + "\r\n", at);
        ASSERT_NE(at, std::string::npos) << "seed " << seed << " round " << round << ": " << title;
    }
    EXPECT_NE(ctl.find("\r\nALT-F12 ", at), std::string::npos) << "seed " << seed << " round " << round;
    // 634 lines at most 129 characters of value each, with their keywords.
    EXPECT_LT(ctl.size(), 634u * (2 + 24 + 1 + 129));
}

// A record from random bytes, a mutated record of defaults, or a record
// without a single NUL byte; of random length around the record's size.
std::string random_file(std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string file;
    switch (random() % 3) {
        case 0:
            file.resize(record_size);
            for (auto& b : file) b = static_cast<char>(byte(random));
            break;
        case 1: {
            file = defaults_record();
            const int changes = static_cast<int>(random() % 2000);
            for (int i = 0; i < changes; ++i) file[random() % record_size] = static_cast<char>(byte(random));
            break;
        }
        default:
            file.assign(record_size, '\0');
            for (auto& b : file) b = static_cast<char>(1 + random() % 255);
            break;
    }
    switch (random() % 4) {
        case 0: file.resize(random() % record_size); break;                 // too short
        case 1: file.resize(record_size + random() % 30000, '\x01'); break;  // longer
        default: break;
    }
    if (file.size() > 43584 && random() % 4 != 0) file[43584] = static_cast<char>(0xFB);
    return file;
}

TEST_F(cfgd_fixture, AnyFileGivesACompleteControlFileOrADefinedRefusal) {
    for (unsigned seed : {1u, 2u, 3u, 20240229u}) {
        std::mt19937 random(seed);
        for (int round = 0; round < 60; ++round) {
            const std::string file = random_file(random);
            const outcome result = disassemble(file);
            if (file.size() < record_size) {
                EXPECT_EQ(result.console, reading_line + "\r\n\r\n\r\n\r\nPRM file SIZE error");
                EXPECT_FALSE(result.written);
            } else if (static_cast<unsigned char>(file[43584]) != 0xFB) {
                EXPECT_EQ(result.console, reading_line + "\r\nKES.PRM is not a Kestrel parameter file");
                EXPECT_FALSE(result.written);
            } else {
                EXPECT_EQ(result.console, accepted_console);
                ASSERT_TRUE(result.written);
                expect_complete(result.ctl, seed, round);
            }
            std::remove(ctl_path().c_str());
        }
    }
}

}  // namespace
