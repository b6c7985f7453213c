#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/qt_instance_lock.h"

namespace marvok {
namespace {

TEST(Qt_Instance_Lock, OneHolderAtATimeAndFreeAfterRelease) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run/Marvok.lock");
    Qt_Instance_Lock first(path);
    Qt_Instance_Lock second(path);
    EXPECT_TRUE(first.Try_Lock());
    EXPECT_TRUE(first.Try_Lock());  // taking it again changes nothing
    EXPECT_FALSE(second.Try_Lock());
    first.Release();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(second.Try_Lock());
}

TEST(Qt_Instance_Lock, ALockLeftByAProgramThatIsGoneIsTakenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Marvok.lock");
    // What a killed run leaves behind: its process number (no longer
    // running), its name and, empty, this host.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("2147483000\nmarvok\n\n");
    stale.close();
    Qt_Instance_Lock lock(path);
    EXPECT_TRUE(lock.Try_Lock());
    EXPECT_TRUE(lock.Locked());
}

TEST(Qt_Instance_Lock, TheLockLivesInMarvokHomeWhenSet) {
    qputenv("MARVOK_HOME", "/tmp/somewhere");
    EXPECT_EQ(Instance_Lock_File_Path(), "/tmp/somewhere/Marvok.lock");
    qunsetenv("MARVOK_HOME");
    EXPECT_TRUE(Instance_Lock_File_Path().endsWith("/Marvok.lock"));
}

}  // namespace
}  // namespace marvok
