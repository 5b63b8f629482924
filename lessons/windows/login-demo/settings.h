#pragma once

#include "runtime/types.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

// The accepted user name and password of login-demo, kept in the user's configuration folder:
//   $XDG_CONFIG_HOME/lesson-suite/login-demo.conf (or ~/.config/lesson-suite/login-demo.conf)
//
// The file is plain ASCII text, one `key=value` per line; blank lines and lines starting with
// "#" are comments. Spaces and tabs around a key or a value are ignored.
//   user=NAME               the user name as Windows-1256 bytes: letters, digits and "-._~"
//                           stand for themselves, every other byte is written %XX (two hex
//                           digits), so any Windows-1256 text survives, spaces included
//   password-hash=$argon2id$v=19$m=...,t=...,p=1$SALT$HASH
//                           libsodium's crypto_pwhash_str of the password's Windows-1256 bytes
// Both keys must be present, once each. The password itself is never written anywhere.
//
// A missing file is created with the lesson's pair on first start. A file that cannot be read
// or is damaged leaves the settings with an error message, and then nobody is let in.
class LoginSettings {
  public:
    // The settings of the user's configuration folder, created on first start.
    static LoginSettings Load();
    // The settings of FILE, created with the lesson's pair when it does not exist.
    static LoginSettings LoadFrom(const std::filesystem::path& file);

    // Empty when the settings were read; otherwise why nobody can log in (Windows-1256).
    const Text& Error() const { return error_; }
    bool Loaded() const { return error_.empty(); }

    // Exact, byte-for-byte comparisons; both are false while the settings have an error. The
    // user name is compared in constant time, the password against its salted hash.
    bool UserNameMatches(const Text& typed) const;
    bool PasswordMatches(const Text& typed) const;

  private:
    Text error_;
    std::array<unsigned char, 32> userDigest_{};
    std::string passwordHash_;
};

// $XDG_CONFIG_HOME/lesson-suite/login-demo.conf, or ~/.config/...; empty when the user has no
// home folder to be found.
std::filesystem::path LoginSettingsPath();

// Writes NAME and the salted hash of PASSWORD (both Windows-1256) to FILE through a temporary
// file and a rename, creating the folders it needs (mode 0700; the file gets 0600). Returns
// the reason when it fails; FILE is then left as it was.
std::optional<Text> SaveLoginSettings(const std::filesystem::path& file, const Text& name,
                                      const Text& password);
