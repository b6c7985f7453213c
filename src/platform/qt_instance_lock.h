// One running instance per user: a lock file, Marvok.lock, in the user's
// runtime folder (in MARVOK_HOME when that is set). A lock whose owner is no
// longer running is taken over; a running owner's lock is never taken,
// however old.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "common/ports/run_ports.h"

namespace marvok {

// The lock file's path: $MARVOK_HOME/Marvok.lock, else Marvok.lock in the
// runtime folder (the temporary folder when there is none).
QString Instance_Lock_File_Path();

class Qt_Instance_Lock : public Instance_Lock_Port {
public:
    explicit Qt_Instance_Lock(const QString& path = Instance_Lock_File_Path());
    // False only when another running instance holds the lock. A lock file
    // that cannot be made at all (a folder without write permission) lets
    // the program start, and says so on standard error.
    bool Try_Lock() override;
    void Release() override;
    bool Locked() const { return lock_.isLocked(); }

private:
    QString path_;
    QLockFile lock_;
};

}  // namespace marvok
