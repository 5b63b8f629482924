// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// login-demo's accepted pair: read from the trusted settings file, checked, written anew.

#include "shell/login/settings.h"

#include "runtime/convert.h"
#include "runtime/cp1256.h"
#include "runtime/errors.h"

#include <sodium.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lesson's own pair, written on first start (held in memory where nothing can be written).
// This is the one place the clear password of the lesson appears; only its salted hash ever
// reaches a file.
constexpr std::string_view kLessonUserName = "qzj";
constexpr std::string_view kLessonPassword = "vkw";

// Argon2id at libsodium's interactive cost: about 0.1 s per check on the course machines.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
// A hash that would cost more than twice that to check is refused, so that an edited file
// cannot make the log-in window hang or eat the machine's memory.
constexpr unsigned long long kMaxCostKiB = 2 * kOpsLimit * (kMemLimit / 1024);

constexpr std::size_t kMaxFileSize = 64 * 1024;
constexpr std::string_view kUserKey = "user";
constexpr std::string_view kHashKey = "password-hash";
constexpr std::string_view kHashPrefix = crypto_pwhash_argon2id_STRPREFIX;

// Texts for the window: a path or a system message in UTF-8, with a "?" for each character
// Windows-1256 lacks.
Text WindowText(std::string_view utf8)
{
    Text out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto step = cp1256_detail::DecodeUtf8(utf8, i);
        const int b = step.size == 0 ? -1 : UnicodeToCp1256(step.code);
        out += b < 0 ? '?' : static_cast<char>(b);
        i += step.size == 0 ? 1 : step.size;
    }
    return out;
}

Text FileText(const std::filesystem::path& file)
{
    return WindowText(file.string());
}

// A settings file being read: the learner's own, or the classroom's.
struct SettingsFile {
    const std::filesystem::path& file;
    bool system;
};

Text NewPairHint(const SettingsFile& from)
{
    return from.system ? "\"sudo login-demo-set-login NAME --system\""
                       : "\"login-demo-set-login NAME\"";
}

Text Damaged(const SettingsFile& from, std::size_t line, const std::string& what)
{
    const std::string where = line == 0 ? "" : "line " + std::to_string(line) + ": ";
    return "The log-in settings file " + FileText(from.file) + " is damaged (" + WindowText(where) +
           WindowText(what) + "). Nobody can log in until a teacher sets a new pair with " +
           NewPairHint(from) + ".";
}

Text Refused(const SettingsFile& from, const std::string& why)
{
    return "The log-in settings file " + FileText(from.file) + " is refused: " + WindowText(why) +
           ". Nobody can log in until a teacher sets a new pair with " + NewPairHint(from) + ".";
}

Text Unreadable(const SettingsFile& from, int err)
{
    return "The log-in settings file " + FileText(from.file) +
           " cannot be read: " + WindowText(std::strerror(err)) + ". Nobody can log in.";
}

bool IsPlain(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string Escape(const Text& name)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsPlain(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Undoes Escape; any printable ASCII other than "%" and space may also stand for itself, as a
// hand-edited file would have it.
std::optional<Text> Unescape(std::string_view value)
{
    Text out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c == '%') {
            if (i + 2 >= value.size())
                return std::nullopt;
            const int hi = HexDigit(value[i + 1]);
            const int lo = HexDigit(value[i + 2]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (c > 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// The cost fields of "$argon2id$v=19$m=M,t=T,p=P$...", or false when they are not there.
bool ReadCost(std::string_view hash, unsigned long long& m, unsigned long long& t,
              unsigned long long& p)
{
    const std::string_view head = "$argon2id$v=19$m=";
    if (!hash.starts_with(head))
        return false;
    const char* at = hash.data() + head.size();
    const char* end = hash.data() + hash.size();
    for (auto [field, value] : {std::pair{"", &m}, std::pair{",t=", &t}, std::pair{",p=", &p}}) {
        const std::string_view sep = field;
        if (std::string_view(at, end - at).substr(0, sep.size()) != sep)
            return false;
        at += sep.size();
        const auto r = std::from_chars(at, end, *value);
        if (r.ec != std::errc() || r.ptr == at)
            return false;
        at = r.ptr;
    }
    return at < end && *at == '$';
}

// Why HASH is no usable password hash, or nullopt when it is one.
std::optional<std::string> HashProblem(const std::string& hash)
{
    if (!hash.starts_with(kHashPrefix))
        return "the password hash is not an Argon2id hash";
    if (hash.size() >= crypto_pwhash_STRBYTES)
        return "the password hash is too long";
    unsigned long long m = 0, t = 0, p = 0;
    if (!ReadCost(hash, m, t, p))
        return "the password hash is malformed";
    if (p != 1 || t == 0 || m == 0 || m > kMaxCostKiB || t > kMaxCostKiB / m)
        return "the password hash asks for an unsupported cost";
    char str[crypto_pwhash_STRBYTES] = {};
    hash.copy(str, hash.size());
    if (crypto_pwhash_str_needs_rehash(str, kOpsLimit, kMemLimit) < 0)
        return "the password hash is malformed";
    return std::nullopt;
}

struct Parsed {
    std::optional<Text> user;
    std::optional<std::string> hash;
};

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Reads the lines of the file; returns the error message, empty when all is well.
Text Parse(const SettingsFile& file, std::string_view content, Parsed& out)
{
    std::size_t lineNo = 0;
    while (!content.empty()) {
        ++lineNo;
        const std::size_t nl = content.find('\n');
        const std::string_view line = Trim(content.substr(0, nl));
        content.remove_prefix(nl == std::string_view::npos ? content.size() : nl + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return Damaged(file, lineNo, "a line without \"=\"");
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(line.substr(eq + 1));
        if (key == kUserKey) {
            if (out.user)
                return Damaged(file, lineNo, "a second \"user\"");
            out.user = Unescape(value);
            if (!out.user)
                return Damaged(file, lineNo,
                               "the user name holds a bad %XX escape or a byte "
                               "that must be written as %XX");
            if (out.user->empty())
                return Damaged(file, lineNo, "the user name is empty");
        } else if (key == kHashKey) {
            if (out.hash)
                return Damaged(file, lineNo, "a second \"password-hash\"");
            out.hash = std::string(value);
            if (const auto problem = HashProblem(*out.hash))
                return Damaged(file, lineNo, *problem);
        } else {
            return Damaged(file, lineNo, "an unknown key \"" + std::string(key) + "\"");
        }
    }
    if (!out.user)
        return Damaged(file, 0, "no \"user\" line");
    if (!out.hash)
        return Damaged(file, 0, "no \"password-hash\" line");
    return {};
}

// Why a file that FROM's owner is to keep may not be trusted, or nullopt when it may.
std::optional<std::string> Untrusted(const SettingsFile& from, const struct stat& st)
{
    const uid_t owner = from.system ? 0 : ::geteuid();
    if (st.st_uid != owner)
        return "it belongs to user " + std::to_string(st.st_uid) + ", not to " +
               (from.system ? std::string("root") : "the user " + std::to_string(owner));
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return std::string("others may write it (mode ") + mode + ")";
    }
    return std::nullopt;
}

// The whole content of the file; ERR is set (and nothing returned) when it cannot be read,
// ENOENT when there is none.
std::optional<std::string> ReadSmallFile(const SettingsFile& from, int& err, Text& message)
{
    // O_NONBLOCK: a FIFO in the file's place must not hold the program at start. O_NOFOLLOW: a
    // link in its place could show another file's first line in the error box.
    const int fd = ::open(from.file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        err = errno;
        message = err == ELOOP ? Refused(from, "it is a symbolic link, which is not followed")
                               : Unreadable(from, err);
        return std::nullopt;
    }
    struct stat st {};
    std::string content;
    if (::fstat(fd, &st) != 0) {
        err = errno;
        message = Unreadable(from, err);
    } else if (!S_ISREG(st.st_mode)) {
        err = EINVAL;
        message = "The log-in settings file " + FileText(from.file) +
                  " is not a regular file. Nobody can log in.";
    } else if (const auto why = Untrusted(from, st)) {
        err = EPERM;
        message = Refused(from, *why);
    } else if (st.st_size > static_cast<off_t>(kMaxFileSize)) {
        err = EFBIG;
        message = Damaged(from, 0, "the file is far too large");
    } else {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                err = errno;
                message = Unreadable(from, err);
                break;
            }
            if (n == 0)
                break;
            content.append(buf, static_cast<std::size_t>(n));
            if (content.size() > kMaxFileSize) {
                err = EFBIG;
                message = Damaged(from, 0, "the file is far too large");
                break;
            }
        }
    }
    ::close(fd);
    if (!message.empty())
        return std::nullopt;
    return content;
}

bool MakeFolder(const std::filesystem::path& dir, mode_t mode, int& err)
{
    if (dir.empty() || dir == dir.root_path())
        return true;
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        err = ENOTDIR;
        return false;
    }
    if (!MakeFolder(dir.parent_path(), mode, err))
        return false;
    if (::mkdir(dir.c_str(), mode) != 0 && errno != EEXIST) {
        err = errno;
        return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes CONTENT to FILE whole or not at all. With REPLACE false an existing FILE is kept (a
// first start never overwrites a pair that was set meanwhile); EEXIST then says so.
bool WriteAtomically(const std::filesystem::path& file, const std::string& content, bool replace,
                     bool system, int& err)
{
    const std::filesystem::path dir = file.parent_path();
    if (!MakeFolder(dir, system ? 0755 : 0700, err))
        return false;
    std::string tmp = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    bool ok = ::fchmod(fd, system ? 0644 : 0600) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    if (!ok)
        err = errno;
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok) {
        ok = replace ? ::rename(tmp.c_str(), file.c_str()) == 0
                     : ::link(tmp.c_str(), file.c_str()) == 0;
        if (!ok)
            err = errno;
    }
    if (!ok || !replace)
        ::unlink(tmp.c_str());
    if (ok) {
        const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return ok;
}

std::optional<Text> HashPassword(const Text& password, std::string& hash)
{
    if (sodium_init() < 0)
        return Text("The password hashing library could not be started.");
    char str[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str_alg(str, password.data(), password.size(), kOpsLimit, kMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return Text("There is not enough memory to hash the password.");
    hash = str;
    return std::nullopt;
}

std::string FileContent(const Text& name, const std::string& hash)
{
    return "# login-demo: the accepted user name and the salted hash of the accepted password.\n"
           "# user: Windows-1256 bytes; letters, digits and \"-._~\" as they are, any other byte "
           "as %XX.\n"
           "# password-hash: Argon2id (libsodium crypto_pwhash_str); the password itself is not "
           "kept.\n"
           "# A teacher sets another pair with: login-demo-set-login NAME (add --system, as root,\n"
           "# for the pair of every learner who has none); the password is read from standard "
           "input.\n" +
           std::string(kUserKey) + "=" + Escape(name) + "\n" + std::string(kHashKey) + "=" + hash +
           "\n";
}

std::optional<Text> WriteSettings(const std::filesystem::path& file, const Text& name,
                                  const Text& password, bool replace, bool system, int& err)
{
    std::string hash;
    if (auto problem = HashPassword(password, hash))
        return problem;
    if (!WriteAtomically(file, FileContent(name, hash), replace, system, err)) {
        if (!replace && err == EEXIST)
            return Text(); // someone else's file stands there now: not a failure
        return "The log-in settings file " + FileText(file) +
               " cannot be written: " + WindowText(std::strerror(err)) + ".";
    }
    return std::nullopt;
}

// Why WHAT could never be typed into the log-in window's boxes, or nullopt.
std::optional<Text> Untypeable(const Text& text, const std::string& what)
{
    if (text.empty())
        return Text("The " + what + " is empty.");
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127)
            return Text("The " + what + " holds a control character, which cannot be typed.");
    return std::nullopt;
}

} // namespace

std::filesystem::path LoginSettingsPath()
{
    std::filesystem::path base;
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        if (!home || home[0] != '/')
            return {};
        base = std::filesystem::path(home) / ".config";
    }
    return base / "lesson-suite" / "login-demo.conf";
}

std::vector<std::filesystem::path> SystemLoginSettingsPaths()
{
    std::vector<std::filesystem::path> out;
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string_view list = dirs && dirs[0] ? dirs : "/etc/xdg";
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view dir = list.substr(0, colon);
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
        // Relative entries are to be ignored, as for XDG_CONFIG_HOME.
        if (!dir.empty() && dir.front() == '/')
            out.push_back(std::filesystem::path(dir) / "lesson-suite" / "login-demo.conf");
    }
    if (out.empty())
        out.push_back("/etc/xdg/lesson-suite/login-demo.conf");
    return out;
}

LoginSettings LoginSettings::Load()
{
    const std::filesystem::path file = LoginSettingsPath();
    if (!file.empty())
        if (auto own = Read(file, false))
            return *own;
    for (const std::filesystem::path& classroom : SystemLoginSettingsPaths())
        if (auto shared = Read(classroom, true))
            return *shared;
    if (file.empty())
        return LessonPairInMemory("The log-in settings have no place: neither XDG_CONFIG_HOME "
                                  "nor a home folder is known.");
    return FirstStart(file);
}

LoginSettings LoginSettings::LoadFrom(const std::filesystem::path& file)
{
    if (auto own = Read(file, false))
        return *own;
    return FirstStart(file);
}

// Nullopt when there is no such file; otherwise the pair it holds, or why nobody can log in.
std::optional<LoginSettings> LoginSettings::Read(const std::filesystem::path& file, bool system)
{
    LoginSettings s;
    if (sodium_init() < 0) {
        s.error_ = "The password hashing library could not be started. Nobody can log in.";
        return s;
    }
    const SettingsFile from{file, system};
    int err = 0;
    const std::optional<std::string> content = ReadSmallFile(from, err, s.error_);
    if (!content && err == ENOENT)
        return std::nullopt;
    if (!content)
        return s;
    Parsed parsed;
    s.error_ = Parse(from, *content, parsed);
    if (s.Loaded()) {
        s.Accept(*parsed.user, std::move(*parsed.hash));
        s.source_ = file;
    }
    return s;
}

// No file at all: the learner's file gets the lesson's pair. A file that another start wrote
// meanwhile is kept.
LoginSettings LoginSettings::FirstStart(const std::filesystem::path& file)
{
    int err = 0;
    const auto problem =
        WriteSettings(file, Text(kLessonUserName), Text(kLessonPassword), false, false, err);
    if (problem && !problem->empty())
        return LessonPairInMemory(*problem);
    if (auto written = Read(file, false))
        return *written;
    return LessonPairInMemory("The log-in settings file " + FileText(file) + " vanished.");
}

// Where no file can be written (a read-only home, no home at all), the lesson still works.
LoginSettings LoginSettings::LessonPairInMemory(const Text& why)
{
    std::fprintf(stderr, "login-demo: %s The lesson's own pair holds for this run only.\n",
                 Utf8FromCp1256(why).c_str());
    LoginSettings s;
    std::string hash;
    if (const auto problem = HashPassword(Text(kLessonPassword), hash)) {
        s.error_ = *problem + " Nobody can log in.";
        return s;
    }
    s.Accept(Text(kLessonUserName), std::move(hash));
    return s;
}

void LoginSettings::Accept(const Text& userName, std::string passwordHash)
{
    crypto_generichash(userDigest_.data(), userDigest_.size(),
                       reinterpret_cast<const unsigned char*>(userName.data()), userName.size(),
                       nullptr, 0);
    passwordHash_ = std::move(passwordHash);
}

bool LoginSettings::Accepts(const Text& userName, Text password) const
{
    if (!Loaded()) {
        sodium_memzero(password.data(), password.size());
        throw Exception(error_);
    }
    const bool nameOk = UserNameMatches(userName);
    const bool passwordOk = PasswordMatches(password);
    sodium_memzero(password.data(), password.size());
    return nameOk && passwordOk;
}

bool LoginSettings::UserNameMatches(const Text& typed) const
{
    if (!Loaded())
        return false;
    // Comparing digests takes the same time whatever the two names are and however long.
    std::array<unsigned char, 32> digest{};
    crypto_generichash(digest.data(), digest.size(),
                       reinterpret_cast<const unsigned char*>(typed.data()), typed.size(), nullptr,
                       0);
    return sodium_memcmp(digest.data(), userDigest_.data(), digest.size()) == 0;
}

bool LoginSettings::PasswordMatches(const Text& typed) const
{
    if (!Loaded())
        return false;
    char str[crypto_pwhash_STRBYTES] = {};
    passwordHash_.copy(str, sizeof str - 1);
    return crypto_pwhash_str_verify(str, typed.data(), typed.size()) == 0;
}

std::optional<Text> SaveLoginSettings(const std::filesystem::path& file, const Text& name,
                                      const Text& password, bool system)
{
    if (file.empty())
        return Text("The log-in settings have no place: neither XDG_CONFIG_HOME nor a home "
                    "folder is known.");
    if (const auto problem = Untypeable(name, "user name"))
        return problem;
    if (const auto problem = Untypeable(password, "password"))
        return problem;
    int err = 0;
    return WriteSettings(file, name, password, true, system, err);
}
