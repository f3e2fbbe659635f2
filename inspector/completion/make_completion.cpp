// make_completion: writes the completion script of cfgi and cfgc for bash
// or zsh from what cfgi --list-commands prints (cfgi's commands, their
// options and arguments, and the keywords), so that the scripts follow the
// command definitions without a list kept by hand.
//
//   cfgi --list-commands | make_completion bash > cfgi.bash
//   cfgi --list-commands | make_completion zsh > _cfgi
//
// What an argument offers comes from its kind (inspector/argument_kinds.h):
// file name patterns offer those files in any letter case, and folders;
// KEYWORD the keywords, in any letter case; KEYWORD=VALUE the keywords with
// '=' after them; anything else nothing. cfgc takes one control file.
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inspector/argument_kinds.h"

namespace {

// One named option: its names with their dashes as the listing gives them, the kind of its value
// and its help text.
struct option_spec {
    std::vector<std::string> names;
    std::optional<std::string> value;  // the kind of its value; none for a flag
    std::string help;
};

// One positional argument of a command; kind is the type name the listing gives, compared with the
// kinds of inspector/argument_kinds.h, and many is true when it takes more than one item.
struct positional_spec {
    std::string name;
    std::string kind;
    bool many;
    bool required;
    std::string help;
};

struct command_spec {
    std::string name;
    std::string help;
    std::vector<option_spec> options;
    std::vector<positional_spec> positionals;
};

struct listing {
    command_spec program;                // its name, options and arguments without a command
    std::vector<command_spec> commands;
    std::vector<std::string> keywords;
};

// Every field is read with at(), so a missing key throws, and the conversions to string, bool and
// vector throw on a wrong type; main reports either as an unreadable listing. A null value stays
// std::nullopt, which marks a flag.
command_spec read_command(const nlohmann::json& entry) {
    command_spec command{entry.at("name"), entry.at("help"), {}, {}};
    for (const nlohmann::json& option : entry.at("options")) {
        option_spec spec{option.at("names"), std::nullopt, option.at("help")};
        if (!option.at("value").is_null()) spec.value = option.at("value");
        command.options.push_back(std::move(spec));
    }
    for (const nlohmann::json& positional : entry.at("positionals"))
        command.positionals.push_back(
            {positional.at("name"), positional.at("kind"), positional.at("many"), positional.at("required"),
             positional.at("help")});
    return command;
}

listing read_listing(std::istream& in) {
    // parse reads all of the input, and anything after the one JSON value other than white space
    // makes it throw.
    const nlohmann::json json = nlohmann::json::parse(in);
    // The top-level object is itself a command entry, for the program, with the commands and
    // keywords beside it.
    listing result{read_command(json), {}, json.at("keywords")};
    for (const nlohmann::json& command : json.at("commands")) result.commands.push_back(read_command(command));
    return result;
}

// The extensions of a kind made of file name patterns ("*.PRM|*.CTL"), in
// lower case; none when the kind is something else.
std::vector<std::string> extensions_of(std::string_view kind) {
    std::vector<std::string> extensions;
    // Each pattern up to the next '|' must be "*." followed by at least one letter or digit, and
    // any other pattern makes the whole kind not a file kind. "*.PRM|*.CTL" gives prm and ctl,
    // while "*.PRM|KEYWORD", "*." and "*.tar.gz" give nothing. An empty kind gives an empty list.
    while (!kind.empty()) {
        const std::size_t bar = kind.find('|');
        std::string_view pattern = kind.substr(0, bar);
        if (!pattern.starts_with("*.") || pattern.size() == 2) return {};
        std::string extension(pattern.substr(2));
        for (char& c : extension) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            else if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9')) return {};
        }
        extensions.push_back(extension);
        // With no '|' left, the last pattern has been taken and the loop ends; a trailing '|' ends
        // it too.
        kind = bar == std::string_view::npos ? std::string_view() : kind.substr(bar + 1);
    }
    return extensions;
}

// The first clause of a help text, for the short descriptions zsh shows.
std::string summary(std::string_view help) {
    std::size_t end = help.size();
    // The earliest stop wins; find gives npos for a stop that is absent, and min passes over it.
    // "Shows a value (as stored). More" gives "Shows a value".
    for (std::string_view stop : {". ", ": ", "; ", " ("})
        end = std::min(end, help.find(stop));
    help = help.substr(0, end);
    while (!help.empty() && help.back() == '.') help.remove_suffix(1);
    return std::string(help);
}

// A word in single quotes for either shell.
std::string shell_quoted(std::string_view text) {
    std::string result = "'";
    for (const char c : text) {
        // A quote ends the quoted text, adds an escaped quote and starts the quoted text again, so
        // it's becomes 'it'\''s', which both shells read the same way.
        if (c == '\'')
            result += "'\\''";
        else
            result += c;
    }
    return result + "'";
}

// The separator goes only between words: {a, b} with " | " gives "a | b", and no words give an
// empty string.
std::string joined(const std::vector<std::string>& words, std::string_view between) {
    std::string result;
    for (const std::string& word : words) {
        if (!result.empty()) result += between;
        result += word;
    }
    return result;
}

// ---- bash -----------------------------------------------------------------

void write_bash_tables(std::ostream& out, const listing& list) {
    // The program comes first and is named by an empty word, which matches $command while no
    // command has been typed.
    std::vector<const command_spec*> commands{&list.program};
    for (const command_spec& command : list.commands) commands.push_back(&command);
    const auto name_of = [&list](const command_spec* command) {
        return shell_quoted(command == &list.program ? "" : command->name);
    };

    out << "# The option names of command $1 (none: cfgi itself) into _cfgi_words.\n"
           "_cfgi_options() {\n    case $1 in\n";
    for (const command_spec* command : commands) {
        std::vector<std::string> names;
        for (const option_spec& option : command->options)
            for (const std::string& name : option.names) names.push_back(shell_quoted(name));
        // Each command becomes a case branch that fills _cfgi_words with every name of every
        // option, as in 'check') _cfgi_words=('-q' '--quiet') ;;.
        out << "        " << name_of(command) << ") _cfgi_words=(" << joined(names, " ") << ") ;;\n";
    }
    out << "    esac\n}\n\n";

    out << "# The kind of the value of option $2 of command $1 into _cfgi_kind; fails\n"
           "# for a flag.\n_cfgi_value_kind() {\n    case $1 in\n";
    for (const command_spec* command : commands) {
        std::vector<std::string> cases;
        for (const option_spec& option : command->options) {
            if (!option.value) continue;
            std::vector<std::string> names;
            for (const std::string& name : option.names) names.push_back(shell_quoted(name));
            // All names of one option share a single branch, as in '-o' | '--out')
            // _cfgi_kind='*.TXT'; return 0 ;;.
            cases.push_back(joined(names, " | ") + ") _cfgi_kind=" + shell_quoted(*option.value) + "; return 0 ;;");
        }
        // A command without valued options gets no branch, so all its options fall through to
        // return 1 and are treated as flags.
        if (cases.empty()) continue;
        out << "        " << name_of(command) << ")\n            case $2 in\n";
        for (const std::string& line : cases) out << "                " << line << '\n';
        out << "            esac ;;\n";
    }
    out << "    esac\n    return 1\n}\n\n";

    out << "# The kind of argument $2 (counted from 0) of command $1 into _cfgi_kind.\n"
           "_cfgi_argument_kind() {\n    case $1 in\n";
    // Only commands get argument tables; until a command is named, the current word is completed
    // as a command instead.
    for (const command_spec& command : list.commands) {
        if (command.positionals.empty()) continue;
        out << "        " << shell_quoted(command.name) << ")\n            case $2 in\n";
        for (std::size_t i = 0; i < command.positionals.size(); ++i) {
            const positional_spec& positional = command.positionals[i];
            // A last argument that takes many items gets the pattern *, which matches every later
            // index, and bash tries the numbered branches before it. A file argument followed by
            // many keywords gives 0) and then *).
            const bool last_of_many = positional.many && i + 1 == command.positionals.size();
            out << "                " << (last_of_many ? "*" : std::to_string(i)) << ") _cfgi_kind="
                << shell_quoted(positional.kind) << " ;;\n";
        }
        out << "            esac ;;\n";
    }
    out << "    esac\n}\n\n";
}

void write_bash(std::ostream& out, const listing& list) {
    out << "# Completion of cfgi and cfgc for bash. Made at build time from cfgi's own\n"
           "# command definitions (cfgi --list-commands | make_completion bash): edit\n"
           "# those, not this file.\n\n";
    out << "_cfgi_commands=(";
    for (const command_spec& command : list.commands) out << ' ' << shell_quoted(command.name);
    out << ")\n_cfgi_keywords=(";
    for (std::size_t i = 0; i < list.keywords.size(); ++i)
        out << (i % 8 == 0 ? "\n   " : "") << ' ' << shell_quoted(list.keywords[i]);
    out << "\n)\n\n";
    write_bash_tables(out, list);
    // _cfgi walks the complete words before the cursor. A word after an option that takes a value
    // is that value, the first other non-option word is the command, and the later ones are
    // counted as arguments. The current word then decides what is offered: an option's value, an
    // option name, a command, or the argument at that count. The kinds come from argument_kinds.h,
    // so they match the kinds the listing gives.
    out << R"sh(# The words up to the cursor as the shell reads them: readline splits
# at '=' and ':' too, which are joined again here.
_cfgi_split() {
    local line=${COMP_LINE:0:COMP_POINT} i word rest gap position=0
    _cfgi_line=()
    for ((i = 0; i <= COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        rest=${line:position}
        gap=${rest%%[![:space:]]*}
        gap=${#gap}
        if ((i > 0 && gap == 0)) && [[ $word == [=:]* || ${_cfgi_line[-1]} == *[=:] ]]; then
            _cfgi_line[-1]+=$word
        else
            _cfgi_line+=("$word")
        fi
        position=$((position + gap + ${#word}))
    done
}

# The words that begin with the current word, in any letter case, each
# followed by $1.
_cfgi_offer_words() {
    local suffix=$1 word candidate lower=${cur,,}
    shift
    [[ -n $suffix ]] && compopt -o nospace 2>/dev/null
    for word in "$@"; do
        [[ ${word,,} == "$lower"* ]] || continue
        printf -v candidate '%q' "$word$suffix"
        COMPREPLY+=("$candidate")
    done
}

# Folders, and the files whose extension is one of the arguments (in lower
# case), in any letter case.
_cfgi_offer_files() {
    local name extension names=()
    compopt -o filenames 2>/dev/null
    mapfile -t names < <(compgen -f -- "$cur")
    for name in "${names[@]}"; do
        if [[ -d $name ]]; then
            COMPREPLY+=("$name")
            continue
        fi
        for extension in "$@"; do
            if [[ ${name,,} == *."$extension" ]]; then
                COMPREPLY+=("$name")
                break
            fi
        done
    done
}

# What an argument of kind $1 offers.
_cfgi_offer() {
    local patterns=()
    case $1 in
        )sh" << shell_quoted(keyword_argument) << R"sh() _cfgi_offer_words '' "${_cfgi_keywords[@]}" ;;
        )sh" << shell_quoted(assignment_argument) << R"sh() _cfgi_offer_words = "${_cfgi_keywords[@]}" ;;
        \*.*)
            IFS='|' read -ra patterns <<<"$1"
            patterns=("${patterns[@]#\*.}")
            _cfgi_offer_files "${patterns[@],,}"
            ;;
    esac
}

# Readline replaces only what follows the current word's last '=' or ':'.
_cfgi_after_break() {
    local typed=${cur%"${cur##*[=:]}"} i
    [[ -n $typed ]] || return 0
    for i in "${!COMPREPLY[@]}"; do COMPREPLY[i]=${COMPREPLY[i]:${#typed}}; done
}

_cfgi() {
    local _cfgi_line=() _cfgi_words=() _cfgi_kind='' cur command='' word value='' count=0 i
    _cfgi_split
    cur=${_cfgi_line[-1]}
    COMPREPLY=()
    for ((i = 1; i < ${#_cfgi_line[@]} - 1; i++)); do
        word=${_cfgi_line[i]}
        if [[ -n $value ]]; then
            value=''
        elif [[ $word == -?* ]]; then
            [[ $word == *=* ]] || ! _cfgi_value_kind "$command" "$word" || value=$word
        elif [[ -z $command ]]; then
            command=$word
        else
            count=$((count + 1))
        fi
    done
    if [[ -n $value ]]; then
        _cfgi_value_kind "$command" "$value" && _cfgi_offer "$_cfgi_kind"
    elif [[ $cur == --*=* ]]; then
        # --option=value: readline completes what follows the '='.
        _cfgi_value_kind "$command" "${cur%%=*}" || return 0
        cur=${cur#*=}
        _cfgi_offer "$_cfgi_kind"
    elif [[ $cur == -* ]]; then
        _cfgi_options "$command"
        _cfgi_offer_words '' "${_cfgi_words[@]}"
    elif [[ -z $command ]]; then
        _cfgi_offer_words '' "${_cfgi_commands[@]}"
    else
        _cfgi_argument_kind "$command" "$count"
        _cfgi_offer "$_cfgi_kind"
    fi
    _cfgi_after_break
}

_cfgc() {
    local _cfgi_line=() cur
    _cfgi_split
    cur=${_cfgi_line[-1]}
    COMPREPLY=()
    ((${#_cfgi_line[@]} == 2)) && _cfgi_offer )sh" << shell_quoted(control_file_argument) << R"sh(
    _cfgi_after_break
}

complete -F _cfgi cfgi
complete -F _cfgc cfgc
)sh";
}

// ---- zsh ------------------------------------------------------------------

// Text for the brackets of an _arguments spec.
std::string zsh_bracketed(std::string_view text) {
    std::string result;
    // The help is first shortened to its summary, and then brackets and backslashes are escaped so
    // that none of them ends the bracket early.
    for (const char c : summary(text)) {
        if (c == '[' || c == ']' || c == '\\') result += '\\';
        result += c;
    }
    return result;
}

// Text for a message or a _describe item: colons are escaped.
std::string zsh_message(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // An unescaped colon would end the message field of an _arguments spec or split a
        // _describe item in two.
        if (c == ':' || c == '\\') result += '\\';
        result += c;
    }
    return result;
}

// Maps an argument kind to the zsh function that completes it, with the file extensions passed as
// that function's arguments.
std::string zsh_action(std::string_view kind) {
    if (kind == keyword_argument) return "_cfgi_keywords";
    if (kind == assignment_argument) return "_cfgi_assignments";
    const std::vector<std::string> extensions = extensions_of(kind);
    if (!extensions.empty()) return "_cfgi_files " + joined(extensions, " ");
    // A single space is the zsh action that completes nothing but still shows the message.
    return " ";
}

// The _arguments specs of a command's options and arguments. (Strings are
// appended, not made with "literal" + std::string, on which GCC 12 warns
// falsely with -Wrestrict.)
std::vector<std::string> zsh_specs(const command_spec& command, bool with_positionals) {
    std::vector<std::string> specs;
    for (const option_spec& option : command.options) {
        // --help and --version end the command line; other options exclude their other names.
        std::string excluded;
        // The last name is checked because the listing puts long names after short ones. "(- *)"
        // keeps any other option or rest argument from being offered after --help or --version.
        if (!option.names.empty() && (option.names.back() == "--help" || option.names.back() == "--version"))
            excluded = "(- *)";
        else if (option.names.size() > 1)
            excluded.append("(").append(joined(option.names, " ")).append(")");
        std::string after_name;
        after_name.append("[").append(zsh_bracketed(option.help)).append("]");
        if (option.value) after_name.append(":").append(zsh_message(*option.value)).append(":").append(zsh_action(*option.value));
        for (const std::string& name : option.names) {
            std::string spec = excluded;
            // Only long names get '=', which lets the value follow as --out=FILE or as the next
            // word. Names -o and --out with value *.TXT and help "Where to write. More" give '(-o
            // --out)-o[Where to write]:*.TXT:_cfgi_files txt', and the same spec with --out= for
            // the long name.
            spec.append(name).append(option.value && name.starts_with("--") ? "=" : "").append(after_name);
            specs.push_back(shell_quoted(spec));
        }
    }
    // The program's own arguments are covered by the command and argument states in write_zsh, so
    // only its options are wanted there.
    if (!with_positionals) return specs;
    for (std::size_t i = 0; i < command.positionals.size(); ++i) {
        const positional_spec& positional = command.positionals[i];
        const bool many = positional.many && i + 1 == command.positionals.size();
        // A prefix of * takes all the remaining words, an empty prefix makes the argument
        // required, and ':' makes it optional. A required file argument of kind *.PRM becomes
        // ':file:_cfgi_files prm', and an optional one '::file:_cfgi_files prm'.
        std::string spec = many ? "*" : positional.required ? "" : ":";
        spec.append(":").append(zsh_message(positional.name)).append(":").append(zsh_action(positional.kind));
        specs.push_back(shell_quoted(spec));
    }
    return specs;
}

void write_zsh(std::ostream& out, const listing& list) {
    out << "#compdef cfgi cfgc\n"
           "# Completion of cfgi and cfgc for zsh. Made at build time from cfgi's own\n"
           "# command definitions (cfgi --list-commands | make_completion zsh): edit\n"
           "# those, not this file.\n\n";
    out << "_cfgi_keyword_list=(";
    for (std::size_t i = 0; i < list.keywords.size(); ++i) out << (i % 8 == 0 ? "\n   " : "") << ' ' << shell_quoted(list.keywords[i]);
    out << "\n)\n\n";
    // cfgc completes one control file. For cfgi, _arguments -C sets the state to command for the
    // first word and to argument for the rest. There the words are narrowed to begin at the
    // command, so each command's own _arguments reads the words that follow it.
    out << R"sh(# Folders, and the files whose extension is one of the arguments, in any
# letter case.
_cfgi_files() {
    _files -g "*.(#i)(${(j:|:)@})(-.)"
}

_cfgi_keywords() {
    compadd -M 'm:{a-zA-Z}={A-Za-z}' -a _cfgi_keyword_list
}

_cfgi_assignments() {
    compadd -M 'm:{a-zA-Z}={A-Za-z}' -S = -a _cfgi_keyword_list
}

_cfgi() {
    if [[ $service == cfgc ]]; then
        _arguments ':control file:)sh" << zsh_action(control_file_argument) << R"sh('
        return
    fi
    local curcontext=$curcontext state state_descr line ret=1
    typeset -A opt_args
    _arguments -C \
)sh";
    // The program's options are written before the command and argument states, so they are
    // offered before a command is named.
    for (const std::string& spec : zsh_specs(list.program, false)) out << "        " << spec << " \\\n";
    out << "        '1:command:->command' \\\n        '*::argument:->argument' && ret=0\n"
           "    case $state in\n        command)\n            local -a commands=(\n";
    for (const command_spec& command : list.commands)
        out << "                " << shell_quoted(zsh_message(command.name) + ":" + zsh_message(summary(command.help))) << '\n';
    out << "            )\n            _describe -t commands 'cfgi command' commands && ret=0\n            ;;\n"
           "        argument)\n            curcontext=${curcontext%:*:*}:cfgi-$line[1]:\n            case $line[1] in\n";
    for (const command_spec& command : list.commands) {
        out << "                " << shell_quoted(command.name) << ")\n                    _arguments";
        for (const std::string& spec : zsh_specs(command, true)) out << " \\\n                        " << spec;
        out << " && ret=0\n                    ;;\n";
    }
    out << "            esac\n            ;;\n    esac\n    return ret\n}\n\n_cfgi \"$@\"\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument, bash or zsh, is accepted; anything else prints the usage and exits
    // with 2.
    const std::string_view shell = argc == 2 ? argv[1] : "";
    if (shell != "bash" && shell != "zsh") {
        std::cerr << "usage: cfgi --list-commands | make_completion bash|zsh\n";
        return 2;
    }
    try {
        // A parse error, a missing key and a wrong type all throw nlohmann::json::exception, which
        // gives exit status 1. The listing is read in full before any script is written.
        const listing list = read_listing(std::cin);
        if (shell == "bash")
            write_bash(std::cout, list);
        else
            write_zsh(std::cout, list);
    } catch (const nlohmann::json::exception& error) {
        std::cerr << "make_completion: cannot read the listing: " << error.what() << '\n';
        return 1;
    }
    // The output is flushed and the stream checked, so that a failed write also ends with status
    // 1.
    std::cout.flush();
    return std::cout ? 0 : 1;
}
