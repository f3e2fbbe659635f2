// The keyboard stand-in: key words of terminal sequences and bytes, standard
// input as a pipe and as a terminal (a pseudo-terminal here), the end of
// the input, raw mode and its restoring, the idle call.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/host_faults.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"

namespace {

using clock_type = std::chrono::steady_clock;

long elapsed_ms(clock_type::time_point since) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(clock_type::now() - since).count());
}

TEST(keyboard_decode, TerminalSequencesGiveTheKeyWordsOfTheirKeys) {
    const struct {
        const char* sequence;
        std::uint16_t key;
    } cases[] = {
        {"\x1b", 0x011B},
        {"\x1b[A", 0x4800}, {"\x1b[B", 0x5000}, {"\x1b[C", 0x4D00}, {"\x1b[D", 0x4B00},
        {"\x1bOA", 0x4800}, {"\x1b[1;5C", 0x4D00},  // application mode; Ctrl dropped
        {"\x1b[H", 0x4700}, {"\x1b[F", 0x4F00}, {"\x1bOH", 0x4700}, {"\x1b[1~", 0x4700}, {"\x1b[4~", 0x4F00},
        {"\x1b[2~", 0x5200}, {"\x1b[3~", 0x5300}, {"\x1b[5~", 0x4900}, {"\x1b[6~", 0x5100},
        {"\x1bOP", 0x3B00}, {"\x1bOQ", 0x3C00}, {"\x1bOR", 0x3D00}, {"\x1bOS", 0x3E00},
        {"\x1b[11~", 0x3B00}, {"\x1b[[A", 0x3B00}, {"\x1b[[E", 0x3F00},
        {"\x1b[15~", 0x3F00}, {"\x1b[17~", 0x4000}, {"\x1b[21~", 0x4400},
        {"\x1b[23~", 0x8500}, {"\x1b[24~", 0x8600},
        {"\x1b[1;2P", 0x5400}, {"\x1b[15;5~", 0x6200}, {"\x1b[24;3~", 0x8C00},  // Shift-F1, Ctrl-F5, Alt-F12
        {"\x1b[Z", 0x0F00},
        {"\x1bx", 0x2D00}, {"\x1bN", 0x3100}, {"\x1b" "1", 0x7800},  // Alt-X, Alt-N, Alt-1
        {"\x1b[99~", 0}, {"\x1b[E", 0}, {"\x1b[1", 0}, {"\x1bOx", 0}, {"\x1b!", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyboard_decode_sequence(c.sequence), c.key) << testing::PrintToString(std::string(c.sequence));
}

TEST(keyboard_decode, BytesGiveTheirCharacterAndTheScanCodeOfTheirKey) {
    const struct {
        std::uint8_t byte;
        std::uint16_t key;
    } cases[] = {
        {'y', 0x1579}, {'Y', 0x1559}, {'n', 0x316E}, {'N', 0x314E}, {'1', 0x0231}, {'!', 0x0221},
        {' ', 0x3920}, {'/', 0x352F}, {'~', 0x297E}, {13, 0x1C0D}, {27, 0x011B}, {9, 0x0F09},
        {0x7F, 0x0E08}, {3, 0x2E03}, {0, 0x0300}, {0xE9, 0x00E9},
    };
    for (const auto& c : cases) EXPECT_EQ(keyboard_decode_byte(c.byte), c.key) << int{c.byte};
}

// Standard input replaced for one test; put back afterwards.
struct keyboard_input : ::testing::Test {
    int saved_input = -1;
    int feed = -1;  // the test's end: a pipe's write end or a terminal's master

    void SetUp() override {
        saved_input = ::dup(STDIN_FILENO);
        keyboard_reset();
    }
    void TearDown() override {
        keyboard_reset();
        ::dup2(saved_input, STDIN_FILENO);
        ::close(saved_input);
        if (feed >= 0) ::close(feed);
#ifdef KES_FAULT_INJECTION
        host_fault_reset();
#endif
        interrupt_vectors_reset();
    }
    void input_from_pipe() {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ::dup2(ends[0], STDIN_FILENO);
        ::close(ends[0]);
        feed = ends[1];
    }
    // A pseudo-terminal whose slave side is standard input.
    void input_from_terminal() {
        feed = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(feed, 0);
        ASSERT_EQ(::grantpt(feed), 0);
        ASSERT_EQ(::unlockpt(feed), 0);
        const int slave = ::open(::ptsname(feed), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        ::dup2(slave, STDIN_FILENO);
        ::close(slave);
    }
    void type(const std::string& bytes) {
        ASSERT_EQ(::write(feed, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void end_input() {
        ::close(feed);
        feed = -1;
    }
    // Waits (through the idle call) for the next key, as a program polls.
    std::uint16_t next_key() {
        const auto start = clock_type::now();
        while (!bios_key_waiting()) {
            if (elapsed_ms(start) > 2000) return 0xFFFF;
            dos_idle();
        }
        return bios_key_read();
    }
};

TEST_F(keyboard_input, PipeBytesAreKeysALineFeedIsEnterAndTheEndIsEsc) {
    input_from_pipe();
    type("y\nq\x1b[A\r");
    end_input();
    for (std::uint16_t key : {0x1579, 0x1C0D, 0x1071, 0x011B, 0x1A5B, 0x1E41, 0x1C0D}) EXPECT_EQ(next_key(), key);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(next_key(), key_escape);  // the end stays Esc
}

TEST_F(keyboard_input, NoKeyWaitingUntilOneArrivesAndTheIdleCallSleeps) {
    input_from_pipe();
    EXPECT_FALSE(bios_key_waiting());
    const auto start = clock_type::now();
    for (int i = 0; i < 5; ++i) dos_idle();
    EXPECT_GE(elapsed_ms(start), 25);  // five idle calls on no input: no spinning
    type("n");
    EXPECT_EQ(next_key(), 0x316E);
    EXPECT_FALSE(bios_key_waiting());
}

TEST_F(keyboard_input, ClosedOrUnreadableInputIsEsc) {
    ::close(STDIN_FILENO);
    EXPECT_EQ(next_key(), key_escape);
#ifdef KES_FAULT_INJECTION
    keyboard_reset();
    ::dup2(saved_input, STDIN_FILENO);  // so that the pipe's ends are not standard input
    input_from_pipe();
    type("y");
    ASSERT_TRUE(host_fault_parse("read:CON:EIO"));
    EXPECT_EQ(next_key(), key_escape);
#endif
}

int keyboard_interrupts = 0;
void count_keyboard_interrupt(interrupt_frame&) { ++keyboard_interrupts; }

TEST_F(keyboard_input, EveryKeyRaisesTheKeyboardInterrupt) {
    keyboard_interrupts = 0;
    interrupt_vector_set(interrupt_keyboard, count_keyboard_interrupt);
    input_from_pipe();
    type("ab");
    next_key();
    next_key();
    EXPECT_EQ(keyboard_interrupts, 2);
}

TEST_F(keyboard_input, TerminalSequencesArriveAsKeysInRawMode) {
    input_from_terminal();
    termios before{};
    ASSERT_EQ(::tcgetattr(STDIN_FILENO, &before), 0);

    EXPECT_FALSE(bios_key_waiting());
    termios waiting{};
    ASSERT_EQ(::tcgetattr(STDIN_FILENO, &waiting), 0);
    EXPECT_EQ(waiting.c_lflag & (ECHO | ICANON), 0u);  // nothing echoed, no line buffering

    type("\x1b[Ay\x1bOP\x1b[15~\r\x1b\x1b[B");
    for (std::uint16_t key : {0x4800, 0x1579, 0x3B00, 0x3F00, 0x1C0D, 0x011B, 0x5000}) EXPECT_EQ(next_key(), key);

    keyboard_release();
    termios after{};
    ASSERT_EQ(::tcgetattr(STDIN_FILENO, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
}

TEST_F(keyboard_input, LoneEscOnATerminalWaitsForTheRestOfASequence) {
    input_from_terminal();
    EXPECT_FALSE(bios_key_waiting());  // raw mode before the first byte arrives
    type("\x1b");
    auto start = clock_type::now();
    EXPECT_EQ(next_key(), key_escape);
    EXPECT_GE(elapsed_ms(start), 40);

    // A sequence that arrives in two parts within the wait is one key.
    type("\x1b[");
    std::thread rest([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        type("D");
    });
    EXPECT_EQ(next_key(), 0x4B00);
    rest.join();
}

#ifdef KES_FAULT_INJECTION

// The modes of standard input, to compare before and after.
struct input_modes {
    tcflag_t local;
    tcflag_t input;
    bool operator==(const input_modes&) const = default;
};
input_modes modes_of_input() {
    termios modes{};
    ::tcgetattr(STDIN_FILENO, &modes);
    return {modes.c_lflag, modes.c_iflag};
}

TEST_F(keyboard_input, AKeyThatCannotBeReadOrWaitedForIsEscAndTheTerminalComesBack) {
    for (const char* rule : {"read:CON:EIO", "poll:CON:ENOMEM"}) {
        for (bool terminal : {false, true}) {
            SCOPED_TRACE(std::string(rule) + (terminal ? " on a terminal" : " from a pipe"));
            keyboard_reset();
            if (feed >= 0) ::close(feed);
            ::dup2(saved_input, STDIN_FILENO);  // so that the new ends are not standard input
            terminal ? input_from_terminal() : input_from_pipe();
            const input_modes before = modes_of_input();
            host_fault_reset();
            ASSERT_TRUE(host_fault_parse(rule));
            type("y");
            EXPECT_EQ(next_key(), key_escape);
            EXPECT_EQ(next_key(), key_escape);  // the input has ended for good
            keyboard_release();
            if (terminal) {
                EXPECT_EQ(modes_of_input(), before);
            }
        }
    }
}

TEST_F(keyboard_input, ATerminalTheHostCannotTellIsReadAsPlainBytesInItsOwnMode) {
    input_from_terminal();
    const input_modes before = modes_of_input();
    ASSERT_TRUE(host_fault_parse("isatty#1+:CON:ENOTTY"));
    EXPECT_FALSE(bios_key_waiting());
    EXPECT_EQ(modes_of_input(), before);  // not put into raw mode
    type("\x1b[A\r");                    // the line discipline turns CR into LF
    for (std::uint16_t key : {0x011B, 0x1A5B, 0x1E41, 0x1C0D}) EXPECT_EQ(next_key(), key);
}

TEST_F(keyboard_input, ATerminalWhoseModesCannotBeTakenOrSetStaysAsItIs) {
    for (const char* rule : {"tcgetattr#1+:CON:EIO", "tcsetattr#1+:CON:EIO"}) {
        SCOPED_TRACE(rule);
        keyboard_reset();
        if (feed >= 0) ::close(feed);
        ::dup2(saved_input, STDIN_FILENO);
        input_from_terminal();
        const input_modes before = modes_of_input();
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(rule));
        EXPECT_FALSE(bios_key_waiting());
        EXPECT_EQ(modes_of_input(), before);
        type("n\r");
        EXPECT_EQ(next_key(), 0x316E);  // the line, once it is complete
        keyboard_release();
        EXPECT_EQ(modes_of_input(), before);
    }
}

#endif

}  // namespace
