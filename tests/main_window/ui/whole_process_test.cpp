// The built program as a process: started on an empty folder of its own,
// asked to close by SIGTERM (as at the end of a desktop session) once it
// holds its lock, it must end in order and leave a complete store behind.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <set>

#include "files/settings_keys.h"

namespace marvok {
namespace {

// Starts the program, waits for its lock file, sends SIGTERM and waits for the end.
struct Run_Result {
    bool Started = false;
    bool Locked = false;
    bool Finished = false;
    int Exit_Code = -1;
    QProcess::ExitStatus Status = QProcess::CrashExit;
    QString Output;
};

Run_Result Run_Once(const QString& home) {
    Run_Result result;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MARVOK_HOME", home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(MARVOK_BINARY, {});
    result.Started = process.waitForStarted(10000);
    if (!result.Started) return result;
    const QString lock = home + "/Marvok.lock";
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        if (QFileInfo::exists(lock)) {
            result.Locked = true;
            break;
        }
        QThread::msleep(20);
    }
    process.terminate();  // SIGTERM
    result.Finished = process.waitForFinished(30000);
    if (!result.Finished) process.kill();
    result.Exit_Code = process.exitCode();
    result.Status = process.exitStatus();
    result.Output = QString::fromUtf8(process.readAll());
    return result;
}

void Expect_An_Orderly_End(const QString& home) {
    const Run_Result run = Run_Once(home);
    ASSERT_TRUE(run.Started);
    EXPECT_TRUE(run.Locked) << run.Output.toStdString();
    ASSERT_TRUE(run.Finished) << "the program did not end: it may be asking something\n" << run.Output.toStdString();
    EXPECT_EQ(run.Status, QProcess::NormalExit) << run.Output.toStdString();
    EXPECT_EQ(run.Exit_Code, 0) << run.Output.toStdString();

    // Every key in the store, the orderly end recorded.
    QSettings store(home + "/Marvok.ini", QSettings::IniFormat);
    std::set<std::string> stored;
    for (const QString& key : store.allKeys()) stored.insert(key.toStdString());
    for (const Setting_Key& row : Setting_Keys()) {
        EXPECT_EQ(stored.count(std::string(row.Section) + "/" + row.Name), 1u) << row.Section << "/" << row.Name;
    }
    EXPECT_EQ(store.value("Startup/Marvok_Terminate_Value").toString(), "0");
    // No trace log after an ordinary run, and the lock given back.
    EXPECT_FALSE(QFileInfo::exists(home + "/Log/MarvokManagement.log"));
    EXPECT_FALSE(QFileInfo::exists(home + "/Marvok.lock"));
}

TEST(Whole_Process, EndsInOrderOnSigtermAndStartsAgainOnItsOwnStore) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Expect_An_Orderly_End(home.path());
    // The second start finds its version and settings stored: still no question.
    Expect_An_Orderly_End(home.path());
}

void Write_Store(const QString& home, const QByteArray& bytes) {
    QFile file(home + "/Marvok.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A store the reader could not parse is no write failure: the end rewrites
// it whole, without a box that nobody would answer.
struct Damaged_Store {
    const char* Name;
    QByteArray Bytes;
};

class Whole_Process_Damaged_Store : public ::testing::TestWithParam<Damaged_Store> {};

TEST_P(Whole_Process_Damaged_Store, EndsInOrderOnSigtermAndRewritesTheStore) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Write_Store(home.path(), GetParam().Bytes);
    {
        // Sections are parsed when a key of them is first asked for.
        QSettings read(home.path() + "/Marvok.ini", QSettings::IniFormat);
        read.allKeys();
        ASSERT_EQ(read.status(), QSettings::FormatError);
    }
    Expect_An_Orderly_End(home.path());
}

QByteArray Random_Bytes() {
    QByteArray bytes;
    uint32_t x = 38;
    for (int i = 0; i < 600; ++i) {
        x = x * 1664525u + 1013904223u;
        bytes.append(static_cast<char>(x >> 24));
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Stores, Whole_Process_Damaged_Store,
                         ::testing::Values(Damaged_Store{"SectionHeadUnclosed", "[Startup\n"},
                                           Damaged_Store{"RandomBytes", Random_Bytes()},
                                           Damaged_Store{"LineWithoutEquals", "[Startup]\nGridRate\n"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A store that cannot be written: the end warns once, on standard error (an
// end by a signal shows no box), and still ends in order. The store's path is
// a folder, which no user can write as a file, root included.
TEST(Whole_Process, AStoreThatCannotBeWrittenWarnsOnceAndTheEndGoesOn) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkdir("Marvok.ini"));
    const Run_Result run = Run_Once(home.path());
    ASSERT_TRUE(run.Started);
    EXPECT_TRUE(run.Locked) << run.Output.toStdString();
    ASSERT_TRUE(run.Finished) << "the program did not end: it may be asking something\n" << run.Output.toStdString();
    EXPECT_EQ(run.Status, QProcess::NormalExit) << run.Output.toStdString();
    EXPECT_EQ(run.Exit_Code, 0) << run.Output.toStdString();
    EXPECT_EQ(run.Output.count("に設定を記録できませんでした。"), 1) << run.Output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/Marvok.lock"));
}

}  // namespace
}  // namespace marvok
