// cfgi check's word on a missing directory is what cfgc will do with it:
// each case is checked, then assembled by cfgc in the same place as the same
// user, and what cfgc made must be what check said, nothing made where it
// said the directory cannot be made. `..` above a drive's root leads
// nowhere, names DOS refuses are not made, nor is a level whose folder the
// user may not write in, nor one where a file has the name; a level that
// would be made counts as made for the levels after it.
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cfgi_fixture.h"

namespace {

struct directory_case {
    const char* value;      // of DnldDir, run in C:\KES
    const char* answer;     // what check says after the path
    const char* made;       // the folder below the drive that cfgc makes, when it does
    bool as_user = false;   // run as a user without privileges (C:\RO is not theirs)
};

const directory_case cases[] = {
    {"C:\\..\\Y1", " does not exist and cannot be created: Path Not Found", nullptr},
    {"..\\..\\Y2", " does not exist and cannot be created: Path Not Found", nullptr},
    {"C:\\D*X", " does not exist and cannot be created: Path Not Found", nullptr},
    {"C:\\D:X\\S", " does not exist and cannot be created: Path Not Found", nullptr},
    {"C:\\RO\\NEW\\SUB", " does not exist and cannot be created: Access Denied", nullptr, true},
    {"C:\\FILE\\SUB", " does not exist and cannot be created: Access Denied", nullptr},
    {"Z:\\IN", " does not exist and cannot be created: Invalid Drive", nullptr},
    {"C:\\A*\\..\\OK", " does not exist; cfgc creates it", "OK"},
    {"C:\\NEW1\\NEW2\\..\\NEW3", " does not exist; cfgc creates it", "NEW1/NEW3"},
    {"C:\\KES\\DOWN\\IN", " does not exist; cfgc creates it", "KES/DOWN/IN"},
    {"C:\\RO\\NEW", " does not exist; cfgc creates it", "RO/NEW"},  // as root, or as the folder's owner
};

// Every folder below `root`, relative to it.
std::set<std::string> folders_below(const std::string& root, const std::string& below = "") {
    std::set<std::string> found;
    for (const std::string& name : kes_test::listing(below.empty() ? root : root + "/" + below)) {
        const std::string path = below.empty() ? name : below + "/" + name;
        if (!kes_test::is_directory(root + "/" + path)) continue;
        found.insert(path);
        for (const std::string& deeper : folders_below(root, path)) found.insert(deeper);
    }
    return found;
}

TEST(check_directories, CheckSaysWhatCfgcWillMake) {
    const bool root = ::geteuid() == 0;
    for (const directory_case& c : cases) {
        SCOPED_TRACE(c.value);
        kes_test::temp_dir drive;
        const std::string dir = drive / "KES";
        kes_test::make_dirs(dir);
        kes_test::make_dirs(drive / "RO");
        kes_test::write_file(drive / "FILE", "a file");
        ASSERT_EQ(::chmod((drive / "RO").c_str(), 0555), 0);
        ASSERT_EQ(::chmod(drive.path.c_str(), 0755), 0);
        std::vector<std::string> as_user;
        if (c.as_user && root) {
            as_user = {"--reuid=65534", "--regid=65534", "--clear-groups"};
            ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);  // where cfgc writes its files
        }
        if (!c.as_user && !root && c.made != nullptr && std::string(c.made).starts_with("RO/")) continue;
        kes_test::write_file(dir + "/KES.CTL", std::string("; directories\r\nDnldDir ") + c.value +
                                                   "\r\nALT-X <EndKestrel>\r\n");
        const auto run = [&](const std::vector<std::string>& args) {
            std::vector<std::string> command = as_user;
            const std::string program = as_user.empty() ? args.front() : "/usr/bin/setpriv";
            command.insert(command.end(), args.begin() + (as_user.empty() ? 1 : 0), args.end());
            return kes_test::run_program(program, command, dir, {{"KES_DRIVE_C", drive.path}});
        };

        const auto checked = run({kes_test::cfgi_path(), "check", "--json"});
        const auto findings = nlohmann::json::parse(checked.out)["findings"];
        std::string said;
        for (const auto& finding : findings)
            if (finding["kind"] == "dir" && finding["line"] == 2) said = finding["message"];
        EXPECT_EQ(said, std::string(c.value) + c.answer);

        const auto before = folders_below(drive.path);
        EXPECT_EQ(run({kes_test::cfgc_path(), "KES"}).exit_code, 0);
        auto made = folders_below(drive.path);
        for (const std::string& folder : before) made.erase(folder);
        if (c.made == nullptr) {
            EXPECT_TRUE(made.empty()) << "cfgc made " << *made.begin();
        } else {
            EXPECT_TRUE(made.contains(c.made)) << "cfgc did not make " << c.made;
        }
    }
}

}  // namespace
