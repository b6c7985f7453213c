// Builds the windows that can stand on their own on a generated job and
// writes a PNG of each (every tab of a tabbed dialog) into the folder named
// as the first argument, for a person to look at. Run under a real display
// or Xvfb with the real fonts; tools/screenshots.sh does that.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "options/ui/qt_option_dialogs.h"
#include "options/ui/settings_dialog_window.h"
#include "support/fakes.h"
#include "support/job_generator.h"

namespace {

using namespace marvok;

int Shots = 0;
int Failures = 0;

void Save(QWidget& w, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = folder + QStringLiteral("/") + name + QStringLiteral(".png");
    if (w.grab().save(path)) {
        ++Shots;
        std::printf("%s\n", qPrintable(path));
    } else {
        ++Failures;
        std::fprintf(stderr, "screenshots: %s could not be written\n", qPrintable(path));
    }
}

// Shows the dialog, grabs it (each tab in turn when it has tabs) and closes
// it with its Cancel button or its close box.
Dialog_Runner Grab_As(const QString& folder, const QString& name) {
    return [folder, name](Frame_Dialog& dialog) {
        dialog.show();
        auto* settings = dynamic_cast<Settings_Dialog_Window*>(&dialog);
        if (settings != nullptr && settings->Tabs() != nullptr) {
            for (int t = 0; t < settings->Tabs()->count(); ++t) {
                settings->Tabs()->setCurrentIndex(t);
                Save(dialog, folder, name + QStringLiteral("_tab%1").arg(t));
            }
        } else {
            Save(dialog, folder, name);
        }
        if (settings != nullptr) settings->cmdCancel()->click();
        else dialog.reject();
    };
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "screenshots: %s cannot be made\n", argv[1]);
        return 1;
    }

    marvok::testing::Test_Env env;
    env.Parent.SoundOn = false;
    marvok::testing::Prepare_Code_Tables(env.d());
    marvok::testing::Generate_Job(env.d(), env.S, 3000, 13);

    Qt_Option_Dialogs dialogs(env.d(), env.S);
    const struct {
        const char* name;
        std::function<void()> open;
    } shown[] = {
        {"backup_setting", [&] { dialogs.Show_BackUp_Setting(); }},
        {"worksize_setting", [&] { dialogs.Show_WorkSize_Setting(); }},
        {"edit_details_option", [&] { dialogs.Show_Edit_Details_Option(0); }},
        {"marvok_setting", [&] { dialogs.Show_Marvok_Setting(); }},
        {"nc_details_option", [&] { dialogs.Show_NC_Details_Option(0); }},
        {"origin_set", [&] { dialogs.Show_Origin_Set_Form(); }},
        {"soundfile_select", [&] { dialogs.Show_SoundFile_Select(); }},
        {"details_option", [&] { dialogs.Show_Details_Option(0); }},
    };
    for (const auto& s : shown) {
        dialogs.Runner = Grab_As(folder, QString::fromUtf8(s.name));
        s.open();
    }
    std::printf("%d screenshots in %s\n", Shots, argv[1]);
    return Failures == 0 && Shots > 0 ? 0 : 1;
}
