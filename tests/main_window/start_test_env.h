// The main window's model on fakes, started as the program starts it: the
// splash's checks, the creation handler and the first resize. The program's
// folder is a temporary folder; the files that come with the program are
// those of the build.
#pragma once

#include <QTemporaryDir>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "main_window/marvok_form.h"
#include "main_window/start_end/splash_form.h"
#include "support/fake_main_window.h"
#include "support/fakes.h"

namespace marvok::testing {

struct Start_Env : Test_Env {
    Start_Env() {
        Platform_Info.Data = Data_Dir.path().toStdString();
        Platform_Info.Share = MARVOK_TEST_SHARE_DIR;
        // Both logs are closed until the start-up opens them.
        Log.Operation_Log = nullptr;
        Log.Trace_Log = nullptr;
        // The main window's end is the form's, as in the real window.
        Parent.On_End_Process = [this] { Form.Marvok_End_Process(); };
        Parent.On_TitleBar_Display = [this] { Form.TitleBar_Display(); };
    }

    // The checks, the creation handler and the first resize.
    void Start() {
        Splash.Form_Initialize();
        Form.Form_Initialize();
        Form.Form_Resize();
    }
    std::string Data() const { return Data_Dir.path().toStdString() + "/"; }

    // The debug boxes shown, as "place: text".
    std::vector<std::string> Debug_Boxes() const {
        std::vector<std::string> boxes;
        for (const Message_Box_Request& r : Messages.Shown) {
            if (r.Title.find("{ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞ}") == std::string::npos) continue;
            const std::size_t gap = r.Text.find("\r\n\r\n ");
            boxes.push_back(r.Text.substr(0, gap) + ": " + r.Text.substr(gap + 5));
        }
        return boxes;
    }
    // Expects every debug box of a debug-mode start (they are answered OK).
    void Expect_Debug_Boxes(int count) {
        for (int i = 0; i < count; ++i) Messages.Expect("{ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞ}");
    }
    bool Called(const std::vector<std::string>& calls, const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    QTemporaryDir Data_Dir;
    Fake_Marvok_View View{Parent};
    Fake_Splash_View Splash_View;
    Splash_Form Splash{*D, S, Splash_View};
    std::ostringstream Err;
    Marvok_Form Form{*D, S, View, &Splash, Err};
};

}  // namespace marvok::testing
