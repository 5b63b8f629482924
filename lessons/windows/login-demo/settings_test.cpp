/*
 * Checks the log-in settings against real files: what a first start writes, which names and
 * passwords match, which files lock everybody out and how --set-login changes the stored pair. The
 * fixture points XDG_CONFIG_HOME into a temporary folder, so loading, saving and the helpers all
 * reach the same file through LoginSettingsPath. Tests typically put content there, load it and
 * compare both the answers and the bytes left on disk. SetLogin runs the command-line option with
 * a pipe as standard input and captures its output. Environment and standard streams belong to the
 * whole process, so these tests cannot share it with others running at the same time.
 */
#include "set_login.h"
#include "settings.h"

#include "runtime/cp1256.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so this must be a writable array, and it holds
        // the real folder name afterwards.
        char tmpl[] = "/tmp/login-settings-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        // The config folder is only named here, not created, so a first start has to make it.
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_CONFIG_HOME");
        // Owner rights are added back first, since remove_all cannot empty a folder it may not
        // write to or search.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }

    static fs::path File() { return LoginSettingsPath(); }

    // Returns the file's exact bytes; a file that does not exist reads as empty text.
    static std::string Content()
    {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // Replaces the whole file. The stream is a temporary, so it is closed at the end of its
    // statement and the content can be loaded at once.
    static void Write(const std::string& content)
    {
        fs::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << content;
    }

    // The password-hash line of a freshly written lesson pair.
    static std::string GoodHashLine()
    {
        // Load creates the lesson pair only where no file exists, so this helper must run before a
        // test writes a file of its own. The returned line has no line end; callers add the one
        // they need.
        EXPECT_TRUE(LoginSettings::Load().Loaded());
        const std::string c = Content();
        const auto at = c.find("password-hash=");
        return c.substr(at, c.find('\n', at) - at);
    }

    fs::path root_;
};

// The mask removes the file type bits and keeps the permission bits, so the result compares
// directly with values such as 0600.
unsigned ModeOf(const fs::path& p)
{
    struct stat st {};
    EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST_F(LoginSettingsTest, FirstStartWritesTheLessonPairWithOnlyAHashOfThePassword)
{
    EXPECT_EQ(File(), root_ / "config" / "lesson-suite" / "login-demo.conf");
    ASSERT_FALSE(fs::exists(File()));

    const LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    EXPECT_TRUE(s.UserNameMatches("qzj"));
    EXPECT_TRUE(s.PasswordMatches("vkw"));

    const std::string content = Content();
    // The newline in front ties the key to the start of a line, so "user=" inside a comment would
    // not count.
    EXPECT_NE(content.find("\nuser=qzj\n"), std::string::npos) << content;
    EXPECT_NE(content.find("\npassword-hash=$argon2id$v=19$"), std::string::npos) << content;
    EXPECT_EQ(content.find("vkw"), std::string::npos) << content;
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_EQ(ModeOf(File().parent_path()), 0700u);

    // A later start reads the file as it is: same salt, nothing rewritten, no stray files.
    EXPECT_TRUE(LoginSettings::Load().PasswordMatches("vkw"));
    // A new hash would get a new random salt, so equal content shows that the second load did not
    // write the pair again.
    EXPECT_EQ(Content(), content);
    // The empty braces are the end iterator. A count of 1 means that no temporary file was left
    // beside the settings.
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), {}), 1);
}

TEST_F(LoginSettingsTest, ComparisonsAreExactByteForByte)
{
    const LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    // The variants differ by case, an added space or one character more or less, so trimming, case
    // folding or a prefix comparison would be caught.
    for (const Text name : {"Qzj", "QZJ", " qzj", "qzj ", "qz", "qzjq", "", "q zj"})
        EXPECT_FALSE(s.UserNameMatches(name)) << '"' << name << '"';
    for (const Text password : {"Vkw", "VKW", " vkw", "vkw ", "vk", "vkww", ""})
        EXPECT_FALSE(s.PasswordMatches(password)) << '"' << password << '"';
    EXPECT_FALSE(s.UserNameMatches("vkw"));
    EXPECT_FALSE(s.PasswordMatches("qzj"));
}

TEST_F(LoginSettingsTest, AnyWindows1256NameAndPasswordSurviveTheFile)
{
    // The password holds characters with a meaning in the file format: "%", "=" and "#". The name
    // collects the bytes 32 to 255 without 127, 223 in all, so each byte that needs an escape is
    // covered.
    Text name, password = "\xE3\xD1\xCD\xC8\xC7 %=#"; // "مرحبا %=#"
    for (int b = 32; b < 256; ++b)
        if (b != 127)
            name += static_cast<char>(b);
    ASSERT_EQ(SaveLoginSettings(File(), name, password), std::nullopt);

    const LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    EXPECT_TRUE(s.UserNameMatches(name));
    EXPECT_FALSE(s.UserNameMatches(name.substr(0, name.size() - 1)));
    EXPECT_FALSE(s.UserNameMatches("qzj"));
    EXPECT_TRUE(s.PasswordMatches(password));
    EXPECT_FALSE(s.PasswordMatches("vkw"));
    // Where char is signed, bytes from 128 up are negative and fail the first comparison; where it
    // is unsigned, they fail the second.
    for (const char c : Content())
        EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << static_cast<int>(c);
    EXPECT_EQ(ModeOf(File()), 0600u);
}

TEST_F(LoginSettingsTest, HandWrittenNamesMayLeaveSafeCharactersUnescaped)
{
    // Covers what an editor may leave behind: Windows line ends, a blank line, a comment and
    // spaces around key and value. "%20" is decoded, while the "!" is accepted although a saved
    // name would have it escaped.
    Write("# a comment\r\n\r\n  user = Ali%20Hasan!  \r\n" + GoodHashLine() + "\r\n");
    const LoginSettings s = LoginSettings::Load();
    ASSERT_TRUE(s.Loaded()) << s.Error();
    EXPECT_TRUE(s.UserNameMatches("Ali Hasan!"));
    EXPECT_TRUE(s.PasswordMatches("vkw"));
}

TEST_F(LoginSettingsTest, DamagedFilesLetNobodyInAndAreLeftAsTheyAre)
{
    const std::string hash = GoodHashLine();
    // The cut is at the first "=", so those inside the hash's cost settings stay in the value.
    const std::string value = hash.substr(hash.find('=') + 1);
    // value.substr(cost.size() - 1) begins at the "$" that ends the cost part, which lets a case
    // change the cost and keep the real salt and hash. That holds only while this text is as long
    // as the start of a freshly written hash.
    const std::string cost = "$argon2id$v=19$m=65536,t=2,p=1$";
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
        EXPECT_NE(s.Error().find(File().string() + " is damaged"), std::string::npos) << s.Error();
        EXPECT_FALSE(s.UserNameMatches("qzj"));
        EXPECT_FALSE(s.PasswordMatches("vkw"));
        // The file must not be replaced by the lesson's pair, or damaging it would be enough to
        // let that pair in.
        EXPECT_EQ(Content(), c.content);
    }
}

TEST_F(LoginSettingsTest, ATamperedHashRefusesTheLessonPassword)
{
    const std::string hash = GoodHashLine();
    std::string tampered = hash;
    // Changes one character near the end, inside the hash, to another base64 letter. The line
    // stays well formed, so the file still loads and the password fails by comparison, not as a
    // damaged file.
    char& c = tampered[tampered.size() - 10];
    c = c == 'A' ? 'B' : 'A';
    Write("user=qzj\n" + tampered + "\n");
    const LoginSettings s = LoginSettings::Load();
    EXPECT_TRUE(s.UserNameMatches("qzj"));
    EXPECT_FALSE(s.PasswordMatches("vkw"));
}

TEST_F(LoginSettingsTest, WhatIsNoReadableFileGetsAClearMessage)
{
    // Each call loads again, so it judges whatever stands at the settings path at that moment.
    const auto refuses = [](const std::string& says) {
        const LoginSettings s = LoginSettings::Load();
        EXPECT_FALSE(s.Loaded());
        EXPECT_NE(s.Error().find(says), std::string::npos) << s.Error();
        EXPECT_FALSE(s.UserNameMatches("qzj"));
        EXPECT_FALSE(s.PasswordMatches("vkw"));
    };

    // Makes a folder at the path of the file itself.
    fs::create_directories(File());
    refuses(File().string() + " is not a regular file");
    fs::remove(File());

    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0); // must not wait for a writer
    refuses(File().string() + " is not a regular file");
    fs::remove(File());

    fs::remove_all(root_ / "config");
    std::ofstream(root_ / "config") << "a file where the folder should be";
    refuses(": Not a directory. Nobody can log in.");

    if (geteuid() != 0) { // root reads whatever the mode says
        // The plain file has to go first, because Write creates a folder of the same name.
        fs::remove(root_ / "config");
        Write("user=qzj\n");
        fs::permissions(File(), fs::perms::none);
        refuses(" cannot be read: Permission denied. Nobody can log in.");
    }
}

TEST_F(LoginSettingsTest, TheFolderFollowsTheXdgRules)
{
    setenv("HOME", root_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(LoginSettingsPath(), root_ / ".config" / "lesson-suite" / "login-demo.conf");
    // A relative path gives the same fallback under HOME as an unset variable.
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
    args.insert(args.begin(), "login-demo");
    // These pointers lead into the strings of args, which must not change from here on.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    // main's argv ends with a null pointer that argc does not count, hence args.size() below.
    argv.push_back(nullptr);

    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    // All input is written before anything reads it, so it must fit into the pipe's buffer or this
    // call would block.
    EXPECT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // With the writing end closed, the reader meets the end of input instead of waiting for more.
    close(fds[1]);
    const int savedStdin = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = SetLoginFromCommandLine(static_cast<int>(args.size()), argv.data());
    fflush(stdout);
    Outcome r{code, ::testing::internal::GetCapturedStdout(),
              ::testing::internal::GetCapturedStderr()};

    // Standard input is put back so that the next call and later tests do not read from the used
    // pipe.
    dup2(savedStdin, STDIN_FILENO);
    close(savedStdin);
    return r;
}

TEST_F(LoginSettingsTest, SetLoginReadsThePasswordFromAPipe)
{
    ASSERT_TRUE(LoginSettings::Load().Loaded());

    // Only the first line is the password: its inner space is kept and "next line" is ignored.
    Outcome r = SetLogin({"--set-login", "Teacher"}, "s3cret pass\nnext line\n");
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
    r = SetLogin({"--set-login", "علي"}, "كلمة\r\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // Name and password arrive as UTF-8 but are stored from their Windows-1256 bytes, so the
    // expected texts are converted before comparing.
    s = LoginSettings::Load();
    EXPECT_TRUE(s.UserNameMatches(Cp1256FromUtf8("علي")));
    EXPECT_TRUE(s.PasswordMatches(Cp1256FromUtf8("كلمة")));
    EXPECT_EQ(SetLogin({"--set-login", "x"}, "last").code, 0);
    EXPECT_TRUE(LoginSettings::Load().PasswordMatches("last"));
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), {}), 1);
}

TEST_F(LoginSettingsTest, SetLoginRefusesBadInputAndChangesNothing)
{
    ASSERT_TRUE(LoginSettings::Load().Loaded());
    const std::string before = Content();
    // The first three rows get the usage text, for an absent name, an extra argument and the form
    // with "="; the others have the right shape but an unusable name or password.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string says;
    } cases[] = {
        {{"--set-login"}, "pw\n", "usage: login-demo --set-login NAME"},
        {{"--set-login", "a", "b"}, "pw\n", "usage:"},
        {{"--set-login=a"}, "pw\n", "usage:"},
        {{"--set-login", "a"}, "", "no password on standard input"},
        {{"--set-login", "a"}, "\n", "The password is empty."},
        {{"--set-login", "a"}, "p\tw\n", "The password holds a control character"},
        {{"--set-login", "a"}, std::string(5000, 'p') + "\n", "longer than 4096 bytes"},
        {{"--set-login", "a"}, "пароль\n", "the password holds a character that Windows-1256"},
        {{"--set-login", "名"}, "pw\n", "the user name cannot be written in Windows-1256"},
        {{"--set-login", ""}, "pw\n", "The user name is empty."},
        {{"--set-login", "a\tb"}, "pw\n", "The user name holds a control character"},
    };
    for (const auto& c : cases) {
        const Outcome r = SetLogin(c.args, c.input);
        EXPECT_EQ(r.code, 1) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // An error message must not repeat the password that was typed.
        EXPECT_EQ(r.err.find("пароль"), std::string::npos) << r.err;
        EXPECT_EQ(Content(), before);
    }
    EXPECT_TRUE(LoginSettings::Load().PasswordMatches("vkw"));
}

TEST_F(LoginSettingsTest, SetLoginRepairsADamagedFile)
{
    // Loading leaves a damaged file alone, so setting a new pair is what replaces it.
    Write("user=qzj\npassword-hash=garbage\n");
    ASSERT_FALSE(LoginSettings::Load().Loaded());
    ASSERT_EQ(SetLogin({"--set-login", "qzj"}, "new\n").code, 0);
    EXPECT_TRUE(LoginSettings::Load().PasswordMatches("new"));
}

TEST_F(LoginSettingsTest, WithoutTheOptionTheWindowsStart)
{
    // -1 tells main to go on to the windows. An unknown option gets the same answer, and neither
    // call may create the settings file.
    EXPECT_EQ(SetLogin({}, "").code, -1);
    EXPECT_EQ(SetLogin({"--other"}, "").code, -1);
    EXPECT_FALSE(fs::exists(File()));
}

} // namespace
