// Starts the program as main() puts it together (in a home folder of its
// own, with the sounds and the end of the program scripted), puts a
// generated job of every kind of step into it, opens every window the way
// an operator reaches it and writes a PNG of each (every tab of a tabbed
// dialog) into the folder named as the first argument, for a person to look
// at. Run under a real display or Xvfb with the real fonts;
// tools/screenshots.sh does that.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/logs/error_message.h"
#include "engine/edits/make_sure_form.h"
#include "engine/inserts/insert_typed_code.h"
#include "engine/inserts/program_end.h"
#include "engine/reference_lines/basic_line_move.h"
#include "engine/ui/make_sure_dialog.h"
#include "engine/ui/nc_viewer_window.h"
#include "engine/ui/qt_make_sure_port.h"
#include "engine/ui/step_debug_viewer.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/customise_dialog.h"
#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/menu_command_binding.h"
#include "main_window/ui/splash_window.h"
#include "numeric_input/ui/basic_line_question_dialogs.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "numeric_input/ui/qt_basic_line_questions.h"
#include "options/ui/qt_option_dialogs.h"
#include "options/ui/settings_dialog_window.h"
#include "platform/qt_file_chooser.h"
#include "platform/qt_platform_info.h"
#include "support/fakes.h"
#include "support/job_generator.h"

namespace {

using namespace marvok;

// Enough parts to reach every reference line the generator lays out, so
// that the drawing view's scale takes in the whole grid.
constexpr int16_t Job_Steps = 1800;

int Shots = 0;
int Failures = 0;
QString Folder;

// Texts that the fonts make wider or taller than their control: printed
// for the person looking at the pictures, who judges each.
void Report_Tight_Texts(QWidget& window, const QString& name) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->width() <= 0) continue;
        QString text;
        QSize needed;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            text = label->text();
            const QRect r = label->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text);
            needed = r.size() + QSize(label->margin() * 2, 0);
            // A pixel less than the line height leaves the glyphs whole.
            if (needed.width() <= label->contentsRect().width() + 1 &&
                needed.height() <= label->contentsRect().height() + 1)
                continue;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty() || qobject_cast<QToolButton*>(w) != nullptr) continue;
            text = button->text();
            // A push button's size hint holds a minimum width of the style;
            // its caption needs only the text and the frame.
            needed = qobject_cast<QPushButton*>(w) != nullptr
                         ? QSize(button->fontMetrics().horizontalAdvance(QString(text).remove('&')) + 8,
                                 button->fontMetrics().height() + 4)
                         : QSize(button->sizeHint().width(), button->fontMetrics().height());
            if (needed.width() <= button->width() + 1 && needed.height() <= button->height() + 1) continue;
        } else {
            continue;
        }
        std::fprintf(stderr, "screenshots: %s: %s \"%s\" is %dx%d, its text needs %dx%d\n", qPrintable(name),
                     qPrintable(w->objectName()), qPrintable(text), w->width(), w->height(), needed.width(),
                     needed.height());
    }
}

// Controls that lie over a sibling control.
void Report_Overlaps(QWidget& window, const QString& name) {
    auto control = [](QWidget* w) {
        return qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
               qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
               qobject_cast<QAbstractSpinBox*>(w) != nullptr || qobject_cast<QAbstractItemView*>(w) != nullptr;
    };
    QList<QWidget*> all = window.findChildren<QWidget*>();
    all.prepend(&window);
    for (QWidget* parent : all) {
        QList<QWidget*> children;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->isWindow() && w->isVisibleTo(&window) &&
                                                      control(w) && w->width() > 0 && w->height() > 0)
                children.append(w);
        for (int i = 0; i < children.size(); ++i)
            for (int j = i + 1; j < children.size(); ++j) {
                const QRect overlap = children[i]->geometry().intersected(children[j]->geometry());
                if (overlap.isEmpty()) continue;
                auto id = [](QWidget* w) {
                    if (!w->objectName().isEmpty()) return w->objectName();
                    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
                    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
                    return QString::fromLatin1(w->metaObject()->className());
                };
                std::fprintf(stderr, "screenshots: %s: \"%s\" and \"%s\" overlap by %dx%d\n", qPrintable(name),
                             qPrintable(id(children[i])), qPrintable(id(children[j])), overlap.width(),
                             overlap.height());
            }
    }
}

void Save(QWidget& w, const QString& name) {
    QApplication::processEvents();
    Report_Tight_Texts(w, name);
    Report_Overlaps(w, name);
    const QString path = Folder + QStringLiteral("/") + name + QStringLiteral(".png");
    if (w.grab().save(path)) {
        ++Shots;
        std::printf("%s\n", qPrintable(path));
    } else {
        ++Failures;
        std::fprintf(stderr, "screenshots: %s could not be written\n", qPrintable(path));
    }
}

void Missing(const char* what) {
    ++Failures;
    std::fprintf(stderr, "screenshots: %s did not appear\n", what);
}

// The files that come with the program are those of the build.
struct Build_Platform_Info : Qt_Platform_Info {
    std::string Share_Folder() const override { return MARVOK_TEST_SHARE_DIR; }
};

// Shows the dialog, grabs it (each tab in turn when it has tabs) and closes
// it with its Cancel button or its close box.
Dialog_Runner Grab_As(const QString& name) {
    return [name](Frame_Dialog& dialog) {
        dialog.show();
        auto* settings = dynamic_cast<Settings_Dialog_Window*>(&dialog);
        if (settings != nullptr && settings->Tabs() != nullptr) {
            for (int t = 0; t < settings->Tabs()->count(); ++t) {
                settings->Tabs()->setCurrentIndex(t);
                Save(dialog, name + QStringLiteral("_tab%1").arg(t));
            }
        } else {
            Save(dialog, name);
        }
        if (settings != nullptr) settings->cmdCancel()->click();
        else dialog.reject();
    };
}

// The message boxes are the program's own Qt boxes, run modally: a timer
// looks for them. An expected one is grabbed and answered as asked; any
// other is grabbed too, reported and closed, so that nothing waits for a
// person.
class Message_Box_Catcher : public QObject {
public:
    Message_Box_Catcher() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start();
    }
    // Runs `act`, which should show one box: it is saved as `name` and
    // answered with `answer`.
    void Expect(const QString& name, QMessageBox::StandardButton answer, const std::function<void()>& act) {
        name_ = name;
        answer_ = answer;
        caught_ = false;
        act();
        const bool caught = caught_;
        name_.clear();
        if (!caught) Missing(qPrintable(name));
    }

private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == last_) return;
        last_ = box;
        if (!name_.isEmpty() && !caught_) {
            caught_ = true;
            Save(*box, name_);
            if (QAbstractButton* button = box->button(answer_)) return button->click();
        } else {
            ++Failures;
            std::fprintf(stderr, "screenshots: an unexpected box: %s: %s\n", qPrintable(box->windowTitle()),
                         qPrintable(box->text()));
            Save(*box, QStringLiteral("unexpected_box_%1").arg(++unexpected_));
        }
        box->reject();
    }

    QTimer timer_;
    QPointer<QMessageBox> last_;
    QString name_;
    QMessageBox::StandardButton answer_ = QMessageBox::Cancel;
    bool caught_ = false;
    int unexpected_ = 0;
};

template <typename Window>
Window* Find_Window() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w); found != nullptr && found->isVisible()) return found;
    return nullptr;
}

struct Program {
    Program() {
        qputenv("MARVOK_HOME", Home.path().toUtf8());
        Ports.Program_End = &Program_End;
        Ports.Platform_Info = &Platform_Info;
        Ports.Sound = &Sound;
        Ports.File_Chooser = &Chooser;
        App = std::make_unique<Marvok_Application>(Ports);
    }
    ~Program() {
        App.reset();
        qunsetenv("MARVOK_HOME");
    }
    void Click(const std::string& key) {
        QAction* action = Window->Menu_Action(key);
        if (action == nullptr) {
            Missing(key.c_str());
            return;
        }
        action->trigger();
        QApplication::processEvents();
    }

    QTemporaryDir Home;
    marvok::testing::Fake_Program_End Program_End;
    Build_Platform_Info Platform_Info;
    marvok::testing::Fake_Sound_Player Sound;
    marvok::testing::Fake_File_Chooser Chooser;
    Marvok_Port_Overrides Ports;
    std::unique_ptr<Marvok_Application> App;
    Marvok* Window = nullptr;
};

// Every settings dialog (every tab) and the origin dialog, through the
// program's own dialog runner.
void Option_Dialogs(Program& p) {
    auto* dialogs = dynamic_cast<Qt_Option_Dialogs*>(p.App->S().Option_Dialogs);
    if (dialogs == nullptr) return Missing("the option dialogs");
    const struct {
        const char* name;
        std::function<void()> open;
    } shown[] = {
        {"backup_setting", [&] { dialogs->Show_BackUp_Setting(); }},
        {"worksize_setting", [&] { dialogs->Show_WorkSize_Setting(); }},
        {"edit_details_option", [&] { dialogs->Show_Edit_Details_Option(0); }},
        {"marvok_setting", [&] { dialogs->Show_Marvok_Setting(); }},
        {"nc_details_option", [&] { dialogs->Show_NC_Details_Option(0); }},
        {"origin_set", [&] { dialogs->Show_Origin_Set_Form(); }},
        {"soundfile_select", [&] { dialogs->Show_SoundFile_Select(); }},
        {"details_option", [&] { dialogs->Show_Details_Option(0); }},
    };
    const Dialog_Runner kept = dialogs->Runner;
    for (const auto& s : shown) {
        dialogs->Runner = Grab_As(QString::fromUtf8(s.name));
        s.open();
    }
    dialogs->Runner = kept;
}

// The four palettes, each shown through its Display menu item.
void Palettes(Program& p) {
    p.Click("mnu_Display_Coordinates_Item");
    p.Click("mnu_Display_Operation_arrangements_Item");
    const struct {
        Palette_Form form;
        const char* name;
    } palettes[] = {
        {Palette_Form::Numerical_Input, "palette_numerical_input"},
        {Palette_Form::Operation_Option, "palette_operation_option"},
        {Palette_Form::Coordinates, "palette_coordinates"},
        {Palette_Form::Operation_Arrangements, "palette_operation_arrangements"},
    };
    for (const auto& palette : palettes) {
        QWidget* w = p.App->Palettes().Palette_Widget(palette.form);
        if (w == nullptr || !w->isVisible()) {
            Missing(palette.name);
            continue;
        }
        Save(*w, QString::fromUtf8(palette.name));
    }
}

// The edit confirmation for each edit kind, through the engine as an edit
// asks it, on the target step.
void Edit_Confirmations(Program& p) {
    Definition& d = p.App->D();
    Services& s = p.App->S();
    auto* port = dynamic_cast<Qt_Make_Sure_Port*>(s.Make_Sure);
    if (port == nullptr) return Missing("the edit confirmation");
    const int16_t target = d.Laser_Data_Target_Point;
    Make_Sure_Request request;
    request.Group_Flag = d.Laser_Data[static_cast<std::size_t>(target)].Group;
    request.Group_Start_Point = request.Group_End_Point = target;
    request.Set_Start_Point = {12.5f, 20.0f};
    request.Set_End_Point = {112.5f, 20.0f};
    request.Move_Displacement = {10.0f, -5.0f};
    const struct {
        int16_t kind;
        const char* name;
    } kinds[] = {{Edit_Delete, "edit_confirmation_delete"},
                 {Edit_Move, "edit_confirmation_move"},
                 {Edit_Modify, "edit_confirmation_modify"},
                 {Edit_Insert, "edit_confirmation_insert"}};
    const int16_t kept_kind = s.Numerical_Input->ComboEdit_ListIndex();
    for (const auto& k : kinds) {
        s.Numerical_Input->Set_ComboEdit_ListIndex(k.kind);
        QApplication::processEvents();
        const QString name = QString::fromUtf8(k.name);
        port->Runner = [name](Make_Sure_Dialog& dialog) {
            dialog.show();
            Save(dialog, name);
            dialog.cmdCancel()->click();
        };
        Make_Sure_Display_SureMessage(d, s, request);
    }
    port->Runner = {};
    s.Numerical_Input->Set_ComboEdit_ListIndex(kept_kind);
}

// The two reference-line questions: the engine's move question, and the
// side panel's add-or-change question after a new value typed in its box.
void Reference_Line_Questions(Program& p) {
    Definition& d = p.App->D();
    Services& s = p.App->S();
    auto* move = dynamic_cast<Qt_Basic_Line_Move_Question*>(s.Basic_Line_Move_Question);
    auto* addition = dynamic_cast<Qt_Basic_Line_Addition_Edit_Question*>(s.Basic_Line_Addition_Edit_Question);
    if (move == nullptr || addition == nullptr) return Missing("the reference-line questions");

    move->Runner = [](Frame_Dialog& dialog) {
        dialog.show();
        Save(dialog, QStringLiteral("question_reference_line_move"));
        static_cast<Make_Sure_BasicLine_Edit_Dialog&>(dialog).Answer_Button(2)->click();
    };
    d.Make_Sure_BasicLine_Edit_Return_code.clear();
    Display_Make_Sure_BasicLine_Edit_X(d, s, 2);
    d.Make_Sure_BasicLine_Edit_Return_code.clear();
    move->Runner = {};

    bool asked = false;
    addition->Runner = [&asked](Frame_Dialog& dialog) {
        asked = true;
        dialog.show();
        Save(dialog, QStringLiteral("question_reference_line_add_or_change"));
        static_cast<BasicLine_AdditionEdit_Dialog&>(dialog).cmdCancel()->click();
    };
    Marvok& w = *p.Window;
    w.Set_ComboBasicLine_ListIndex(Reference_Axis::X, 2);
    w.Set_TextBasicLine_Text(Reference_Axis::X, "123.5");
    w.Line_Entry().TextBasicLine_LostFocus(Reference_Axis::X);
    addition->Runner = {};
    if (!asked) Missing("the add-or-change question");
}

// The questions of the File menu: the save question at New, the material
// question at Save As (answered No, so nothing is written).
void File_Questions(Program& p, Message_Box_Catcher& boxes) {
    p.App->D().Saved_Flag = false;
    boxes.Expect(QStringLiteral("question_save_changes"), QMessageBox::Cancel,
                 [&] { p.Click(Menu_Array_Key("mnu_File_C_Item", 0)); });
    boxes.Expect(QStringLiteral("question_material"), QMessageBox::No,
                 [&] { p.Click(Menu_Array_Key("mnu_File_C_Item", 3)); });
}

// The palette's refusal of typed code whose move the reader cannot follow,
// with the words the engine gives for it.
void Typed_Code_Refusal(Program& p, Message_Box_Catcher& boxes) {
    Definition& d = p.App->D();
    Services& s = p.App->S();
    const Coordinates_Type at = d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point)].End_mm;
    const std::optional<std::string> fault = Typed_Code_Fault(d, s, at, "G28X0.Y0.", 1);
    if (!fault) return Missing("the refusal of typed code");
    // The palette as the operator has it when typing code: its code row named.
    const int16_t kept_operation = s.Numerical_Input->ComboOperation_ListIndex();
    s.Numerical_Input->Set_ComboOperation_ListIndex(Op_Code_Direct);
    QApplication::processEvents();
    boxes.Expect(QStringLiteral("refusal_typed_code_move"), QMessageBox::Ok, [&] {
        Unsavable_Value_Error_Message(d, s, s.Numerical_Input->Frame_Name(NifCodeReferenceDirect_Index), *fault);
    });
    s.Numerical_Input->Set_ComboOperation_ListIndex(kept_operation);
}

// The file insert's refusal of a job file whose steps end the program
// before steps of the job: the box names the file's step that ends it.
void File_Insert_Refusal(Program& p, Message_Box_Catcher& boxes) {
    Definition& d = p.App->D();
    Services& s = p.App->S();
    Laser_Data_Type end;
    end.CodeDirectInput = true;
    end.CodeDirectStrings = "M30;";
    const std::vector<Laser_Data_Type> file{d.Laser_Data[1], end, d.Laser_Data[2]};
    boxes.Expect(QStringLiteral("refusal_file_insert_end"), QMessageBox::Ok, [&] {
        if (!Refuse_Steps_Past_Program_End(d, s, *s.Numerical_Input, -1, 0, true, file,
                                           "/home/operator/jobs/bracket-left.mk3"))
            Missing("the file insert's refusal");
    });
}

// The refusals of an edit for what a step of the job is: a join where the
// reader does not know the tool, and an edit that breaks a parameter entry.
void Edit_Refusals(Program& p, Message_Box_Catcher& boxes) {
    Definition& d = p.App->D();
    Services& s = p.App->S();
    boxes.Expect(QStringLiteral("refusal_unplaced_join"), QMessageBox::Ok, [&] {
        Unplaced_Join_Error_Message(d, s, 6, "G01X60.Y20.;", "ﾃﾞｰﾀ番号4のﾜｰﾄﾞ(G68)の後は工具の位置が分からない");
    });
    boxes.Expect(QStringLiteral("refusal_parameter_entry"), QMessageBox::Ok, [&] {
        Parameter_Entry_Edit_Error_Message(d, s, 4, "G10L52;", "ﾊﾟﾗﾒｰﾀ入力がG11で終わらなくなる");
    });
}

// The two viewers of the Tools menu, opened and closed again.
void Viewers(Program& p) {
    p.Click("mnu_Tools_DisplayNCData_Item");
    if (auto* nc = Find_Window<NC_Data_Indication_Form>()) {
        Save(*nc, QStringLiteral("nc_viewer"));
        nc->close();
    } else {
        Missing("the NC viewer");
    }
    p.Click("mnu_Tools_DebugLaserData_Item");
    if (auto* debug = Find_Window<Program_Debug>()) {
        Save(*debug, QStringLiteral("step_debug_viewer"));
        debug->close();
    } else {
        Missing("the step debug viewer");
    }
    QApplication::processEvents();
}

void About_Window(Program& p) {
    bool shown = false;
    p.Window->Menu_Commands().Modal_Runner = [&shown](QDialog& dialog) {
        shown = true;
        dialog.show();
        Save(dialog, QStringLiteral("about"));
        dialog.reject();
    };
    p.Click("mnu_Help_Version_Item");
    p.Window->Menu_Commands().Modal_Runner = {};
    if (!shown) Missing("the about window");
}

// The progress window as the redraw shows it, part way through.
void Progress_Window(Program& p) {
    Marvok& w = *p.Window;
    w.Show_GraphDrawProgress("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの描画処理中");
    w.Set_GraphProgressBar(42);
    if (GraphDrawProgress* progress = w.Progress_Window()) Save(*progress, QStringLiteral("progress"));
    else Missing("the progress window");
    w.Unload_GraphDrawProgress();
}

void Customise_Dialog_Window(Program& p) {
    bool shown = false;
    p.Window->Set_Customise_Runner([&shown](QDialog& dialog) {
        shown = true;
        dialog.show();
        Save(dialog, QStringLiteral("toolbar_customise"));
        return false;
    });
    p.Window->Window_Commands_Object().popupmnu_Toolbar_Customize_Item_Click();
    p.Window->Set_Customise_Runner({});
    if (!shown) Missing("the toolbar customise dialog");
}

// The real file dialog, shown on a folder of job files, grabbed once its
// list has been read, then cancelled.
class Grabbing_Chooser : public Qt_File_Chooser {
public:
    explicit Grabbing_Chooser(QString folder) : folder_(std::move(folder)) {}
    QString Name;

protected:
    bool Run(QFileDialog& dialog) override {
        dialog.setDirectory(folder_);
        dialog.show();
        // The list is read in the background: wait for it, a little.
        QElapsedTimer waited;
        waited.start();
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        while (waited.elapsed() < 3000 &&
               (view == nullptr || view->model() == nullptr ||
                view->model()->rowCount(view->rootIndex()) == 0)) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        }
        QApplication::processEvents();
        Save(dialog, Name);
        return false;
    }

private:
    QString folder_;
};

void File_Dialogs(Program& p) {
    const QString folder = p.Home.filePath(QStringLiteral("jobs"));
    QDir().mkpath(folder);
    for (const char* name : {"部品A_2026年12月.mk3", "部品A_2026年12月.NC", "bracket-left.mk3", "bracket-left.NC"}) {
        QFile file(folder + QStringLiteral("/") + QString::fromUtf8(name));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(12345, 'x'));
    }
    Grabbing_Chooser chooser(folder);
    chooser.Name = QStringLiteral("file_dialog_open");
    chooser.Open_File("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾃﾞｰﾀﾌｧｲﾙを開く", "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3|NCﾃﾞｰﾀﾌｧｲﾙ (*.NC)|*.NC");
    chooser.Name = QStringLiteral("file_dialog_save");
    chooser.Save_File("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾃﾞｰﾀﾌｧｲﾙを保存する", "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3",
                      (folder + QStringLiteral("/bracket-left")).toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Marvok");
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    Folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(Folder)) {
        std::fprintf(stderr, "screenshots: %s cannot be made\n", argv[1]);
        return 1;
    }

    try {
        Program p;
        Message_Box_Catcher boxes;

        // Start-up: the splash, then the main window its timer makes.
        p.App->Start();
        Splash_Window* splash = p.App->Splash();
        if (splash == nullptr) {
            Missing("the splash");
            return 1;
        }
        splash->SplashTimer().stop();
        Save(*splash, QStringLiteral("splash"));
        splash->Form().SplashTimer_Timer();
        p.Window = p.App->Main_Window();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (p.Window == nullptr) {
            Missing("the main window");
            return 1;
        }

        // A job of a few dozen steps of every kind, drawn as after reading it.
        Definition& d = p.App->D();
        marvok::testing::Generate_Job(d, p.App->S(), Job_Steps, 13);
        d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = Job_Steps / 2;
        p.Window->Display_ToolBar();
        p.Window->Form_Resize();
        p.Click("mnu_Display_Resize_Item");

        Palettes(p);
        Save(*p.Window, QStringLiteral("main_window_design"));
        p.Click("mnu_Mode_Draft");
        Save(*p.Window, QStringLiteral("main_window_drawing_view"));
        p.Click("mnu_Mode_Design");

        Edit_Confirmations(p);
        Reference_Line_Questions(p);
        Viewers(p);
        About_Window(p);
        Progress_Window(p);
        Customise_Dialog_Window(p);
        Option_Dialogs(p);
        File_Questions(p, boxes);
        Typed_Code_Refusal(p, boxes);
        File_Insert_Refusal(p, boxes);
        Edit_Refusals(p, boxes);
        File_Dialogs(p);
    } catch (const marvok::testing::Program_Ended& e) {
        std::fprintf(stderr, "screenshots: the program ended (%d)\n", e.Exit_Code);
        ++Failures;
    }
    std::printf("%d screenshots in %s\n", Shots, argv[1]);
    return Failures == 0 && Shots > 0 ? 0 : 1;
}
