/*
 * Checks that Qt_Processes finds programs, starts them detached with their arguments intact, and
 * reads environment variables. The start is proved by its effect on disk, since a detached program
 * hands no result back.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/qt_processes.h"

namespace marvok {
namespace {

TEST(Qt_Processes, AnArgumentWithBlanksReachesTheProgramWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("My Jobs"));
    const QString target = dir.filePath("My Jobs/Marvok log.txt");
    Qt_Processes processes;
    const std::string touch = processes.Find_Executable("touch");
    ASSERT_FALSE(touch.empty());
    ASSERT_TRUE(processes.Start_Detached(touch, {target.toStdString()}));
    // The program runs on its own after the start, so the test polls for the file for up to ten
    // seconds.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(target) && !deadline.hasExpired()) QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(target));
    // Nothing was split at the blanks.
    EXPECT_FALSE(QFile::exists(dir.filePath("My")));
    // Split at its blanks, the path would also yield the relative name "Jobs/Marvok", which would
    // land under the working directory.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("Jobs/Marvok")));
}

TEST(Qt_Processes, FindsProgramsOnThePathOrByTheirOwnPath) {
    Qt_Processes processes;
    const std::string sh = processes.Find_Executable("sh");
    EXPECT_FALSE(sh.empty());
    // A full path to an executable comes back unchanged, whereas a name that is not found gives an
    // empty string.
    EXPECT_EQ(processes.Find_Executable(sh), sh);
    EXPECT_EQ(processes.Find_Executable("no-such-program-marvok"), "");
    EXPECT_EQ(processes.Find_Executable("/etc/passwd"), "");  // not executable
    EXPECT_FALSE(processes.Start_Detached("/no/such/program", {}));
    qputenv("MARVOK_TEST_VARIABLE", "mousepad --new");
    EXPECT_EQ(processes.Environment("MARVOK_TEST_VARIABLE"), "mousepad --new");
    qunsetenv("MARVOK_TEST_VARIABLE");
    EXPECT_EQ(processes.Environment("MARVOK_TEST_VARIABLE"), "");
}

}  // namespace
}  // namespace marvok
