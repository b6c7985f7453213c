#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/file_bytes.h"

namespace marvok {
namespace {

std::string Read_All(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Both files are written out completely before either replaces its old
// file: a program stopped between the two commits can then leave no half
// written file, and nothing remains to be done between them but the renames.
TEST(Write_Files_Safely, BothFilesAreCompleteOnDiskBeforeEitherIsCommitted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString job = dir.filePath("job.mk3"), nc = dir.filePath("job.NC");
    for (const QString& path : {job, nc}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const std::string job_bytes(1000, 'j'), nc_bytes(3000, 'n');
    bool checked = false;
    const auto failure = Write_Files_Safely({{job.toStdString(), job_bytes}, {nc.toStdString(), nc_bytes}}, [&] {
        checked = true;
        // The old files are untouched, and beside them lie the two new ones
        // in full.
        EXPECT_EQ(Read_All(job), "old");
        EXPECT_EQ(Read_All(nc), "old");
        // The temporaries lie beside them, named, or (had they no name in
        // the folder) among the files this process holds open there.
        std::vector<qint64> sizes;
        for (const QFileInfo& file : QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (file.absoluteFilePath() != job && file.absoluteFilePath() != nc) sizes.push_back(file.size());
        }
        for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
            if (!fd.symLinkTarget().startsWith(dir.path())) continue;
            const QFileInfo target(fd.absoluteFilePath());
            sizes.push_back(target.size());
        }
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), static_cast<qint64>(job_bytes.size())), sizes.end());
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), static_cast<qint64>(nc_bytes.size())), sizes.end());
    });
    EXPECT_FALSE(failure.has_value());
    EXPECT_TRUE(checked);
    EXPECT_EQ(Read_All(job), job_bytes);
    EXPECT_EQ(Read_All(nc), nc_bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(Write_Files_Safely, AFileThatCannotBeWrittenReplacesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString job = dir.filePath("job.mk3");
    {
        QFile f(job);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    bool reached_commits = false;
    const auto failure = Write_Files_Safely(
        {{job.toStdString(), "new"}, {dir.filePath("no/such/folder/job.NC").toStdString(), "new"}},
        [&] { reached_commits = true; });
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(reached_commits);
    EXPECT_EQ(Read_All(job), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Between the two renames nothing is left to do but the second rename: the
// second file lies complete in its temporary, and no file of the folder is
// open any more (so no write or sync of it can come between them).
TEST(Write_Files_Safely, OnlyTheSecondRenameLiesBetweenTheTwo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString job = dir.filePath("job.mk3"), nc = dir.filePath("job.NC");
    const std::string job_bytes(2000, 'j'), nc_bytes(5000, 'n');
    int seams = 0;
    const auto failure = Write_Files_Safely(
        {{job.toStdString(), job_bytes}, {nc.toStdString(), nc_bytes}}, {}, [&] {
            ++seams;
            EXPECT_EQ(Read_All(job), job_bytes);
            EXPECT_EQ(Read_All(nc), "<missing>");
            const QStringList others = QDir(dir.path()).entryList({"job.NC.*"}, QDir::Files | QDir::Hidden);
            ASSERT_EQ(others.size(), 1);
            EXPECT_EQ(Read_All(dir.filePath(others.front())), nc_bytes);
            for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files))
                EXPECT_FALSE(fd.symLinkTarget().startsWith(dir.path())) << fd.symLinkTarget().toStdString();
        });
    EXPECT_FALSE(failure.has_value());
    EXPECT_EQ(seams, 1);
    EXPECT_EQ(Read_All(nc), nc_bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A file already there keeps its mode; a new one gets the ordinary mode of
// a new file; a link is written through and stays a link.
TEST(Write_Files_Safely, ModesAndLinksAreKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string kept = dir.filePath("kept.mk3").toStdString();
    const std::string fresh = dir.filePath("fresh.NC").toStdString();
    const std::string target = dir.filePath("target.mk3").toStdString();
    const std::string link = dir.filePath("link.mk3").toStdString();
    {
        QFile f(QString::fromStdString(kept));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QFile t(QString::fromStdString(target));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    const mode_t mask = ::umask(0022);
    EXPECT_FALSE(Write_Files_Safely({{kept, "a"}, {fresh, "b"}, {link, "c"}}).has_value());
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Read_All(QString::fromStdString(target)), "c");
}

// A save killed at any moment leaves the job and its NC program of one save:
// both old or both new, each whole. Only inside the seam (from the first
// rename until the save returns, widened here on purpose) may they differ.
TEST(Write_Files_Safely, AKillAtAnyMomentLeavesBothOldOrBothNew) {
    struct Shared {
        std::atomic<int> In_Seam;
        std::atomic<int> Saves;
    };
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* shared = new (memory) Shared{};
    // The contents of save g: its number, then padding up to a size that
    // makes writing and syncing the larger part of a save.
    const auto contents = [](const char* head, int g) {
        std::string text = std::string(head) + std::to_string(g) + "\n";
        text.resize(100000, static_cast<char>('a' + g % 26));
        return text;
    };
    const auto generation_of = [](const std::string& text, const char* head) {
        const std::size_t size = std::strlen(head);
        if (text.compare(0, size, head) != 0) return -1;
        return std::atoi(text.c_str() + size);
    };
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay_us(0, 150000);
    int mixed_in_seam = 0, saves = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int run = 0; run < 40 && std::chrono::steady_clock::now() < deadline; ++run) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string job = dir.filePath("job.mk3").toStdString(), nc = dir.filePath("job.NC").toStdString();
        ASSERT_FALSE(Write_Files_Safely({{job, contents("JOB", 0)}, {nc, contents("NC", 0)}}).has_value());
        shared->In_Seam = 0;
        shared->Saves = 0;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int g = 1; g <= 5000; ++g) {
                Write_Files_Safely(
                    {{job, contents("JOB", g)}, {nc, contents("NC", g)}}, [&] { shared->In_Seam = 1; },
                    [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
                shared->In_Seam = 0;
                ++shared->Saves;
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const bool in_seam = shared->In_Seam != 0;
        saves += shared->Saves;
        const std::string job_text = Read_All(QString::fromStdString(job));
        const std::string nc_text = Read_All(QString::fromStdString(nc));
        const int job_generation = generation_of(job_text, "JOB");
        const int nc_generation = generation_of(nc_text, "NC");
        ASSERT_GE(job_generation, 0) << "run " << run;
        ASSERT_GE(nc_generation, 0) << "run " << run;
        // Each file whole, as its save wrote it.
        EXPECT_EQ(job_text, contents("JOB", job_generation)) << "run " << run;
        EXPECT_EQ(nc_text, contents("NC", nc_generation)) << "run " << run;
        if (job_generation != nc_generation) {
            EXPECT_TRUE(in_seam) << "run " << run << ": job of save " << job_generation << ", NC program of save "
                                 << nc_generation << " after " << shared->Saves << " saves";
            // Only ever the job ahead by one: the renames run in that order.
            EXPECT_EQ(job_generation, nc_generation + 1) << "run " << run;
            ++mixed_in_seam;
        }
    }
    ::munmap(memory, sizeof(Shared));
    RecordProperty("MixedInsideTheSeam", mixed_in_seam);
    RecordProperty("SavesCompleted", saves);
}

}  // namespace
}  // namespace marvok
