#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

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
        // The temporaries may have no name in the folder: find them among
        // the files this process holds open there.
        std::vector<qint64> sizes;
        for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
            if (!fd.symLinkTarget().startsWith(dir.path())) continue;
            const QFileInfo target(fd.absoluteFilePath());
            sizes.push_back(target.size());
        }
        if (!QDir("/proc/self/fd").exists()) GTEST_SKIP() << "no list of open files";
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

}  // namespace
}  // namespace marvok
