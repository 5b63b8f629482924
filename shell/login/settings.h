// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/types.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The accepted user name and password of login-demo. A learner's own pair comes first:
//   $XDG_CONFIG_HOME/lesson-suite/login-demo.conf (or ~/.config/lesson-suite/login-demo.conf)
// and where the learner has none, the classroom's pair that a teacher set for every account:
//   DIR/lesson-suite/login-demo.conf for the first DIR of $XDG_CONFIG_DIRS (/etc/xdg) that has it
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
// A file is read only when it can be trusted, as ssh trusts its keys: it is no symbolic link
// (none is followed), it belongs to its user (the classroom's to root), and nobody else may
// write it. When there is no file at all, the learner's file is made with the lesson's pair on
// first start; where it cannot be made, the lesson's pair holds for that run, in memory only. A
// file that cannot be read, cannot be trusted or is damaged leaves the settings with an error
// message, and then nobody is let in.
class LoginSettings {
  public:
    // The learner's settings, else the classroom's, else the lesson's pair (see above).
    static LoginSettings Load();
    // The settings of the learner's FILE, created with the lesson's pair when it does not exist.
    static LoginSettings LoadFrom(const std::filesystem::path& file);

    // Empty when the settings were read; otherwise why nobody can log in (Windows-1256).
    const Text& Error() const { return error_; }
    bool Loaded() const { return error_.empty(); }
    // The file the pair came from; empty when the lesson's pair is held in memory only.
    const std::filesystem::path& Source() const { return source_; }

    // Whether the name and the password typed are the accepted pair. The password is checked
    // against its hash whatever the name, so that the time taken tells nothing about which of
    // the two was wrong; the name is compared in constant time. The typed password is wiped
    // when the check is done. Settings with an error raise it: nobody is let in, and the error
    // box says why.
    bool Accepts(const Text& userName, Text password) const;

    // Exact, byte-for-byte comparisons; both are false while the settings have an error.
    bool UserNameMatches(const Text& typed) const;
    bool PasswordMatches(const Text& typed) const;

  private:
    static std::optional<LoginSettings> Read(const std::filesystem::path& file, bool system);
    static LoginSettings FirstStart(const std::filesystem::path& file);
    static LoginSettings LessonPairInMemory(const Text& why);
    void Accept(const Text& userName, std::string passwordHash);

    Text error_;
    std::filesystem::path source_;
    std::array<unsigned char, 32> userDigest_{};
    std::string passwordHash_;
};

// $XDG_CONFIG_HOME/lesson-suite/login-demo.conf, or ~/.config/...; empty when the user has no
// home folder to be found.
std::filesystem::path LoginSettingsPath();
// The classroom's file in each folder of $XDG_CONFIG_DIRS (/etc/xdg), in the order they are read;
// the first is the one a teacher writes.
std::vector<std::filesystem::path> SystemLoginSettingsPaths();

// Writes NAME and the salted hash of PASSWORD (both Windows-1256) to FILE through a temporary
// file and a rename, creating the folders it needs. A learner's file gets mode 0600 in folders
// of 0700; the classroom's file (SYSTEM) 0644 in folders of 0755, so that every learner can read
// it. Returns the reason when it fails; FILE is then left as it was.
std::optional<Text> SaveLoginSettings(const std::filesystem::path& file, const Text& name,
                                      const Text& password, bool system = false);
