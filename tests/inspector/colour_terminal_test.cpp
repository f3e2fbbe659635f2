// cfgi's colours on a real terminal (a tmux pane): diff and show paint
// only when standard output is the terminal and NO_COLOR is not set.
// Skipped where tmux is not installed.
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

TEST_F(colour_terminal, PaintedOnlyOnATerminalWithoutNoColor) {
    write_changed("B.PRM", assemble("EMPTY", ""), 4824, "\x06");  // Baud 19200
    const std::string cfgi = "KES_DRIVE_C='" + drive.path + "' '" + kes_test::cfgi_path() + "'";
    pane.start(dir, cfgi + " diff KES.PRM B.PRM; NO_COLOR=1 " + cfgi + " diff KES.PRM B.PRM; " + cfgi +
                        " diff KES.PRM B.PRM | cat; echo done; sleep 60");
    ASSERT_TRUE(pane.wait_for("done"));
    std::vector<std::string> lines;
    const std::string cells = pane.cells();
    for (std::size_t at = 0; at < cells.size() && lines.size() < 3;) {
        const std::size_t end = cells.find('\n', at);
        lines.push_back(cells.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 3u) << cells;
    // Bold name, red old value, green new value; then the same line plain.
    EXPECT_NE(lines[0].find("1mBaud"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("31m2400"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("32m19200"), std::string::npos) << lines[0];
    for (const std::size_t plain : {1, 2}) {
        EXPECT_NE(lines[plain].find("Baud: 2400 -> 19200"), std::string::npos) << lines[plain];
        for (const char* paint : {"1m", "31m", "32m"}) EXPECT_EQ(lines[plain].find(paint), std::string::npos) << lines[plain];
    }
}

}  // namespace
