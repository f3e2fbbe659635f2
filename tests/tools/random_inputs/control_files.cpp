#include "control_files.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace random_inputs {

namespace {

// Words next to the real keywords: near misses, the upper-case switches
// that count anywhere in the file, the request words and the end marker.
const std::vector<std::string> relatives{
    "ALT-10",     "ALT-F13",   "SHIFT-F13", "CTRL-1",     "CTRL-MINUS", "CTRL--",     "CTRL-[",   "F13",
    "User_0_Title", "User_6_Title", "User6_desc_A", "User1_desc_H", "User1_macro_H", "Schedule_J",
    "AutoLogOn_L", "ExtrnDn_K", "PassWord_F", "BossName_F", "DialTrans_F", "Mdm_Init_D", "BAUDRATE",
    "LockBaudX",  "FonBurstMenu", "DialChatterMenu", "STATUSLINE", "AUTOSAVE", "LOGFILE", "AUTODNLD",
    "SLOWMODEM",  "BURSTMENU", "CHATTERMENU", "WHISTLEMENU", "IEMSI_Requests", "<ENDKESTREL>",
    "<EndKestrel>", "<endkestrel>",
};
const std::vector<std::string> request_words{"NEWS", "MAIL", "FILE", "HOT", "CLR", "HUSH", "MORE", "FSED"};
const std::vector<std::string> macro_words{
    "<SendStr> ", "<RunProg> ", "<EndKestrel>", "<ENDKESTREL>", "<PollBoss>", "<MDMHANGUP>", "<WaitStr>",
    "<DOSShell_>", "<User>", "<", ">", "<>", "<SendStr>",
};
const std::vector<std::string> text_pieces{
    "^M", "^[", "^^", "^@", "^", "^a", "^?", "^_", "^\\", "~", "`", "%FN", "%WK", "%PF", ",", " ", "  ",
    "\t", ";", " ; a comment", "\xB0", "\xFF", "\x1A", "\x7F", "\x01", "\x1B", "AT&F", "ATDT", "555-0100",
    "CONNECT", "ZMO,ZAP", "1-800-", "+44-", "Jo Sample", "KES.FON", "FILES.REQ", "\"", "'", "=",
};
const std::vector<std::string> numbers{
    "0",     "1",     "2",     "3",     "4",   "5",     "9",      "10",     "15",  "16",          "31",
    "48",    "64",    "65",    "120",   "176", "255",   "256",    "300",    "1200", "2400",       "4800",
    "9600",  "14400", "19200", "38400", "57600", "115200", "230400", "32767", "32768", "65535", "65536",
    "99999999999", "-1", "-0", "007", " 5", "5 ", "12abc", "abc", "+3", "0x10", "1.5", "", " ", "\t3",
};

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool same_word(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string any_case(const std::string& word, random_source& random) {
    switch (random.weighted({55, 20, 12, 13})) {
        case 0: return word;
        case 1: return upper(word);
        case 2: return lower(word);
        default: {
            std::string mixed = word;
            for (char& c : mixed)
                c = static_cast<char>(random.chance(50) ? std::toupper(static_cast<unsigned char>(c))
                                                        : std::tolower(static_cast<unsigned char>(c)));
            return mixed;
        }
    }
}

// How long a value is, against the width of its field.
std::size_t value_length(std::uint32_t width, random_source& random) {
    const std::size_t field = width == 0 ? 40 : width;
    switch (random.weighted({5, 40, 20, 25, 10})) {
        case 0: return 0;
        case 1: return random.between(1, field > 1 ? field - 1 : 1);
        case 2: return random.between(field > 1 ? field - 1 : 1, field + 1);
        case 3: return random.between(field + 1, 250);
        default: return random.between(250, 600);
    }
}

const keyword& any_keyword(const source_tables& tables, random_source& random) { return random.pick(tables.keywords); }

// A text: printable characters, pieces with carets and blanks, other
// keywords, and now and then a control byte, a high byte or a line break.
std::string random_text(std::size_t length, const source_tables& tables, random_source& random) {
    // Two values in three are noisy; the others are plain text with carets.
    const bool noisy = random.chance(65);
    std::string text;
    while (text.size() < length) {
        switch (noisy ? random.weighted({60, 18, 8, 4, 4, 3, 2, 1}) : random.weighted({88, 12})) {
            case 0: text += static_cast<char>(random.between(' ', '~')); break;
            case 1: text += random.pick(text_pieces); break;
            case 2: text += any_case(any_keyword(tables, random).name, random); break;
            case 3: text += random.pick(relatives); break;
            case 4: text += random.pick(request_words) + (random.chance(50) ? "," : " "); break;
            case 5: text += static_cast<char>(random.between(0x80, 0xFF)); break;
            case 6: text += static_cast<char>(random.between(1, 31)); break;
            default: text += random.pick(std::vector<std::string>{"\r", "\n", "\r\n", std::string(1, '\0')}); break;
        }
    }
    // Pieces can run past the length; a cut may split one, as intended.
    text.resize(length);
    return text;
}

std::string random_number(random_source& random) {
    if (random.chance(70)) return random.pick(numbers);
    std::string digits;
    const std::size_t count = random.between(1, 12);
    for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + random.below(10));
    return digits;
}

std::string drive_letter(random_source& random) {
    switch (random.weighted({60, 10, 30})) {
        case 0: return "C";
        case 1: return "c";
        default: return std::string(1, static_cast<char>((random.chance(50) ? 'A' : 'a') + random.below(26)));
    }
}

std::string path_name(random_source& random) {
    static const std::string plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-$~!#";
    switch (random.weighted({80, 6, 4, 4, 6})) {
        case 0: {
            std::string name;
            const std::size_t count = random.between(1, 12);
            for (std::size_t i = 0; i < count; ++i) name += plain[random.below(plain.size())];
            if (random.chance(15)) name += "." + plain.substr(random.below(40), 3);
            return name;
        }
        case 1: return "..";
        case 2: return ".";
        case 3: return "";  // a doubled backslash
        default: {
            std::string odd;
            const std::size_t count = random.between(1, 8);
            for (std::size_t i = 0; i < count; ++i) {
                char c = random.byte();
                if (c == ':' || c == '\0' || c == '\r' || c == '\n' || c == ';') c = '_';
                odd += c;
            }
            return odd;
        }
    }
}

// A directory value: a plain name, a rooted path, a path with a drive, a
// drive-relative path, a trailing backslash, a very long path.
std::string random_directory(random_source& random) {
    std::string path;
    const std::size_t form = random.weighted({25, 20, 25, 12, 10, 8});
    const std::size_t levels = form == 4 ? random.between(6, 20) : random.between(1, 4);
    switch (form) {
        case 0: break;                                               // NAME\SUB
        case 1: path = "\\"; break;                                  // \ROOTED
        case 2: path = drive_letter(random) + ":\\"; break;          // C:\A\B
        case 3: path = drive_letter(random) + ":"; break;            // C:REL
        case 4: path = random.chance(50) ? "\\" : drive_letter(random) + ":\\"; break;  // long
        default: return random.pick(std::vector<std::string>{"", " ", "\\", "C:", "C:\\", "c:\\", "D:", "/", ".", ".."});
    }
    for (std::size_t i = 0; i < levels; ++i) {
        if (i > 0) path += random.chance(90) ? "\\" : "/";
        path += path_name(random);
    }
    if (random.chance(25)) path += "\\";
    if (random.chance(5)) path += " ";
    return path;
}

std::string random_macro(std::uint32_t width, const source_tables& tables, random_source& random) {
    std::string macro = random.chance(80) ? random.pick(macro_words) : "";
    return macro + random_text(value_length(width, random), tables, random);
}

std::string value_for(const keyword& word, const source_tables& tables, random_source& random) {
    // A fifth of the values are of another kind than the keyword's.
    const value_kind kind = random.chance(20) ? static_cast<value_kind>(random.below(5)) : word.kind;
    switch (kind) {
        case value_kind::number: return random_number(random);
        case value_kind::toggle: return random.chance(70) ? "" : random_text(random.below(8), tables, random);
        case value_kind::directory: return random_directory(random);
        case value_kind::macro: return random_macro(word.width, tables, random);
        case value_kind::text: break;
    }
    return random_text(value_length(word.width, random), tables, random);
}

std::string keyword_line(const keyword& word, const source_tables& tables, random_source& random) {
    std::string line;
    if (random.chance(4)) line += random.chance(50) ? " " : "\t";
    line += any_case(word.name, random);
    const std::string value = value_for(word, tables, random);
    if (value.empty() && random.chance(60)) return line + (random.chance(30) ? " " : "");
    line += random.pick(std::vector<std::string>{" ", " ", " ", " ", " ", " ", " ", " ", "", "  ", "\t", " \t", "="});
    line += value;
    if (random.chance(8)) line += " ; " + random_text(random.below(30), tables, random);
    if (random.chance(5)) line += "   ";
    return line;
}

std::string comment_line(const source_tables& tables, random_source& random) {
    std::string line = random.pick(std::vector<std::string>{";", "; ", ";;; ", ";=== ", " ;"});
    return line + random_text(random.below(90), tables, random);
}

std::string junk_line(random_source& random) {
    std::string line;
    const std::size_t count = random.below(120);
    for (std::size_t i = 0; i < count; ++i) line += random.byte();
    return line;
}

// One line of a made-up file: mostly keyword lines, one in seven of them
// for a keyword used before.
std::string made_up_line(const source_tables& tables, random_source& random, std::vector<const keyword*>& used) {
    switch (random.weighted({82, 10, 5, 3})) {
        case 0: {
            const keyword* word = (!used.empty() && random.chance(15)) ? random.pick(used) : &any_keyword(tables, random);
            used.push_back(word);
            if (random.chance(6)) return keyword_line({random.pick(relatives), value_kind::text, 40}, tables, random);
            return keyword_line(*word, tables, random);
        }
        case 1: return comment_line(tables, random);
        case 2: return "";
        default: return junk_line(random);
    }
}


// A sample control file, line by line kept, dropped, doubled, given another
// value or another letter case, with made-up lines between.
std::vector<std::string> mutated_sample(const source_tables& tables, random_source& random,
                                        std::vector<const keyword*>& used) {
    std::vector<std::string> lines;
    const bool keep_marker = random.chance(60);
    for (std::string line : text_lines(random.pick(tables.sample_controls))) {
        if (!keep_marker)
            for (std::size_t at; (at = upper(line).find("ENDKESTREL")) != std::string::npos;) line.erase(at, 3);
        const std::size_t end = line.find(' ');
        switch (random.weighted({70, 8, 5, 10, 5})) {
            case 0: lines.push_back(line); break;
            case 1: break;
            case 2: lines.push_back(line); lines.push_back(line); break;
            case 3: {
                const std::string name = line.substr(0, end);
                const keyword* word = nullptr;
                for (const keyword& k : tables.keywords)
                    if (same_word(k.name, name)) word = &k;
                if (word != nullptr && name[0] != ';') lines.push_back(keyword_line(*word, tables, random));
                else lines.push_back(line);
                break;
            }
            default:
                lines.push_back(any_case(line.substr(0, end), random) + (end == std::string::npos ? "" : line.substr(end)));
                break;
        }
        if (random.chance(5)) lines.push_back(made_up_line(tables, random, used));
    }
    return lines;
}

std::size_t target_size(random_source& random) {
    switch (random.weighted({2, 33, 30, 20, 10, 5})) {
        case 0: return 0;
        case 1: return random.between(1, 1500);
        case 2: return random.between(1500, 8000);
        case 3: return random.between(8000, 29000);
        case 4: return random.between(29000, 45000);
        default: return random.between(62000, 70000);  // around the 65534 bytes cfgc reads
    }
}

std::string end_of_line(std::size_t mode, random_source& random) {
    switch (mode) {
        case 0: return "\r\n";
        case 1: return "\n";
        case 2: return "\r";
        default:
            switch (random.weighted({82, 8, 5, 5})) {
                case 0: return "\r\n";
                case 1: return "\n";
                case 2: return "\r";
                default: return "\n\r";
            }
    }
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

void keep_drives_to_letters(std::string& file, const source_tables& tables) {
    // cfgc drops NUL bytes before it looks for anything: look at the file
    // without them, and remember where each byte came from.
    std::string text;
    std::vector<std::size_t> origin;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\0') continue;
        text += static_cast<char>(std::toupper(static_cast<unsigned char>(file[i])));
        origin.push_back(i);
    }
    for (const std::string& word : tables.directory_words) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            for (std::size_t i = at + word.size(); i < text.size() && text[i] != '\r' && text[i] != '\n'; ++i) {
                if (text[i] == ':' && !is_letter(text[i - 1])) {
                    text[i] = '.';
                    file[origin[i]] = '.';
                }
            }
        }
    }
}

std::string random_control_file(const source_tables& tables, random_source& random) {
    std::vector<const keyword*> used;
    std::vector<std::string> lines;
    const std::size_t target = target_size(random);
    if (target == 0) return random.pick(std::vector<std::string>{"", "", "\r\n", std::string(5, '\0'), " "});
    const std::size_t style = random.weighted({55, 35, 10});
    if (style == 1) lines = mutated_sample(tables, random, used);

    // The first line: a comment mostly, a keyword line often.
    if (random.chance(35)) lines.insert(lines.begin(), keyword_line(any_keyword(tables, random), tables, random));
    else if (style != 1 || random.chance(20)) lines.insert(lines.begin(), comment_line(tables, random));

    std::size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    while (size < target) {
        lines.push_back(style == 2 ? junk_line(random) : made_up_line(tables, random, used));
        if (style == 2 && random.chance(40)) lines.back() += keyword_line(any_keyword(tables, random), tables, random);
        size += lines.back().size() + 2;
    }

    switch (random.weighted({40, 40, 20})) {
        case 0: break;  // no marker of its own
        case 1: lines.push_back("ALT-Z " + any_case("<EndKestrel>", random)); break;
        default:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(random.below(lines.size() + 1)),
                         any_case("ALT-Z", random) + " " + any_case("<ENDKESTREL>", random));
            break;
    }

    const std::size_t line_ends = random.weighted({65, 12, 3, 20});
    std::string file;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        file += lines[i];
        if (i + 1 < lines.size() || random.chance(85)) file += end_of_line(line_ends, random);
    }
    if (random.chance(15)) {
        const std::size_t count = random.between(1, 30);
        for (std::size_t i = 0; i < count; ++i) file.insert(random.below(file.size() + 1), 1, '\0');
    }
    if (random.chance(3)) file.insert(random.below(file.size() + 1), std::string(random.between(1, 2000), '\0'));
    keep_drives_to_letters(file, tables);
    return file;
}

}  // namespace random_inputs
