/*
 * Checks the questions asked about paths, the cutting of file names and the platform queries. The
 * path tests work on a real folder tree that SetUp builds anew for each test; they expect
 * Path_Exist to accept folders and File_Exist to accept files that are not hidden. The name tests
 * run tables of input and result and need nothing on disk. The platform tests first change the
 * environment's own settable object, then point S at a Linux_Platform_Info to see its fixed
 * answers.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/file_path_tests.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// A temporary folder holding a file, a folder, a hidden file and a file in a
// hidden folder whose name has a dot in it.
class File_Path_Tests : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure returns from SetUp at once. The path of an invalid QTemporaryDir is empty, and
        // the names below would then lie at the root of the file system.
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path().toStdString();
        // The folders have to exist before the loop below, since an ofstream creates a file but
        // not the folder it belongs in.
        std::filesystem::create_directories(root_ + "/folder.old");
        std::filesystem::create_directories(root_ + "/.local/x");
        for (const char* name : {"/JOB.mk3", "/.hidden", "/.local/x/job.mk3", "/folder.old/ﾃﾞｰﾀ.mk3"})
            std::ofstream(root_ + name) << "x";
    }
    std::string At(const std::string& name) const { return root_ + name; }

    Test_Env env;
    // Removes the folder and its contents when it is destroyed at the end of the test.
    QTemporaryDir dir_;
    std::string root_;
};

TEST_F(File_Path_Tests, EmptyNameIsNeitherFileNorFolder) {
    EXPECT_FALSE(Path_Exist(env.d(), env.S, ""));
    EXPECT_FALSE(File_Exist(env.d(), env.S, ""));
}

TEST_F(File_Path_Tests, AFolderIsNotAFileAndAFileIsNotAFolder) {
    EXPECT_TRUE(Path_Exist(env.d(), env.S, root_));
    EXPECT_TRUE(Path_Exist(env.d(), env.S, At("/folder.old")));
    EXPECT_TRUE(Path_Exist(env.d(), env.S, At("/folder.old/")));
    EXPECT_FALSE(File_Exist(env.d(), env.S, At("/folder.old")));
    EXPECT_FALSE(File_Exist(env.d(), env.S, At("/folder.old/")));
    EXPECT_TRUE(File_Exist(env.d(), env.S, At("/JOB.mk3")));
    EXPECT_TRUE(File_Exist(env.d(), env.S, At("/folder.old/ﾃﾞｰﾀ.mk3")));
    EXPECT_FALSE(Path_Exist(env.d(), env.S, At("/JOB.mk3")));
}

TEST_F(File_Path_Tests, MissingOrMalformedNamesAreFalse) {
    // In turn: nothing there, a path that goes on past a file, a missing folder with a closing
    // slash, and a name with a null character inside. Cut at that null, the last would become the
    // existing /JOB.mk3 and File_Exist would answer true.
    for (const std::string& name : {At("/none"), At("/JOB.mk3/x"), At("/none/"), At("/JOB.mk3") + '\0' + "x"}) {
        EXPECT_FALSE(Path_Exist(env.d(), env.S, name)) << name;
        EXPECT_FALSE(File_Exist(env.d(), env.S, name)) << name;
    }
}

TEST_F(File_Path_Tests, HiddenFileIsNotFoundButAFileInAHiddenFolderIs) {
    EXPECT_FALSE(File_Exist(env.d(), env.S, At("/.hidden")));
    EXPECT_TRUE(Path_Exist(env.d(), env.S, At("/.local")));
    EXPECT_TRUE(File_Exist(env.d(), env.S, At("/.local/x/job.mk3")));
}

TEST_F(File_Path_Tests, TracesEarlyExitsAsExitFunction) {
    env.Trace_On();
    const std::string label = "[Basic_Functions:File_Exist] ";
    ASSERT_TRUE(File_Exist(env.d(), env.S, At("/JOB.mk3")));
    ASSERT_FALSE(File_Exist(env.d(), env.S, At("/folder.old")));
    ASSERT_FALSE(File_Exist(env.d(), env.S, ""));
    ASSERT_FALSE(Path_Exist(env.d(), env.S, ""));
    // Each of the four calls leaves two lines, its argument and its way out. The file found and
    // the empty names leave by Exit Function, while the folder runs through to End Function.
    EXPECT_EQ(env.Trace_Log.Lines,
              (std::vector<std::string>{label + "File_Name = " + At("/JOB.mk3"), label + "Exit Function",
                                        label + "File_Name = " + At("/folder.old"), label + "End Function",
                                        label + "File_Name = ", label + "Exit Function",
                                        "[Basic_Functions:Path_Exist] Path_Name = ",
                                        "[Basic_Functions:Path_Exist] Exit Function"}));
}

// ---- Name operations ----------------------------------------------------------

TEST(Make_File_Name_NoType, CutsTheOwnNameAtItsFirstDot) {
    Test_Env env;
    // The own name is what follows the last slash. In /data.old/.mk3 it is .mk3, whose first dot
    // is its first character, so just /data.old/ remains.
    const std::pair<const char*, const char*> cases[] = {
        {"JOB.mk3", "JOB"},
        {"JOB", "JOB"},
        {".mk3", ""},
        {"JOB.v2.mk3", "JOB"},
        {"", ""},
        // A dot in a folder name never counts: the folder stays.
        {"/home/u/.local/x/job.mk3", "/home/u/.local/x/job"},
        {"/data.old/JOB.mk3", "/data.old/JOB"},
        {"/data.old/JOB", "/data.old/JOB"},
        {"/data.old/.mk3", "/data.old/"},
        {"/home/u/ﾃﾞｰﾀ.mk3", "/home/u/ﾃﾞｰﾀ"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Make_File_Name_NoType(env.d(), env.S, in), out) << in;
}

TEST(File_Extension, TakesAtMostThreeCharactersAfterTheLastDot) {
    Test_Env env;
    // A name without a dot is measured whole: ABC gives ABC, but ABCD has four characters and
    // gives nothing. Too long an extension is dropped, not shortened, so HTML gives an empty
    // string and not HTM.
    const std::pair<const char*, const char*> cases[] = {
        {"JOB.mk3", "mk3"}, {"JOB.HTML", ""},  {"JOB.", ""},       {"ABCD", ""},
        {"ABC", "ABC"},     {"AB", "AB"},      {"", ""},           {"JOB.NC", "NC"},
        {".mk3", "mk3"},    {"a.b.MKR", "MKR"}, {"/x/JOB.mk3", "mk3"},
        // Characters, not bytes: half-width katakana take three bytes each.
        {"JOB.ﾃｷｽ", "ﾃｷｽ"}, {"JOB.ﾃｷｽﾄ", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(File_Extension(env.d(), env.S, in), out) << in;
}

// ---- System questions ----------------------------------------------------------

TEST(Check_Windows9x, IsFalseOnLinuxAndSettableInTests) {
    Test_Env env;
    EXPECT_FALSE(Check_Windows9x(env.d(), env.S));
    env.Platform_Info.Windows9x = true;
    EXPECT_TRUE(Check_Windows9x(env.d(), env.S));
    // The environment's object still says true at this point, so the false below shows that a null
    // pointer has an answer of its own.
    env.S.Platform_Info = nullptr;
    EXPECT_FALSE(Check_Windows9x(env.d(), env.S));
    Linux_Platform_Info linux_info;
    env.S.Platform_Info = &linux_info;
    EXPECT_FALSE(Check_Windows9x(env.d(), env.S));
}

TEST(ApplicationCompiled, IsTrueOnLinuxAndSettableInTests) {
    Test_Env env;
    env.Trace_On();
    EXPECT_TRUE(ApplicationCompiled(env.d(), env.S, 4660));
    EXPECT_EQ(env.Trace_Log.Lines, (std::vector<std::string>{"[Basic_Functions:ApplicationCompiled] hWndMain = 4660",
                                                             "[Basic_Functions:ApplicationCompiled] End Function"}));
    env.Platform_Info.Built = false;
    EXPECT_FALSE(ApplicationCompiled(env.d(), env.S, 0));
    Linux_Platform_Info linux_info;
    env.S.Platform_Info = &linux_info;
    // Built is still false in the environment's object, so this true comes from
    // Linux_Platform_Info.
    EXPECT_TRUE(ApplicationCompiled(env.d(), env.S, 0));
}

}  // namespace
}  // namespace marvok
