// cfgi on a real terminal (a tmux pane): diff paints only when standard
// output is a terminal that shows colour (TERM is not dumb) and NO_COLOR is
// not set, or when --color (before or after the command) says otherwise; help
// is wrapped to the terminal's width. Skipped where tmux is not installed.
#include <algorithm>
#include <string>
#include <vector>

#include "cfgi_fixture.h"
#include "common/tmux_pane.h"

namespace {

struct colour_terminal : cfgi_fixture {
    kes_test::tmux_pane pane;
    void SetUp() override {
        if (!pane.available()) GTEST_SKIP() << "tmux is not installed";
        cfgi_fixture::SetUp();
    }
    void TearDown() override { pane.stop(); }
};

TEST_F(colour_terminal, PaintedOnlyOnATerminalThatShowsColourOrAsColorSays) {
    write_changed("B.PRM", assemble("EMPTY", ""), 4824, "\x06");  // Baud 19200
    const std::string cfgi = "KES_DRIVE_C='" + drive.path + "' '" + kes_test::cfgi_path() + "'";
    const std::string diff = " diff KES.PRM B.PRM";
    // Painted: a terminal; --color=always into a pipe; --color=always
    // against NO_COLOR. Plain: NO_COLOR; a pipe; TERM=dumb; --color=never
    // after the command.
    pane.start(dir, cfgi + diff + "; " + cfgi + " --color=always" + diff + " | cat; NO_COLOR=1 " + cfgi + diff +
                        " --color always; NO_COLOR=1 " + cfgi + diff + "; " + cfgi + diff + " | cat; TERM=dumb " +
                        cfgi + diff + "; " + cfgi + diff + " --color=never; echo done; sleep 60");
    ASSERT_TRUE(pane.wait_for("done"));
    std::vector<std::string> lines;
    const std::string cells = pane.cells();
    for (std::size_t at = 0; at < cells.size() && lines.size() < 7;) {
        const std::size_t end = cells.find('\n', at);
        lines.push_back(cells.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 7u) << cells;
    // Red old value, green new value; then the same line plain.
    for (const std::size_t painted : {0, 1, 2}) {
        EXPECT_NE(lines[painted].find("31m2400"), std::string::npos) << painted << ": " << lines[painted];
        EXPECT_NE(lines[painted].find("32m19200"), std::string::npos) << painted << ": " << lines[painted];
    }
    for (const std::size_t plain : {3, 4, 5, 6}) {
        EXPECT_NE(lines[plain].find("Baud: 2400 -> 19200"), std::string::npos) << plain << ": " << lines[plain];
        for (const char* paint : {"1m", "31m", "32m"})
            EXPECT_EQ(lines[plain].find(paint), std::string::npos) << plain << ": " << lines[plain];
    }
}

TEST_F(colour_terminal, HelpIsWrappedToTheTerminalsWidth) {
    const std::string cfgi = "'" + kes_test::cfgi_path() + "'";
    pane.start(dir, "stty cols 56; " + cfgi + " set --help; echo done; sleep 60");
    ASSERT_TRUE(pane.wait_for("done"));
    const std::string text = pane.text();
    std::size_t widest = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        widest = std::max(widest, end - at);
        at = end + 1;
    }
    EXPECT_LE(widest, 56u) << text;
    EXPECT_GE(widest, 48u) << text;
}

}  // namespace
