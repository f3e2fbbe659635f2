#include "inspector/ctl_listing.h"

#include <string_view>

#include "disassembler/control_file_writer.h"

namespace {

// A banner's title line: ";;;  " and the title, where the rows around it
// are ";;; " and "=" characters.
constexpr std::string_view title_lead = ";;;  ";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

struct listing_observer : ctl_line_observer {
    std::vector<listed_section> sections;

    void keyword_line(std::string_view keyword, std::string_view value) override {
        if (sections.empty()) sections.push_back({});
        const bool commented = keyword.starts_with(';');
        const std::string_view bare = commented ? keyword.substr(1) : keyword;
        const catalogue_field* field = field_by_cfgd_keyword(bare);
        listed_line line{field, std::string(bare), std::string(value)};
        if (field != nullptr && field->format == value_format::toggle)
            line.value = commented ? "off" : "on";
        else if (commented)
            line.keyword = keyword;  // not a switch: the line stays as it was written
        sections.back().lines.push_back(std::move(line));
    }

    void block(std::string_view text) override {
        while (!text.empty()) {
            std::size_t end = text.find("\r\n");
            if (end == std::string_view::npos) end = text.size();
            const std::string_view line = text.substr(0, end);
            text.remove_prefix(end == text.size() ? end : end + 2);
            if (!line.starts_with(title_lead)) continue;
            const std::string_view title = trimmed(line.substr(title_lead.size()));
            if (!title.empty() && title.front() != '=') sections.push_back({std::string(title), {}});
        }
    }
};

}  // namespace

std::vector<listed_section> list_control_file(const prm_record& record) {
    listing_observer observer;
    ctl_output out;  // handle 0: nothing is written
    out.observer = &observer;
    write_control_file(record, out);
    return std::move(observer.sections);
}
