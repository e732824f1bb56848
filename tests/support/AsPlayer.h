#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

// Runs a stretch of a test as an ordinary player, whom permissions stop. The tests may run as
// root, who writes over any read-only file: then, while this lives, the effective user and
// group are nobody's, and the folder given (with what is in it) is theirs, so they may write
// there unless the test takes that away. Run by anyone else, it changes nothing.
class AsPlayer {
  public:
    explicit AsPlayer(const QString& folder) {
        if (::geteuid() != 0)
            return;
        group_ = ::getegid();
        const struct passwd* nobody = ::getpwnam("nobody");
        const uid_t user = nobody ? nobody->pw_uid : 65534;
        const gid_t group = nobody ? nobody->pw_gid : 65534;
        for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot))
            if (::lchown(QFile::encodeName(folder + '/' + entry).constData(), user, group) != 0)
                return;
        if (::chown(QFile::encodeName(folder).constData(), user, group) != 0 ||
            ::setegid(group) != 0)
            return;
        if (::seteuid(user) != 0) {
            [[maybe_unused]] const int back = ::setegid(group_);
            return;
        }
        switched_ = true;
    }
    ~AsPlayer() {
        if (!switched_)
            return;
        [[maybe_unused]] const int user = ::seteuid(0);
        [[maybe_unused]] const int group = ::setegid(group_);
    }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;
    // Whether permissions now stop the test as they stop a player.
    bool asPlayer() const { return switched_ || ::geteuid() != 0; }

  private:
    bool switched_ = false;
    gid_t group_ = 0;
};
