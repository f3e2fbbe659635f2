// Normalisation of the control file into the control text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/control_loader.h"
#include "assembler/lines_past_bound.h"
#include "control_text_fixture.h"

namespace {

using namespace std::string_literals;

// The size of the load area. The buffer has two more bytes behind it for the terminators.
constexpr std::size_t capacity = control_text::capacity;

// The whole buffer of the control text: the load area and the two bytes
// behind it.
std::string_view whole_buffer(const control_text& text) { return {text.c_str(), capacity + 2}; }

// Loads raw file bytes as the loader does and returns the kept text, after
// checking the two terminating NUL bytes.
std::string normalise(const std::string& raw) {
    // The same fixture text is reused by every call. The fill with '?' marks bytes the normaliser
    // never wrote.
    control_text& text = kes_test::test_control_text();
    const std::span<char> area = text.load_area();
    std::fill(area.begin(), area.end(), '?');
    // The raw bytes must fit in the load area.
    std::copy(raw.begin(), raw.end(), area.begin());
    normalise_control_text(text, raw.size());
    const std::string kept(text.view());
    // If a NUL were left inside the kept text, the C string would be shorter than the view.
    EXPECT_EQ(kept, std::string(text.c_str())) << "no NUL inside the text";
    // Both bytes right after the kept text must be NUL.
    EXPECT_EQ(whole_buffer(text)[kept.size()], '\0');
    EXPECT_EQ(whole_buffer(text)[kept.size() + 1], '\0');
    return kept;
}

// "CR-only lines" shows the swallowing rule: in "a b\rKEEP dropped\rc d\r", each lone CR drops the
// next byte and the rest of the line up to the next CR, which leaves "A b\r\r\r".
TEST(ControlTextNormalisation, CasesOfTheFileFormat) {
    const struct {
        const char* what;
        std::string raw;
        std::string kept;
    } cases[] = {
        {"comment line and trailing comment, the blank before it stays",
         "; first line\r\nPort 2 ; second port\r\n", "\r\nPORT 2 \r\n"},
        {"keyword folded, value keeps its case",
         "x\r\nProgramStartMacro <RunProg> ScanIt\r\n", "X\r\nPROGRAMSTARTMACRO <RunProg> ScanIt\r\n"},
        {"a tab does not set the literal flag, the later blank does",
         "x\r\nalt-a\t<RunProg> x\r\n", "X\r\nALT-A\t<RUNPROG> x\r\n"},
        {"a line that begins with a blank keeps its first word",
         "x\r\n  lead Word\r\n", "X\r\n  lead Word\r\n"},
        {"the literal flag ends with the line", "a B\r\nc D\r\n", "A B\r\nC D\r\n"},
        {"LF-only lines: only the first word of the file is folded",
         "first line\nsecond Line\n", "FIRST line\nsecond Line\n"},
        {"CR-only lines: each CR swallows the following line",
         "a b\rKEEP dropped\rc d\r", "A b\r\r\r"},
        {"CR CR LF: the second CR is the swallowed byte", "a\r\r\nb c\r\nd e\r\n", "A\r\r\nD e\r\n"},
        {"CR as the last byte", "a\r", "A\r"},
        {"NUL bytes vanish", "a\0b c\0d\r\n"s, "AB cd\r\n"},
        {"a semicolon inside a value starts a comment", "\r\nKEY a;b\r\nNEXT x\r\n", "\r\nKEY a\r\nNEXT x\r\n"},
        {"an end marker in a comment is gone", "\r\n; <EndKestrel>\r\nA x\r\n", "\r\n\r\nA x\r\n"},
        {"bytes above 127 pass unchanged", "\xE0x \xE0x\r\n", "\xE0X \xE0x\r\n"},
        {"empty file", "", ""},
    };
    // The case's description is printed with any failure.
    for (const auto& c : cases) EXPECT_EQ(normalise(c.raw), c.kept) << c.what;
}

TEST(ControlTextNormalisation, FullBufferGetsItsTerminator) {
    // A file that fills the whole load area still gets its two NULs, which go into the bytes
    // behind the area.
    const std::string raw(capacity, 'a');
    EXPECT_EQ(normalise(raw), std::string(capacity, 'A'));
}

TEST(ControlTextNormalisation, NothingOfTheRawFileStaysBehindTheText) {
    // The kept text is "\r\nA b\r\n", 7 bytes. Everything after it must be NUL or an untouched
    // '?', so no byte of the dropped comment lingers.
    normalise("; a long comment line that is dropped entirely\r\nA b\r\n");
    const std::string_view after_text = whole_buffer(kes_test::test_control_text()).substr(7);
    EXPECT_TRUE(std::all_of(after_text.begin(), after_text.end(), [](char c) { return c == '\0' || c == '?'; }));
    const std::string raw = "; comment\r\n";
    normalise(raw);
    // The kept text is "\r\n". Every byte from its end through two bytes past the 11 raw bytes
    // must be NUL.
    const std::string_view cleared = whole_buffer(kes_test::test_control_text()).substr(2, raw.size());
    EXPECT_TRUE(std::all_of(cleared.begin(), cleared.end(), [](char c) { return c == '\0'; }));
}

TEST(ControlFileReader, ALoneLineFeedIsReadAsCarriageReturnAndLineFeed) {
    const struct {
        const char* what;
        std::vector<std::string> pieces;
        std::size_t room;
        std::string area;
        bool more;  // whether the reader would take more
    } cases[] = {
        {"LF lines", {"a\nb\n"}, 16, "a\r\nb\r\n", true},
        {"CR LF stays as it is", {"a\r\nb"}, 16, "a\r\nb", true},
        {"a lone CR stays as it is", {"a\rb\n"}, 16, "a\rb\r\n", true},
        {"a CR at the end of a piece, its LF in the next", {"a\r", "\nb"}, 16, "a\r\nb", true},
        {"the bound applies after the reading", {"ab\ncd"}, 5, "ab\r\nc", false},
        {"a LF at the bound: only its CR fits", {"abc\n"}, 4, "abc\r", false},
    };
    for (const auto& c : cases) {
        std::string area(c.room, '?');
        control_file_reader reader{std::span<char>(area)};
        bool more = true;
        // more keeps only the last piece's answer.
        for (const auto& piece : c.pieces) more = reader.take(piece);
        EXPECT_EQ(area.substr(0, reader.length), c.area) << c.what;
        EXPECT_EQ(more, c.more) << c.what;
    }
}

// The loader takes whole pieces at once and normalises runs of bytes eight
// at a time; the bytes it keeps, and where each came from, are those of the
// plain byte-by-byte rules, on random files of the bytes that matter.
struct plain_load {
    // The model's load area: the file after lone LFs have become CR LF, cut at the room.
    std::string area;
    std::vector<std::uint32_t> from;  // per byte of the area: its place in the file
    std::size_t taken = 0;
    bool more = true;
    std::string text;
    std::vector<std::uint32_t> origin;  // per byte of the text: its place in the area
};

// The reference model. First it copies pieces byte by byte with the CR insertion, then it applies
// the normalising rules byte by byte.
plain_load load_plainly(const std::string& file, const std::vector<std::size_t>& cuts, std::size_t room) {
    plain_load out;
    // Carries across pieces, so a CR at the end of one piece and an LF at the start of the next
    // are not given a second CR.
    bool after_cr = false;
    std::size_t at = 0;
    for (const std::size_t cut : cuts) {
        for (; at < cut && out.more; ++at) {
            const char byte = file[at];
            if (byte == '\n' && !after_cr) {
                // If the room is full before the inserted CR, both it and the LF are left out and
                // loading stops.
                if (out.area.size() == room) { out.more = false; break; }
                out.area += '\r';
                // The inserted CR records the LF's file position, since taken has not yet been
                // advanced.
                out.from.push_back(static_cast<std::uint32_t>(out.taken));
            }
            if (out.area.size() == room) { out.more = false; break; }
            out.area += byte;
            out.from.push_back(static_cast<std::uint32_t>(out.taken++));
            after_cr = byte == '\r';
        }
        // After a piece, a full area means the reader takes no more.
        if (out.more) out.more = out.area.size() < room;
        at = cut;
    }
    bool literal = false;
    bool comment = false;
    for (std::size_t read = 0; read < out.area.size();) {
        char byte = out.area[read++];
        // A CR ends the literal part. If an LF follows, both are kept; otherwise the next byte is
        // swallowed and a comment runs to the next CR.
        if (byte == '\r') {
            literal = false;
            out.text += '\r';
            out.origin.push_back(static_cast<std::uint32_t>(read - 1));
            if (read < out.area.size()) {
                comment = out.area[read] != '\n';
                if (!comment) {
                    out.text += '\n';
                    out.origin.push_back(static_cast<std::uint32_t>(read));
                }
                // Steps over the byte after the CR in both cases.
                ++read;
            }
            continue;
        }
        if (comment) continue;
        if (byte == ';') {
            comment = true;
            continue;
        }
        // Only a blank sets the literal flag, so later letters on the line keep their case; a tab
        // does not set it.
        if (byte == ' ') literal = true;
        // Only a to z are folded. Bytes above 127 are negative as char and pass unchanged.
        if (!literal && byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 32);
        // NUL bytes are dropped after the literal check, so they never appear in the text.
        if (byte != '\0') {
            out.text += byte;
            out.origin.push_back(static_cast<std::uint32_t>(read - 1));
        }
    }
    return out;
}

TEST(ControlFileLoading, SameBytesAndPlacesAsThePlainRulesOnRandomFiles) {
    // The fixed seed makes every round reproducible.
    std::mt19937 random(11);
    // The NUL is appended apart, since a string literal would end at it.
    const std::string alphabet = std::string("aZ ;\r\n\t", 7) + '\0' + "bcdefghijklmnopq";
    control_text& text = kes_test::test_control_text();
    for (int round = 0; round < 600; ++round) {
        std::string file;
        // One file in three is under 40 bytes; the rest are up to 2999.
        const std::size_t size = random() % 3 == 0 ? random() % 40 : random() % 3000;
        // Long runs of one kind now and then: letters, blanks, line ends.
        while (file.size() < size) {
            const char byte = alphabet[random() % alphabet.size()];
            // One pick in four repeats its byte 1 to 30 times.
            file.append(random() % 4 == 0 ? 1 + random() % 30 : 1, byte);
        }
        // Cuts the overshoot of the last run.
        file.resize(size);
        std::vector<std::size_t> cuts;
        // Pieces are 1 to 700 bytes, and the last cut is the file's end. An empty file gives no
        // cuts.
        for (std::size_t at = 0; at < file.size();) cuts.push_back(at = std::min(file.size(), at + 1 + random() % 700));
        // One round in four gets a room from 1 to the file size plus 1, so the bound is reached
        // often.
        const std::size_t room = random() % 4 == 0 ? 1 + random() % (file.size() + 1) : capacity;
        const plain_load expected = load_plainly(file, cuts, room);

        // Runs each file once without and once with the position vectors, so both paths must give
        // the same bytes.
        for (const bool noting : {false, true}) {
            text.clear();
            const std::span<char> area = text.load_area().first(room);
            std::vector<std::uint32_t> from(noting ? room : 0);
            control_file_reader reader{area, from};
            bool more = true;
            std::size_t at = 0;
            for (const std::size_t cut : cuts) {
                // Stops feeding once the reader refuses more, as the model does.
                if (!more) break;
                more = reader.take(std::string_view(file).substr(at, cut - at));
                at = cut;
            }
            ASSERT_EQ(std::string(area.data(), reader.length), expected.area) << round;
            // An empty file gives no pieces, so more is never set by the reader.
            if (!cuts.empty()) {
                ASSERT_EQ(more, expected.more) << round;
            }
            if (noting) {
                ASSERT_EQ(std::vector<std::uint32_t>(from.begin(), from.begin() + reader.length), expected.from) << round;
            }
            // taken counts file bytes consumed, which excludes the CRs the reader inserted.
            ASSERT_EQ(reader.taken, expected.taken) << round;

            // Sized to the capacity, so it can hold the origin of every byte of the text.
            std::vector<std::uint32_t> origin(noting ? capacity : 0);
            normalise_control_text(text, reader.length, origin);
            ASSERT_EQ(std::string(text.view()), expected.text) << round;
            if (noting) {
                ASSERT_EQ(std::vector<std::uint32_t>(origin.begin(), origin.begin() + text.length()), expected.origin) << round;
            }
        }
    }
}

}  // namespace

namespace {

// The lines past the bound, counted in pieces: LF, CR LF and a CR alone end
// a line, a line whose first byte that is no blank or tab is no ';' has a
// word, and a line begun before the bound whose word lies past it counts.
// Each file is given whole, a byte at a time, and cut after every CR.
TEST(LinesPastBound, CountedAlikeWhateverThePieces) {
    const struct {
        const char* what;
        std::string held;  // the bytes up to the bound
        std::string rest;
        std::size_t keyword_lines, first_line, first_column, last_line, bound_line, bound_column;
    } cases[] = {
        {"nothing past", "; a\r\nPort 2\r\n", "", 0, 0, 0, 0, 3, 1},
        {"CR LF lines, comments and blank lines", "; a\r\nPo", "rt 2\r\n; c\r\n\r\n  \t\r\n  Baud 300\r\nX",
         2, 6, 3, 7, 2, 3},
        {"LF and lone CR line ends", "; a\n", "A\rB\n\nC", 3, 2, 1, 5, 2, 1},
        {"a CR LF cut by the bound", "; a\r", "\nA\r\n", 1, 2, 1, 2, 2, 1},
        {"blanks before the bound, the word after it", "; a\r\n   ", "  Word\r\n", 1, 2, 6, 2, 2, 4},
        {"a comment begun before the bound", "; a\r\n  ;", "Word\r\nNext", 1, 3, 1, 3, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Three ways to cut the rest: whole, a byte per piece, and pieces that end just after each
        // CR.
        std::vector<std::vector<std::string>> splits{{c.rest}, {}, {}};
        for (const char byte : c.rest) splits[1].emplace_back(1, byte);
        for (std::size_t start = 0; start < c.rest.size();) {
            const std::size_t cr = c.rest.find('\r', start);
            // A piece ends right after its CR; the last piece runs to the end.
            const std::size_t end = cr == std::string::npos ? c.rest.size() : cr + 1;
            splits[2].push_back(c.rest.substr(start, end - start));
            start = end;
        }
        for (const auto& pieces : splits) {
            lines_past_bound past;
            // The held bytes set where the bound lies before any piece is counted.
            past.begin(c.held);
            for (const std::string& piece : pieces) past.take(piece);
            // Each of the three splits must give the same six values.
            EXPECT_EQ(past.keyword_lines, c.keyword_lines);
            EXPECT_EQ(past.first_line, c.first_line);
            EXPECT_EQ(past.first_column, c.first_column);
            EXPECT_EQ(past.last_line, c.last_line);
            EXPECT_EQ(past.bound_line, c.bound_line);
            EXPECT_EQ(past.bound_column, c.bound_column);
        }
    }
}

}  // namespace
