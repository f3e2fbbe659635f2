// The emitter's line forms written straight into KES.CTL: the keyword line
// and the toggle line, whose text is cut to the 79 characters of the
// scratch buffer (";" included when the field is off).
#include <gtest/gtest.h>

#include <string>

#include "disassembler/cfgd_fixture.h"
#include "disassembler/ctl_emitter.h"
#include "disassembler/ctl_file.h"

namespace {

using namespace cfgd_test;

TEST_F(cfgd_fixture, KeywordAndToggleLinesTakeTheirFormsAndCuts) {
    const std::string long_keyword(100, 'K');
    ctl_output out = ctl_create();
    ASSERT_NE(out.handle, 0);
    write_keyword_line(out, "Empty", "");
    write_keyword_line(out, "Value", "x y");
    write_toggle_line(out, "On", 2);
    write_toggle_line(out, "Off", 0);
    write_toggle_line(out, long_keyword, 1);
    write_toggle_line(out, long_keyword, 0);
    ctl_close(out);
    EXPECT_EQ(kes_test::read_file(ctl_path()),
              "\r\nEmpty \r\nValue x y\r\nOn \r\n;Off "
              "\r\n" + std::string(79, 'K') + " "
              "\r\n;" + std::string(78, 'K') + " ");
}

}  // namespace
