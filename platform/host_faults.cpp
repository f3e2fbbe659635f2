/*
 * Counts every wrapped host call per service and decides, from a fixed table of sixteen rules,
 * whether a call fails or is shortened. Rules come in one at a time through host_fault_add, or as
 * a KES_FAULT text that host_fault_parse checks in full before adding any of it. Before reaching
 * the host, each wrapper calls host_fault_check, which bumps the service's counter and the count
 * of each matching rule, then returns the errno of the first rule that fires. The counters last
 * until host_fault_reset, and host_fault_write_counts writes them out.
 */
#include "platform/host_faults.h"

#ifdef KES_FAULT_INJECTION

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// One slot of the rule table. Inactive slots are free for host_fault_add, and the zeroed file
// array holds a name of at most 63 characters plus its terminator.
struct fault_rule {
    bool active;
    host_service service;
    std::array<char, 64> file;  // empty: any file
    unsigned nth;                // the matching call that fails first
    unsigned seen;               // matching calls so far
    int error;
    fault_span span;
    unsigned hits;               // calls the rule made fail
};

// Value-initialised, so every slot starts inactive. hits totals the failures of all rules, and
// calls is indexed by the numeric value of a service.
std::array<fault_rule, 16> rules{};
unsigned hits = 0;
std::array<unsigned, host_service_count> calls{};

struct errno_name {
    const char* name;
    int value;
};

constexpr std::array<errno_name, 30> errno_names = {{
    {"EPERM", EPERM},         {"ENOENT", ENOENT},   {"EINTR", EINTR},     {"EIO", EIO},
    {"EBADF", EBADF},         {"EAGAIN", EAGAIN},   {"ENOMEM", ENOMEM},   {"EACCES", EACCES},
    {"EEXIST", EEXIST},       {"EXDEV", EXDEV},     {"ENOTDIR", ENOTDIR}, {"EISDIR", EISDIR},
    {"EINVAL", EINVAL},       {"ENFILE", ENFILE},   {"EMFILE", EMFILE},   {"ETXTBSY", ETXTBSY},
    {"EFBIG", EFBIG},         {"ENOSPC", ENOSPC},   {"EROFS", EROFS},     {"ENAMETOOLONG", ENAMETOOLONG},
    {"ENOTEMPTY", ENOTEMPTY}, {"ELOOP", ELOOP},     {"EDQUOT", EDQUOT},   {"ENOMEDIUM", ENOMEDIUM},
    {"EWOULDBLOCK", EWOULDBLOCK}, {"EBUSY", EBUSY},   {"ENOTTY", ENOTTY},   {"ENXIO", ENXIO},
    {"ERANGE", ERANGE},       {"ESRCH", ESRCH},
}};

// Compares two names with ASCII letters folded to upper case, so "kes.prm" matches "KES.PRM". All
// other bytes must be equal as they stand.
bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 0x20);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 0x20);
        if (x != y) return false;
    }
    return true;
}

// Keeps what follows the last '/', so "dir/KES.PRM" gives "KES.PRM". A null path, or one ending in
// '/', gives an empty view, and no rule that names a file matches it.
std::string_view last_component(const char* path) {
    if (!path) return {};
    std::string_view text(path);
    auto slash = text.find_last_of('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

// Accepts only decimal digits that fill the whole text and fit an unsigned: "12" passes, while
// "12x", "" and "-1" fail.
bool parse_number(std::string_view text, unsigned& value) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Tries "short" first, then the table's names by exact, case-sensitive match, then a positive
// number. "0" is refused because host_fault_add treats an error of 0 as invalid.
bool parse_errno(std::string_view text, int& value) {
    if (text == "short") {
        value = host_fault_short;
        return true;
    }
    for (const auto& entry : errno_names) {
        if (text == entry.name) {
            value = entry.value;
            return true;
        }
    }
    unsigned number = 0;
    if (!parse_number(text, number) || number == 0) return false;
    value = static_cast<int>(number);
    return true;
}

// The services a rule may shorten instead of failing.
bool shortens(host_service service) { return service == host_service::read || service == host_service::write; }

struct parsed_rule {
    host_service service;
    std::string_view file;
    unsigned nth;
    int error;
    fault_span span;
};

// rule = service ['#' N ['+']] [':' FILE] ':' ERRNO
bool parse_rule(std::string_view text, parsed_rule& rule) {
    // Splitting at the first and the last ':' leaves the file between them. "write#2+:KES.PRM:EIO"
    // gives head "write#2+", file "KES.PRM" and error EIO. "open:EACCES" has only one colon, so it
    // has no file and matches any file.
    auto first = text.find(':');
    auto last = text.rfind(':');
    if (first == std::string_view::npos) return false;
    std::string_view head = text.substr(0, first);
    rule.file = first == last ? std::string_view() : text.substr(first + 1, last - first - 1);
    if (!parse_errno(text.substr(last + 1), rule.error)) return false;
    rule.nth = 1;
    rule.span = fault_span::once;
    // The count after '#' may end in '+': "2+" means nth 2 with span from_then_on. A bare "#" or
    // "#0" makes the whole rule invalid.
    auto hash = head.find('#');
    if (hash != std::string_view::npos) {
        std::string_view count = head.substr(hash + 1);
        head = head.substr(0, hash);
        if (!count.empty() && count.back() == '+') {
            rule.span = fault_span::from_then_on;
            count.remove_suffix(1);
        }
        if (!parse_number(count, rule.nth) || rule.nth == 0) return false;
    }
    // Refuses unknown service names, file names too long for the 64-byte slot, and "short" on any
    // service other than read and write.
    return host_service_of(head, rule.service) && rule.file.size() < 64 &&
           (rule.error != host_fault_short || shortens(rule.service));
}

}  // namespace

// Takes the first free slot. The name is copied into a zeroed array so it stays terminated, and a
// null or empty file makes the rule match any file.
bool host_fault_add(host_service service, const char* file, unsigned nth, int error, fault_span span) {
    std::string_view name = file ? std::string_view(file) : std::string_view();
    if (nth == 0 || error == 0 || name.size() >= 64 || !host_service_name(service)) return false;
    if (error == host_fault_short && !shortens(service)) return false;
    for (auto& rule : rules) {
        if (rule.active) continue;
        rule = fault_rule{true, service, {}, nth, 0, error, span, 0};
        name.copy(rule.file.data(), name.size());
        return true;
    }
    return false;
}

// All or nothing: every ';'-separated item is parsed into a local list and the free slots are
// counted before any rule is added. A bad item, or too few free slots, therefore leaves the table
// untouched. Empty items such as the middle of "a;;b" are skipped, and a null or empty spec adds
// nothing and succeeds.
bool host_fault_parse(const char* spec) {
    std::string_view text = spec ? std::string_view(spec) : std::string_view();
    std::array<parsed_rule, 16> parsed{};
    std::size_t count = 0;
    while (!text.empty()) {
        auto end = text.find(';');
        std::string_view item = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (item.empty()) continue;
        if (count == parsed.size() || !parse_rule(item, parsed[count])) return false;
        ++count;
    }
    std::size_t free_rules = 0;
    for (const auto& rule : rules) free_rules += rule.active ? 0 : 1;
    if (count > free_rules) return false;
    for (std::size_t i = 0; i < count; ++i) {
        // A zeroed copy gives the view a terminator before it is passed on as a C string.
        std::array<char, 64> file{};
        parsed[i].file.copy(file.data(), parsed[i].file.size());
        host_fault_add(parsed[i].service, file.data(), parsed[i].nth, parsed[i].error, parsed[i].span);
    }
    return true;
}

// Clears the rules and both counters together, so a later report counts from this point.
void host_fault_reset() {
    rules = {};
    hits = 0;
    calls = {};
}

unsigned host_fault_hits() { return hits; }

unsigned host_fault_calls(host_service service) {
    const auto index = static_cast<std::size_t>(service);
    return index < calls.size() ? calls[index] : 0;
}

// Goes straight through host_calls rather than the wrappers, so writing the report neither counts
// as calls nor meets a rule.
bool host_fault_write_counts(const char* path) {
    std::string text;
    for (std::size_t i = 0; i < host_service_count; ++i) {
        const auto service = static_cast<host_service>(i);
        text += std::string(host_service_name(service)) + " " + std::to_string(host_fault_calls(service)) + "\n";
    }
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (rules[i].active) text += "rule" + std::to_string(i + 1) + " " + std::to_string(rules[i].hits) + "\n";
    }
    text += "injected " + std::to_string(hits) + "\n";
    const int fd = host_calls.open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = host_calls.write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return host_calls.close(fd) == 0 && written;
}

// Rules are tried in table order. Every matching rule before the one that fires counts the call,
// while rules after it never see it. With nth 2 and span once, call 1 passes, call 2 fails and
// call 3 passes again; with from_then_on, calls 2, 3 and onward all fail.
int host_fault_check(host_service service, const char* file) {
    if (const auto index = static_cast<std::size_t>(service); index < calls.size()) ++calls[index];
    for (auto& rule : rules) {
        if (!rule.active || rule.service != service) continue;
        if (rule.file[0] != '\0' && !same_letters(last_component(file), rule.file.data())) continue;
        ++rule.seen;
        bool fires = rule.span == fault_span::once ? rule.seen == rule.nth : rule.seen >= rule.nth;
        if (fires) {
            ++hits;
            ++rule.hits;
            return rule.error;
        }
    }
    return 0;
}

#endif
