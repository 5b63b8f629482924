// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The store of login-demo's pair: the files it trusts, reads and writes, and the checks.

#include "shell/login/set_login.h"
#include "shell/login/settings.h"

#include "runtime/cp1256.h"
#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test gets a configuration folder of its own.
class LoginSettingsTest : public ::testing::Test {
  protected:
    // Both XDG variables point below a fresh folder, so the learner's and the classroom's paths
    // lie under root_ and one test's files are not seen by the next.
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X's in place, so this must be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/login-settings-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        // The relative entry comes first to show that it is dropped: the classroom test expects
        // the folder under root_ to be the only one in the list.
        setenv("XDG_CONFIG_DIRS", ("relative/is/ignored:" + (root_ / "etc").string()).c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CONFIG_DIRS");
        // Listing and emptying root_ takes the owner's read, write and search bits on it. The add
        // option puts them back without touching the other bits.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }

    // The path is worked out from the environment on each call, so a test that changes
    // XDG_CONFIG_HOME also changes which file Content() and Write() use.
    static fs::path File() { return LoginSettingsPath(); }
    fs::path ClassroomFile() const { return root_ / "etc" / "lesson-suite" / "login-demo.conf"; }

    // Returns the raw bytes, line ends included. A missing file or a dangling link gives an empty
    // string, not a failure, and a good link is followed to its target.
    static std::string Content()
    {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    static void Write(const std::string& content)
    {
        fs::create_directories(File().parent_path());
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before the next Load(). An existing file is truncated in place and keeps its mode; a
        // link would be written through.
        std::ofstream(File(), std::ios::binary) << content;
    }

    // The password-hash line of a freshly written lesson pair.
    static std::string GoodHashLine()
    {
        // This Load() is what creates the file, so the folder must hold no other settings yet.
        // Callers then replace the file with Write() and reuse the line as a valid hash of "vkw".
        EXPECT_TRUE(LoginSettings::Load().Loaded());
        const std::string c = Content();
        const auto at = c.find("password-hash=");
        // The newline is left out, so callers add the line end their case needs.
        return c.substr(at, c.find('\n', at) - at);
    }

    fs::path root_;
};

// Gives the permission bits without the file type: a regular file's 0100600 & 07777 is 0600. It
// follows links, so it reports on the target.
unsigned ModeOf(const fs::path& p)
{
    struct stat st {};
    EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST_F(LoginSettingsTest, FirstStartWritesTheLessonPairWithOnlyAHashOfThePassword)
{
    EXPECT_EQ(File(), root_ / "config" / "lesson-suite" / "login-demo.conf");
    // Load() takes the first-start path only when there is no file, so the rest of the test
    // depends on this.
    ASSERT_FALSE(fs::exists(File()));

    const LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    EXPECT_TRUE(s.UserNameMatches("qzj"));
    EXPECT_TRUE(s.PasswordMatches("vkw"));

    const std::string content = Content();
    // The newline in front demands that the key starts a line, which also means that at least one
    // line stands before it in the file.
    EXPECT_NE(content.find("\nuser=qzj\n"), std::string::npos) << content;
    EXPECT_NE(content.find("\npassword-hash=$argon2id$v=19$"), std::string::npos) << content;
    EXPECT_EQ(content.find("vkw"), std::string::npos) << content;
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_EQ(ModeOf(File().parent_path()), 0700u);

    // A later start reads the file as it is: same salt, nothing rewritten, no stray files.
    EXPECT_TRUE(LoginSettings::Load().PasswordMatches("vkw"));
    // The salt is random, so even rewriting the same pair would change the hash line; equal
    // content shows that the file was left alone.
    EXPECT_EQ(Content(), content);
    // The {} is the end iterator, so this counts the folder's entries. A temporary file left
    // behind by the rename would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), {}), 1);
}

TEST_F(LoginSettingsTest, ComparisonsAreExactByteForByte)
{
    const LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    // Covers other case, a space before, after and inside, a shortened and a lengthened name, and
    // the empty one. A comparison that trimmed, folded case or stopped at the shorter length would
    // let one of them through.
    for (const Text name : {"Qzj", "QZJ", " qzj", "qzj ", "qz", "qzjq", "", "q zj"})
        EXPECT_FALSE(s.UserNameMatches(name)) << '"' << name << '"';
    for (const Text password : {"Vkw", "VKW", " vkw", "vkw ", "vk", "vkww", ""})
        EXPECT_FALSE(s.PasswordMatches(password)) << '"' << password << '"';
    EXPECT_FALSE(s.UserNameMatches("vkw"));
    EXPECT_FALSE(s.PasswordMatches("qzj"));
    // Both must match, each in its own place.
    const struct {
        Text name, password;
        bool accepted;
    } pairs[] = {{"qzj", "vkw", true},
                 {"qzj", "vkx", false},
                 {"qzk", "vkw", false},
                 {"vkw", "qzj", false},
                 {"", "", false}};
    // Accepts takes the password by value and wipes its own copy, so p.password can still be
    // printed when a row fails.
    for (const auto& p : pairs)
        EXPECT_EQ(s.Accepts(p.name, p.password), p.accepted) << p.name << " / " << p.password;
}

TEST_F(LoginSettingsTest, AnyWindows1256NameAndPasswordSurviveTheFile)
{
    Text name, password = "\xE3\xD1\xCD\xC8\xC7 %=#"; // "مرحبا %=#"
    // Builds 223 bytes, 32 to 255 without 127. Among them are the space, "#", "%" and "=", which
    // mean something in the file, and the name begins with a space that would be trimmed if it
    // were not escaped. The counter is an int because a char could not reach 256.
    for (int b = 32; b < 256; ++b)
        if (b != 127)
            name += static_cast<char>(b);
    ASSERT_EQ(SaveLoginSettings(File(), name, password), std::nullopt);

    const LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    EXPECT_TRUE(s.UserNameMatches(name));
    // Dropping only the last byte, 0xFF, must be noticed, so the name is neither cut short in the
    // file nor compared by prefix.
    EXPECT_FALSE(s.UserNameMatches(name.substr(0, name.size() - 1)));
    EXPECT_FALSE(s.UserNameMatches("qzj"));
    EXPECT_TRUE(s.PasswordMatches(password));
    EXPECT_FALSE(s.PasswordMatches("vkw"));
    // Bytes from 128 up fail either way: they are negative where char is signed, and above 126
    // where it is not. So only printable ASCII and newlines pass.
    for (const char c : Content())
        EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << static_cast<int>(c);
    EXPECT_EQ(ModeOf(File()), 0600u);
}

TEST_F(LoginSettingsTest, HandWrittenNamesMayLeaveSafeCharactersUnescaped)
{
    // Windows line ends, a comment, a line holding only "\r" and spaces around key and value are
    // all accepted. "Ali%20Hasan!" becomes "Ali Hasan!": %20 is decoded, and "!" may stand as it
    // is although a program-written file would escape it.
    Write("# a comment\r\n\r\n  user = Ali%20Hasan!  \r\n" + GoodHashLine() + "\r\n");
    const LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    EXPECT_TRUE(s.UserNameMatches("Ali Hasan!"));
    EXPECT_TRUE(s.PasswordMatches("vkw"));
}

TEST_F(LoginSettingsTest, DamagedFilesLetNobodyInAndAreLeftAsTheyAre)
{
    const std::string hash = GoodHashLine();
    // Cut at the first "=", because the hash has more of them in "v=19" and in its cost
    // parameters.
    const std::string value = hash.substr(hash.find('=') + 1);
    // Serves as a ruler as well as a prefix. It is 31 characters long, so value.substr(cost.size()
    // - 1) starts at the "$" before the salt, and a row can put other parameters in front of a
    // real salt and hash. This needs a freshly written hash to have a parameter part of the same
    // length.
    const std::string cost = "$argon2id$v=19$m=65536,t=2,p=1$";
    // Each row is a whole file and a piece of the message it must cause. Most rows break one thing
    // and keep the rest valid, so that no other complaint comes first. In the cost rows, m counts
    // KiB, so 4194304 asks for 4 GiB; such a hash must be turned down by its parameters, before
    // any hashing is tried.
    const struct {
        std::string content;
        std::string says;
    } cases[] = {
        {"", "no \"user\" line"},
        {"# only comments\n", "no \"user\" line"},
        {"user=qzj\n", "no \"password-hash\" line"},
        {hash + "\n", "no \"user\" line"},
        {"user=%G1\n" + hash, "line 1: the user name holds a bad %XX escape"},
        {"user=qz%6\n" + hash, "bad %XX escape"},
        {"user=q j\n" + hash, "bad %XX escape"},
        {"user=\xE3\n" + hash, "bad %XX escape"},
        {"user=\n" + hash, "the user name is empty"},
        {"user=qzj\nuser=qzj\n" + hash, "line 2: a second \"user\""},
        {"user=qzj\n" + hash + "\n" + hash, "line 3: a second \"password-hash\""},
        {"usr=qzj\n" + hash, "an unknown key \"usr\""},
        {"qzj\n" + hash, "line 1: a line without \"=\""},
        {"user=qzj\npassword-hash=vkw\n", "not an Argon2id hash"},
        {"user=qzj\npassword-hash=" + value.substr(0, 40) + "\n", "malformed"},
        {"user=qzj\npassword-hash=" + cost + "!!!!!!!!$@@@@\n", "malformed"},
        {"user=qzj\npassword-hash=$argon2id$v=19$m=4194304,t=2,p=1" +
             value.substr(cost.size() - 1) + "\n",
         "unsupported cost"},
        {"user=qzj\npassword-hash=$argon2id$v=19$m=65536,t=2,p=4" + value.substr(cost.size() - 1) +
             "\n",
         "unsupported cost"},
        {"user=qzj\npassword-hash=" + value + std::string(200, 'A') + "\n", "too long"},
    };
    for (const auto& c : cases) {
        Write(c.content);
        const LoginSettings s = LoginSettings::Load();
        EXPECT_FALSE(s.Loaded()) << c.content;
        EXPECT_NE(s.Error().find(c.says), std::string::npos) << s.Error();
        // The message must name the file as well as the reason, so that whoever reads the error
        // box knows what to mend.
        EXPECT_NE(s.Error().find(File().string() + " is damaged"), std::string::npos) << s.Error();
        EXPECT_FALSE(s.UserNameMatches("qzj"));
        EXPECT_FALSE(s.PasswordMatches("vkw"));
        // With an error set, Accepts raises it instead of returning false, so ADD_FAILURE is
        // reached only if the call came back at all.
        try {
            s.Accepts("qzj", "vkw");
            ADD_FAILURE() << "damaged settings let the lesson's pair in";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, s.Error());
        }
        // A damaged file is not replaced by the lesson's pair; only an absent one leads to a first
        // start.
        EXPECT_EQ(Content(), c.content);
    }
}

// As ssh does with its keys: a file others may write, or a link in the file's place, is not read.
TEST_F(LoginSettingsTest, UntrustedFilesLetNobodyInAndAreLeftAsTheyAre)
{
    ASSERT_TRUE(LoginSettings::Load().Loaded()); // the lesson's pair, as a first start writes it
    // Kept so that every case starts from settings that would load, which leaves the file's owner,
    // mode or kind as the sole ground for refusal.
    const std::string good = Content();
    const fs::path elsewhere = root_ / "elsewhere.conf";
    std::ofstream(elsewhere) << "secret-of-another-file=1\n";
    // make spoils a good File() in one way and runs inside the loop, after the file has been
    // restored. In the last row, chown's -1 leaves the group as it is, and a failed ASSERT_EQ
    // there leaves only the lambda, not the test.
    const struct {
        const char* what;
        std::function<void()> make;
        std::string says;
    } cases[] = {
        {"group-writable", [&] { fs::permissions(File(), fs::perms(0620)); }, "(mode 0620)"},
        {"world-writable", [&] { fs::permissions(File(), fs::perms(0666)); }, "(mode 0666)"},
        {"a link to another file",
         [&] {
             fs::remove(File());
             fs::create_symlink(elsewhere, File());
         },
         "is a symbolic link, which is not followed"},
        {"a link to good settings",
         [&] {
             std::ofstream(elsewhere) << good;
             fs::permissions(elsewhere, fs::perms(0600));
             fs::remove(File());
             fs::create_symlink(elsewhere, File());
         },
         "is a symbolic link"},
        {"a dangling link",
         [&] {
             fs::remove(File());
             fs::create_symlink(root_ / "nothing-here", File());
         },
         "is a symbolic link"},
        {"another user's file", [&] { ASSERT_EQ(chown(File().c_str(), 12345, -1), 0); },
         "belongs to user 12345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "another user's file" && geteuid() != 0)
            continue; // only root gives a file away
        // Removes a link itself and not its target. Otherwise Write() would go through the link of
        // the case before, and after the dangling one it would create "nothing-here".
        fs::remove(File());
        Write(good);
        // A new file's mode depends on the umask, which might allow group writing; 0600 makes the
        // case's own change the only difference.
        fs::permissions(File(), fs::perms(0600));
        c.make();
        // For the link cases this is the target's content, so the comparison at the end also shows
        // that the target was not written. For the dangling link both readings are empty.
        const std::string before = Content();
        const LoginSettings s = LoginSettings::Load();
        EXPECT_FALSE(s.Loaded());
        EXPECT_NE(s.Error().find(File().string() + " is refused: "), std::string::npos)
            << s.Error();
        EXPECT_NE(s.Error().find(c.says), std::string::npos) << s.Error();
        EXPECT_NE(s.Error().find("Nobody can log in until a teacher sets a new pair with "
                                 "\"login-demo-set-login NAME\"."),
                  std::string::npos)
            << s.Error();
        // The message for an unknown key quotes the key, so parsing the linked file would show
        // part of it to the learner. The refusal has to come before any of its content is used.
        EXPECT_EQ(s.Error().find("secret-of-another-file"), std::string::npos) << s.Error();
        EXPECT_FALSE(s.UserNameMatches("qzj"));
        EXPECT_FALSE(s.PasswordMatches("vkw"));
        EXPECT_EQ(Content(), before);
        // Opening a dangling link with permission to create would make its target.
        EXPECT_FALSE(fs::exists(root_ / "nothing-here"));
    }
}

// A classroom: the teacher's pair, kept by root, holds for every learner who has none of their
// own, and no learner's file is made meanwhile.
TEST_F(LoginSettingsTest, TheClassroomsPairHoldsForLearnersWithoutTheirOwn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the classroom's file belongs to root";
    // The list has one entry although XDG_CONFIG_DIRS names two folders: the relative one is left
    // out.
    EXPECT_EQ(SystemLoginSettingsPaths(), std::vector<fs::path>{ClassroomFile()});
    ASSERT_EQ(SaveLoginSettings(ClassroomFile(), "teacher", "chalk", true), std::nullopt);
    EXPECT_EQ(ModeOf(ClassroomFile()), 0644u);
    EXPECT_EQ(ModeOf(ClassroomFile().parent_path()), 0755u);

    LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    EXPECT_EQ(s.Source(), ClassroomFile());
    EXPECT_TRUE(s.Accepts("teacher", "chalk"));
    EXPECT_FALSE(s.Accepts("qzj", "vkw"));
    // The classroom's pair was found, so Load() did not go on to a first start.
    EXPECT_FALSE(fs::exists(File()));

    // A learner's own pair comes first.
    ASSERT_EQ(SaveLoginSettings(File(), "own", "pair"), std::nullopt);
    s = LoginSettings::Load();
    EXPECT_EQ(s.Source(), File());
    EXPECT_TRUE(s.Accepts("own", "pair"));
    EXPECT_FALSE(s.Accepts("teacher", "chalk"));
    fs::remove(File());

    // The classroom's file is trusted as the learner's is, and a refusal says how to mend it.
    fs::permissions(ClassroomFile(), fs::perms(0664));
    // With the learner's file gone, Load() reaches the classroom's file again. Its refusal ends
    // the search: there is no falling back to the lesson's pair, and no learner's file is made, as
    // the last check of this test shows.
    s = LoginSettings::Load();
    EXPECT_NE(s.Error().find(ClassroomFile().string() + " is refused: others may write it"),
              std::string::npos)
        << s.Error();
    EXPECT_NE(s.Error().find("\"sudo login-demo-set-login NAME --system\""), std::string::npos)
        << s.Error();
    EXPECT_FALSE(fs::exists(File()));
}

// Nothing can be made in /proc, not even by root: the lesson's pair then holds for the run.
TEST_F(LoginSettingsTest, WhereNoFileCanBeWrittenTheLessonPairHoldsInMemory)
{
    setenv("XDG_CONFIG_HOME", "/proc", 1);
    ::testing::internal::CaptureStderr();
    const LoginSettings s = LoginSettings::Load();
    const std::string note = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    // An empty source is how a pair held only in memory is told from one read from a file;
    // Loaded() is true for both.
    EXPECT_EQ(s.Source(), fs::path());
    EXPECT_TRUE(s.Accepts("qzj", "vkw"));
    EXPECT_FALSE(s.Accepts("qzj", "vkx"));
    EXPECT_NE(note.find("/proc/lesson-suite/login-demo.conf cannot be written"), std::string::npos)
        << note;
    EXPECT_NE(note.find("holds for this run only"), std::string::npos) << note;
    EXPECT_FALSE(fs::exists("/proc/lesson-suite"));
}

TEST_F(LoginSettingsTest, ATamperedHashRefusesTheLessonPassword)
{
    const std::string hash = GoodHashLine();
    std::string tampered = hash;
    // The tenth character from the end lies in the encoded hash, after the salt. The very last one
    // is avoided because it also carries unused bits, and changing those could make the text
    // malformed instead of merely wrong.
    char& c = tampered[tampered.size() - 10];
    // Picks a letter that differs from the present one and is still valid base64, so the line
    // parses but stands for another hash.
    c = c == 'A' ? 'B' : 'A';
    Write("user=qzj\n" + tampered + "\n");
    const LoginSettings s = LoginSettings::Load();
    // UserNameMatches is false while there is an error, so a match here proves that the file
    // loaded and that the password fails on its hash alone.
    EXPECT_TRUE(s.UserNameMatches("qzj"));
    EXPECT_FALSE(s.PasswordMatches("vkw"));
}

TEST_F(LoginSettingsTest, WhatIsNoReadableFileGetsAClearMessage)
{
    const auto refuses = [](const std::string& says) {
        const LoginSettings s = LoginSettings::Load();
        EXPECT_FALSE(s.Loaded());
        EXPECT_NE(s.Error().find(says), std::string::npos) << s.Error();
        EXPECT_FALSE(s.UserNameMatches("qzj"));
        EXPECT_FALSE(s.PasswordMatches("vkw"));
    };

    // Makes a folder at the settings file's own path, not just its parents.
    fs::create_directories(File());
    refuses(File().string() + " is not a regular file");
    fs::remove(File());

    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0); // must not wait for a writer
    refuses(File().string() + " is not a regular file");
    fs::remove(File());

    // With a plain file in place of the folder, the lookup fails with "Not a directory" and not
    // with "No such file". That must count as an error, not as an absent file that starts a first
    // run.
    fs::remove_all(root_ / "config");
    std::ofstream(root_ / "config") << "a file where the folder should be";
    refuses(": Not a directory. Nobody can log in.");

    if (geteuid() != 0) { // root reads whatever the mode says
        fs::remove(root_ / "config");
        Write("user=qzj\n");
        // The content lacks its hash line, so if the file were read after all, the message would
        // speak of damage and not of permission.
        fs::permissions(File(), fs::perms::none);
        refuses(" cannot be read: Permission denied. Nobody can log in.");
    }
}

TEST_F(LoginSettingsTest, TheFolderFollowsTheXdgRules)
{
    setenv("HOME", root_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(LoginSettingsPath(), root_ / ".config" / "lesson-suite" / "login-demo.conf");
    // A relative value counts as unset, so the path falls back to .config in the home folder, the
    // same as just above.
    setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(LoginSettingsPath(), root_ / ".config" / "lesson-suite" / "login-demo.conf");
}

struct Outcome {
    int code;
    std::string out, err;
};

// Runs the option with INPUT arriving on standard input through a pipe.
Outcome SetLogin(std::vector<std::string> args, const std::string& input)
{
    args.insert(args.begin(), "login-demo-set-login");
    // Holds pointers into the strings of args, so it is filled only after the insert, which may
    // move them. The null at the end follows the convention for main's argv and is not counted in
    // the argument count.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    // The whole input is written before anyone reads, so it has to fit in the pipe's buffer or
    // this would block. The longest one used here is 5001 bytes.
    EXPECT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // Once the write end is closed, the reader meets the end of the input after the last byte;
    // left open, input without a newline would keep it waiting.
    close(fds[1]);
    const int savedStdin = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = SetLoginMain(static_cast<int>(args.size()), argv.data());
    // Text still in stdio's buffer would miss the capture, which reads what has reached the
    // descriptor.
    fflush(stdout);
    Outcome r{code, ::testing::internal::GetCapturedStdout(),
              ::testing::internal::GetCapturedStderr()};

    // Puts the real standard input back for later tests. It also closes the pipe's last read end,
    // so whatever the tool left in the pipe is dropped.
    dup2(savedStdin, STDIN_FILENO);
    close(savedStdin);
    return r;
}

TEST_F(LoginSettingsTest, SetLoginReadsThePasswordFromAPipe)
{
    ASSERT_TRUE(LoginSettings::Load().Loaded());

    // The password ends at the first newline: "s3cret pass" is taken with its inner space, and
    // "next line" is ignored.
    Outcome r = SetLogin({"Teacher"}, "s3cret pass\nnext line\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"Teacher\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(File().string()), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("s3cret"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Content().find("s3cret"), std::string::npos);
    EXPECT_EQ(ModeOf(File()), 0600u);

    LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    EXPECT_TRUE(s.UserNameMatches("Teacher"));
    EXPECT_TRUE(s.PasswordMatches("s3cret pass"));
    EXPECT_FALSE(s.UserNameMatches("qzj"));
    EXPECT_FALSE(s.PasswordMatches("vkw"));

    // Arabic on the command line and in the password, a Windows line end, no line end at all.
    r = SetLogin({"علي"}, "كلمة\r\n");
    EXPECT_EQ(r.code, 0) << r.err;
    s = LoginSettings::Load();
    // The literals are UTF-8 while the settings compare Windows-1256 bytes, so the expected values
    // are converted first.
    EXPECT_TRUE(s.UserNameMatches(Cp1256FromUtf8("علي")));
    EXPECT_TRUE(s.PasswordMatches(Cp1256FromUtf8("كلمة")));
    EXPECT_EQ(SetLogin({"x"}, "last").code, 0);
    EXPECT_TRUE(LoginSettings::Load().PasswordMatches("last"));
    // Three changes have replaced the file, and none left a temporary one beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), {}), 1);
}

TEST_F(LoginSettingsTest, SetLoginRefusesBadInputAndChangesNothing)
{
    ASSERT_TRUE(LoginSettings::Load().Loaded());
    const std::string before = Content();
    // Each row has the arguments, the input and a piece of the error. The usage rows supply a good
    // password, so only the arguments can be at fault; the last rows pair a good password with a
    // bad name, and the 5000-byte password passes the limit of 4096.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string says;
    } cases[] = {
        {{}, "pw\n", "usage: login-demo-set-login NAME [--system]"},
        {{"a", "b"}, "pw\n", "usage:"},
        {{"a", "--system", "b"}, "pw\n", "usage:"},
        {{"--system"}, "pw\n", "usage:"},
        {{"--set-login", "a"}, "pw\n", "usage:"},
        {{"a"}, "", "no password on standard input"},
        {{"a"}, "\n", "The password is empty."},
        {{"a"}, "p\tw\n", "The password holds a control character"},
        {{"a"}, std::string(5000, 'p') + "\n", "longer than 4096 bytes"},
        {{"a"}, "пароль\n", "the password holds a character that Windows-1256"},
        {{"名"}, "pw\n", "the user name cannot be written in Windows-1256"},
        {{""}, "pw\n", "The user name is empty."},
        {{"a\tb"}, "pw\n", "The user name holds a control character"},
    };
    for (const auto& c : cases) {
        const Outcome r = SetLogin(c.args, c.input);
        EXPECT_EQ(r.code, 1) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The message says that a character does not fit but must not repeat the password.
        EXPECT_EQ(r.err.find("пароль"), std::string::npos) << r.err;
        EXPECT_EQ(Content(), before);
    }
    EXPECT_TRUE(LoginSettings::Load().PasswordMatches("vkw"));
}

// The tool answers --help and --version on standard output, as the programs do, and touches no
// file; its messages carry its own name.
TEST_F(LoginSettingsTest, SetLoginAnswersHelpAndVersionAndNamesItself)
{
    const Outcome help = SetLogin({"--help"}, "");
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: login-demo-set-login NAME [--system]\n")) << help.out;
    EXPECT_NE(help.out.find("man lesson-suite"), std::string::npos) << help.out;
    const Outcome version = SetLogin({"--version"}, "");
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.starts_with("login-demo-set-login (lesson suite) ")) << version.out;
    // No test step has called Load() yet, which would have made the learner's file itself. The
    // checks also come before the last call below, which does store a pair.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_FALSE(fs::exists(ClassroomFile()));
    EXPECT_TRUE(SetLogin({"a"}, "").err.starts_with("login-demo-set-login: ")) << "an error";
    EXPECT_TRUE(SetLogin({"a"}, "pw\n").out.starts_with("login-demo-set-login: ")) << "a change";
}

TEST_F(LoginSettingsTest, SetLoginRepairsADamagedFile)
{
    Write("user=qzj\npassword-hash=garbage\n");
    ASSERT_FALSE(LoginSettings::Load().Loaded());
    // Setting a pair does not need the old file to load, which makes the tool the way out of
    // damaged settings.
    ASSERT_EQ(SetLogin({"qzj"}, "new\n").code, 0);
    EXPECT_TRUE(LoginSettings::Load().PasswordMatches("new"));
}

TEST_F(LoginSettingsTest, WithoutANameTheToolWritesNothing)
{
    EXPECT_EQ(SetLogin({}, "pw\n").code, 1);
    // An unknown option is not taken for a user name, even though it is the only argument.
    EXPECT_EQ(SetLogin({"--other"}, "pw\n").code, 1);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_FALSE(fs::exists(ClassroomFile()));
}

// The classroom's pair is set by root, for every learner without one; the learner's file stays.
TEST_F(LoginSettingsTest, SetLoginWithSystemWritesTheClassroomsFile)
{
    const Outcome r = SetLogin({"Teacher", "--system"}, "chalk\n");
    // Without root only the refusal can be tested: exit code 1, a message naming the classroom's
    // file, and no file made.
    if (geteuid() != 0) {
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("only root may write " + ClassroomFile().string()), std::string::npos)
            << r.err;
        EXPECT_FALSE(fs::exists(ClassroomFile()));
        return;
    }
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(ClassroomFile().string()), std::string::npos) << r.out;
    EXPECT_EQ(ModeOf(ClassroomFile()), 0644u);
    // Checked before Load() below, so it speaks for the tool alone: --system writes the
    // classroom's file and no learner's file.
    EXPECT_FALSE(fs::exists(File()));
    const LoginSettings s = LoginSettings::Load();
    EXPECT_EQ(s.Source(), ClassroomFile());
    EXPECT_TRUE(s.Accepts("Teacher", "chalk"));
}

} // namespace
