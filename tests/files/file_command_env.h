// What the tests of the file commands and the backup share: a temporary
// folder, the program's state as after start-up with metal chosen and the
// built-in code tables, the real data-file services (job file reader and
// backup), and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "files/file_commands.h"
#include "files/job_file_procedures.h"
#include "files/nc_program_link.h"
#include "support/fakes.h"
#include "support/job_generator.h"

namespace marvok::testing {

inline std::string Read_All(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

inline void Write_All(const std::string& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Everything of the job that a command must leave alone when it does not go
// on: records, counters, reference lines, flags, name and title.
struct Job_State {
    Job_State(const Definition& d, const Fake_Parent_Object& p)
        : Records(d.Laser_Data.begin(), d.Laser_Data.begin() + d.Laser_Data_Counter + 1),
          Counters{d.Laser_Data_Counter, d.Laser_Data_Target_Point, d.Laser_Data_Trace_Point,
                   d.Laser_Data_Group_Counter, d.BasicLineX_Counter, d.BasicLineY_Counter},
          Lines(d.BasicLine_mm),
          Flags{d.Saved_Flag, d.File_Name_Set_Flag, d.Data_Read_Flag, d.Selected_Flag},
          Path(p.Data_File_Path),
          Title(p.Data_File_Title) {}
    bool operator==(const Job_State&) const = default;
    std::vector<Laser_Data_Type> Records;
    std::array<int16_t, 6> Counters;
    std::array<Coordinates_Type, Max_BasicLine + 1> Lines;
    std::array<bool, 4> Flags;
    std::string Path;
    std::string Title;
};

inline std::ostream& operator<<(std::ostream& out, const Job_State& s) {
    return out << "steps " << s.Counters[0] << ", saved " << s.Flags[0] << ", named " << s.Flags[1] << ", path "
               << s.Path << ", title " << s.Title;
}

class File_Command_Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        env_.Parent.SoundOn = false;
        env_.Parent.Checked[Menu_Item::Process_Metal] = true;
        env_.Parent.AutoBackUp = true;
        env_.Parent.AutoBackUpTime = 5;
        env_.Parent.AutoBackUpTimeCounter = 5;
        Prepare_Code_Tables(d());
        d().Marvok_Initialized_Flag = true;
        d().Parent_Object_Set_Flag = true;
        d().BackUp_File_Path = Path("BackUp/LaserDataBackUp.LBK");
        QDir().mkpath(QString::fromStdString(Path("BackUp")));
        env_.S.Data_Files = &data_files_;
        // An empty job with its origin and centre lines, as after start-up.
        d().Marvok_Initialized_Flag = false;
        File_New(d(), env_.S);
        d().Marvok_Initialized_Flag = true;
        env_.Parent.Data_File_Title = "新規作成";
        Forget();
    }

    std::string Path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }
    Definition& d() { return env_.d(); }
    Fake_Parent_Object& parent() { return env_.Parent; }

    // A job of n steps of every kind, unsaved.
    void Job(int16_t steps, uint32_t seed = 5) {
        Generate_Job(d(), env_.S, steps, seed);
        d().Saved_Flag = false;
    }

    // Clears the recorded calls of the fakes.
    void Forget() {
        env_.Parent.Calls.clear();
        env_.Numerical_Input.Calls.clear();
        env_.Viewers.Calls.clear();
        env_.Messages.Shown.clear();
    }

    QTemporaryDir dir_;
    Test_Env env_;
    Job_Data_Files data_files_{*env_.D, env_.S};
};

}  // namespace marvok::testing
