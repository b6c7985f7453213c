/*
 * Drives the NC details dialog through its widgets, from layout and captions to the path of an
 * edited code into the NC text. Each test puts values in the settings, lets Open run a function on
 * the live window, and afterwards compares the settings and the dialog's result. Messages are
 * announced with Expect before the click that raises them, and tests of refused input correct the
 * box and press OK again in the same opening. A port that counts rebuilds joins the option logic
 * to a real viewer, so the last tests can follow a change into the viewer, the saved program and
 * the reader.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "../../engine/nc_test_env.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/ui/nc_viewer_window.h"
#include "files/job_file_procedures.h"
#include "files/nc_program_reader.h"
#include "files/shift_jis_text.h"
#include "options/ui/nc_details_option_dialog.h"
#include "options/ui/qt_option_dialogs.h"

namespace marvok {
namespace {

using testing::NC_Env;
using testing::Step;
using Model = NC_Details_Option_Model;

// Replaces the box's text by typing: everything selected, then the keys.
void Type_Over(QLineEdit* box, const QString& text) {
    // Typing goes through key events because setText would not emit textEdited and would bypass a
    // validator, unlike an operator's input. Backspace removes the selection, so an empty text
    // simply clears the box. The key code can be 0, since a line edit inserts the text the event
    // carries.
    box->setFocus();
    box->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// The NC viewer as the logic reaches it.
class NC_Viewer_Port : public Viewer_Port {
public:
    explicit NC_Viewer_Port(NC_Viewer& viewer) : viewer_(viewer) {}
    void Debug_Laser_Data() override {}
    void Debug_Laser_Data_Sub() override {}
    // Counts the call and passes it on to the real viewer, so a test can check both how often the
    // text was rebuilt and what it became.
    void Make_NC_Data_Display() override {
        ++Rebuilds;
        viewer_.Make_NC_Data_Display();
    }
    int Rebuilds = 0;

private:
    NC_Viewer& viewer_;
};

// The order of the members matters: d refers into env, the viewer and the dialogs are given the
// main window, and the port refers to the viewer. Destruction runs the other way, so the main
// window outlives the viewer and dialogs that were handed its pointer.
class NC_Details_Window : public ::testing::Test {
protected:
    NC_Details_Window() : dialogs(d, env.S, main_window.get()) {
        env.Parent.SoundOn = false;
        env.S.Viewers = &viewer_port;
        main_window->resize(900, 700);
    }
    // Runs one opening on the tab, doing `act` to the window.
    void Open(int16_t tab, const std::function<void(NC_Details_Option_Dialog&)>& act) {
        dialogs.Runner = [&](Frame_Dialog& frame) {
            auto* dialog = dynamic_cast<NC_Details_Option_Dialog*>(&frame);
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // Read here because the dialog is only reachable inside the runner. If the cast above
            // fails, the result of an earlier opening stays in place.
            result = dialog->result();
        };
        dialogs.Show_NC_Details_Option(tab);
    }

    NC_Env env;
    Definition& d = env.d();
    std::unique_ptr<QWidget> main_window = std::make_unique<QWidget>();
    NC_Viewer viewer{d, env.S, main_window.get()};
    NC_Viewer_Port viewer_port{viewer};
    Qt_Option_Dialogs dialogs;
    // -1 is neither Accepted (1) nor Rejected (0), so a test whose dialog never ran cannot pass
    // its result check by accident.
    int result = -1;
};

TEST_F(NC_Details_Window, OpensOnTheTabTheMenuItemNames) {
    struct Case {
        int16_t Tab;
        const char* Caption;
    };
    // Every case is a fresh opening ended by Cancel, so no case inherits the tab that the one
    // before it left showing.
    for (const Case& c : {Case{0, "加工開始･終了"}, Case{1, "ﾋﾞｰﾑON･OFF"}, Case{2, "ｼｰｹﾝｽ番号/特定ｺｰﾄﾞ"},
                          Case{3, "Gｺｰﾄﾞ 1"}, Case{6, "Mｺｰﾄﾞ 1"}}) {
        Open(c.Tab, [&](NC_Details_Option_Dialog& dialog) {
            ASSERT_NE(dialog.Tabs(), nullptr);
            EXPECT_EQ(dialog.Tabs()->count(), 8);
            EXPECT_EQ(dialog.Tabs()->currentIndex(), c.Tab);
            EXPECT_EQ(dialog.Tabs()->tabText(c.Tab), QString::fromUtf8(c.Caption));
            dialog.cmdCancel()->click();
        });
    }
}

TEST_F(NC_Details_Window, IsLaidOutInTwipsWithTheCodePagesMadeFromTheCatalogue) {
    Open(3, [&](NC_Details_Option_Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  NCﾃﾞｰﾀ詳細設定");
        EXPECT_EQ(dialog.size(), QSize(651, 476));
        EXPECT_EQ(dialog.Tabs()->geometry(), QRect(8, 8, 633, 433));
        EXPECT_EQ(dialog.cmdFixed()->geometry(), QRect(400, 448, 65, 21));
        EXPECT_EQ(dialog.cmdOK()->geometry(), QRect(488, 448, 65, 21));
        EXPECT_EQ(dialog.cmdCancel()->geometry(), QRect(576, 448, 65, 21));
        EXPECT_TRUE(dialog.cmdOK()->isDefault());
        EXPECT_EQ(dialog.cmdOK()->toolTip(), "設定を適応");
        EXPECT_EQ(dialog.cmdFixed()->toolTip(), "現在のﾀﾌﾞの設定を規定値にする");
        // Entries 11 and 51 head the right frames of the first and third G pages.
        for (const int i : {0, 11, 21, 43, 51, 60}) {
            QLineEdit* box = dialog.txtGCordSetting(i);
            QLabel* label = dialog.labGCordSetting(i);
            // The settings of a new environment hold the defaults, so each box has to show the
            // word of the default table at the same index.
            EXPECT_EQ(box->text(), QString::fromUtf8(Default_GCord_Table[static_cast<std::size_t>(i)].Word));
            EXPECT_EQ(label->text(), QString::fromUtf8(Default_GCord_Table[static_cast<std::size_t>(i)].Caption));
            EXPECT_EQ(box->toolTip(), "Gｺｰﾄﾞ(Gも記入)");
            EXPECT_EQ(label->toolTip(), "機能");
            auto* frame = qobject_cast<QGroupBox*>(box->parentWidget());
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->title(), "Gｺｰﾄﾞの設定");
            // The frame is the box's parent, which tells the columns apart: entries 0 and 43 sit
            // in left frames at x = 8, while 11, 21, 51 and 60 sit in right frames at x = 304. The
            // box itself is at 232 inside either frame.
            EXPECT_EQ(frame->x(), (i == 11 || i == 21 || i == 51 || i == 60) ? 304 : 8) << i;
            EXPECT_EQ(box->x(), 232);
        }
        // Rows step 24 pixels and the first clears the frame's title.
        EXPECT_EQ(dialog.txtGCordSetting(0)->y(), 24);
        // Ten rows below the first: 24 + 10 * 24 = 264.
        EXPECT_EQ(dialog.txtGCordSetting(10)->y(), 24 + 240);
        EXPECT_GE(dialog.txtGCordSetting(0)->y(), dialog.txtGCordSetting(0)->parentWidget()->contentsRect().top());
        EXPECT_EQ(dialog.txtMCordSetting(37)->toolTip(), "Mｺｰﾄﾞ(Mも記入)");
        EXPECT_EQ(dialog.Text_Box(Model::txtSequenceNoWord)->toolTip(), "NCﾃﾞｰﾀのｼｰｹﾝｽ番号のﾜｰﾄﾞ(1文字)");
        // The G pages are tabs 3 to 5, so index 5 is the third of them.
        auto* note = dialog.Tabs()->widget(5)->findChild<QLabel*>("labGCordNonimplement");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), QString::fromUtf8(Code_Table_Mark_Note));
        // The model's text breaks its lines with CRLF and the label with LF alone, so the breaks
        // are converted before comparing.
        EXPECT_EQ(dialog.Explanation_Label(Model::Start_End_Tab)->text(),
                  QString::fromStdString(Model::Explanation(Model::Start_End_Tab)).replace("\r\n", "\n"));
        dialog.cmdCancel()->click();
    });
}

// Every caption fits its control in the dialog's font: no clipped text.
TEST_F(NC_Details_Window, NoCaptionIsCut) {
    Open(0, [&](NC_Details_Option_Dialog& dialog) {
        dialog.show();
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            // A wrapped label has no single natural height; it depends on the width, so it is
            // asked for the height at its present width. Its width is not checked below, because
            // wrapping takes care of that.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            EXPECT_LE(needed, label->height()) << label->objectName().toStdString() << " " << label->text().toStdString();
            if (!label->wordWrap()) {
                EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
            }
        }
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
        // All eight tabs in one row, without scroll buttons.
        EXPECT_LE(dialog.Tabs()->tabBar()->sizeHint().width(), dialog.Tabs()->width());
        // The page's own controls stay inside it.
        for (int tab = 0; tab < dialog.Tabs()->count(); ++tab) {
            QWidget* page = dialog.Tabs()->widget(tab);
            // Direct children only: geometry() is relative to the parent, so a control inside a
            // frame would be measured against the wrong origin.
            for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(page->rect().contains(child->geometry())) << tab << " " << child->objectName().toStdString();
        }
        dialog.cmdCancel()->click();
    });
}

TEST_F(NC_Details_Window, BlocksAreEditedWithLFAndStoredWithCRLF) {
    d.Process_Start = "M66;\r\nG90;";
    d.Process_End = "M02;";
    Open(0, [&](NC_Details_Option_Dialog& dialog) {
        EXPECT_EQ(dialog.txtProcessStart()->toPlainText(), "M66;\nG90;");
        QPlainTextEdit* box = dialog.txtProcessEnd();
        // insertPlainText writes at the cursor, so the cursor has to be moved behind the existing
        // text first.
        box->moveCursor(QTextCursor::End);
        box->insertPlainText("\n%;");
        // One click unticks the box, which is why the flag is expected to be false after OK.
        dialog.Check(Model::checkWriteProcessEndCommand_at_ncfile)->click();
        dialog.cmdOK()->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // This block was shown but not edited: its line break went from CRLF to LF and back without
    // being doubled or lost.
    EXPECT_EQ(d.Process_Start, "M66;\r\nG90;");
    EXPECT_EQ(d.Process_End, "M02;\r\n%;");
    EXPECT_FALSE(d.Process_End_Write_at_nc);
}

TEST_F(NC_Details_Window, ABlockHoldingAJobFileDelimiterKeepsTheDialogOnItsBox) {
    d.Process_Start = "M66;";
    d.Process_End = "M02;";
    Open(0, [&](NC_Details_Option_Dialog& dialog) {
        dialog.show();
        QPlainTextEdit* box = dialog.txtProcessEnd();
        box->moveCursor(QTextCursor::End);
        box->insertPlainText("\n[%];");
        // Leaves the tab of the faulty box on purpose; the later checks on tab and focus then show
        // that the dialog itself went back there.
        dialog.Tabs()->setCurrentIndex(3);
        ASSERT_NE(dialog.focusWidget(), box);
        env.Messages.Expect("文字設定 ｴﾗｰ");
        dialog.cmdOK()->click();
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
        EXPECT_EQ(dialog.focusWidget(), box);
        EXPECT_EQ(box->toPlainText(), "M02;\n[%];");
        // The refused text stays in the box for correction while the setting keeps its old value.
        EXPECT_EQ(d.Process_End, "M02;");
        // The per cent sign remains and only the brackets go, so it is the brackets that were
        // refused.
        box->setPlainText("M02;\n%;");
        dialog.cmdOK()->click();
    });
    EXPECT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(d.Process_End, "M02;\r\n%;");
}

TEST_F(NC_Details_Window, ABeamCodeHoldingAJobFileDelimiterKeepsTheDialogOnItsBox) {
    // The code in use is kept apart from the metal setting, so it is remembered here to show that
    // the refusal changes neither.
    const std::string beam_code_in_use = d.BeamON_NC_Code;
    Open(Model::Beam_Tab, [&](NC_Details_Option_Dialog& dialog) {
        dialog.show();
        QLineEdit* box = dialog.Text_Box(Model::txtMetalBeamOn);
        Type_Over(box, "M10,1");
        // A change on another tab, which the refusal must not write either.
        dialog.Tabs()->setCurrentIndex(Model::GCord1_Tab);
        Type_Over(dialog.txtGCordSetting(1), "G1");
        ASSERT_NE(dialog.focusWidget(), box);
        env.Messages.Expect("文字設定 ｴﾗｰ");
        dialog.cmdOK()->click();
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        EXPECT_EQ(env.Messages.Shown[0].Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  文字設定 ｴﾗｰ");
        // The message names both the character refused, here the comma, and the box it stands in,
        // so the operator can find it.
        EXPECT_EQ(env.Messages.Shown[0].Text,
                  "保存できない文字があります。\r\n確認して再度、設定して下さい。\r\n\r\n"
                  "内容  文字(,)はﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのﾌｧｲﾙに保存できません\r\n"
                  "場所  ﾋﾞｰﾑONのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号");
        EXPECT_EQ(env.Messages.Shown[0].Icon, Message_Icon::Warning);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Tabs()->currentIndex(), Model::Beam_Tab);
        EXPECT_EQ(dialog.focusWidget(), box);
        EXPECT_EQ(box->text(), "M10,1");
        EXPECT_EQ(d.MetalBeamON, "L9100");
        EXPECT_EQ(d.BeamON_NC_Code, beam_code_in_use);
        // A refusal is all or nothing: the valid G1 on the other tab is not stored either. Code
        // that wrote each page as it was checked would fail here.
        EXPECT_EQ(d.GCord_Table[1], "G01");
        Type_Over(box, "M10");
        dialog.cmdOK()->click();
    });
    EXPECT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(d.MetalBeamON, "M10");
    // The edit on the other tab survived the refusal inside the dialog and is stored by the second
    // OK without being typed again.
    EXPECT_EQ(d.GCord_Table[1], "G1");
}

TEST_F(NC_Details_Window, NumberingControlsFollowTheTickAndARefusedDigitCountKeepsTheDialogOnIt) {
    d.WriteSequenceNo = true;
    d.AddSequenceNoToReferenceBlock = true;
    Open(6, [&](NC_Details_Option_Dialog& dialog) {
        dialog.show();
        dialog.Tabs()->setCurrentIndex(2);
        // Turning numbering off clears and greys the reference block box and greys the digit count
        // with its labels. The word box is independent of the tick and stays usable.
        dialog.checkWriteSequenceNo()->click();
        EXPECT_FALSE(dialog.checkAddSequenceNoToReferenceBlock()->isChecked());
        EXPECT_FALSE(dialog.checkAddSequenceNoToReferenceBlock()->isEnabled());
        EXPECT_FALSE(dialog.UpDownSequenceNoPlace()->Text_Box()->isEnabled());
        EXPECT_FALSE(dialog.labSequenceNoPlace1()->isEnabled());
        EXPECT_FALSE(dialog.labSequenceNoPlace2()->isEnabled());
        EXPECT_TRUE(dialog.Text_Box(Model::txtSequenceNoWord)->isEnabled());
        dialog.checkWriteSequenceNo()->click();
        // The tick cleared above comes back: the dialog remembers the earlier choice while
        // numbering is off, so switching off and on loses nothing.
        EXPECT_TRUE(dialog.checkAddSequenceNoToReferenceBlock()->isChecked());
        EXPECT_TRUE(dialog.UpDownSequenceNoPlace()->Up_Button()->isEnabled());
        dialog.UpDownSequenceNoPlace()->Up_Button()->click();
        EXPECT_EQ(dialog.UpDownSequenceNoPlace()->Text_Box()->text(), "5");

        // The box accepts 30000 while typing; the refusal comes only with OK, which returns from
        // tab 7 to this box and leaves the number there to be corrected.
        Type_Over(dialog.UpDownSequenceNoPlace()->Text_Box(), "30000");
        dialog.Tabs()->setCurrentIndex(7);
        env.Messages.Expect("数値設定 ｴﾗｰ");
        dialog.cmdOK()->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 2);
        EXPECT_EQ(dialog.focusWidget(), dialog.UpDownSequenceNoPlace()->Text_Box());
        EXPECT_EQ(dialog.UpDownSequenceNoPlace()->Text_Box()->text(), "30000");
        Type_Over(dialog.UpDownSequenceNoPlace()->Text_Box(), "12");
        dialog.cmdOK()->click();
    });
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(d.SequenceNoPlace, 12);
}

TEST_F(NC_Details_Window, DefaultsThenCancelLeaveMemoryAsItWas) {
    // Both values differ from the defaults, G03 and L9100, so it shows whether the defaults
    // reached the boxes and whether they leaked into the settings.
    d.GCord_Table[3] = "G3";
    d.MetalBeamON = "";
    Open(1, [&](NC_Details_Option_Dialog& dialog) {
        dialog.cmdFixed()->click();
        EXPECT_EQ(dialog.Text_Box(Model::txtMetalBeamOn)->text(), "L9100");
        // The defaults button works on the shown tab only, so it is pressed once on each of the
        // two tabs.
        dialog.Tabs()->setCurrentIndex(3);
        dialog.cmdFixed()->click();
        EXPECT_EQ(dialog.txtGCordSetting(3)->text(), "G03");
        dialog.cmdCancel()->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(d.GCord_Table[3], "G3");
    EXPECT_EQ(d.MetalBeamON, "");
}

TEST_F(NC_Details_Window, EqualBeamCodesAreWarnedOfOnceAndTheDialogClosesWithThem) {
    Open(1, [&](NC_Details_Option_Dialog& dialog) {
        // L9100 is already the default code for beam on, so typing it here makes the two codes
        // equal.
        Type_Over(dialog.Text_Box(Model::txtMetalBeamOff), "L9100");
        env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾋﾞｰﾑONとﾋﾞｰﾑOFF設定 ｴﾗｰ");
        dialog.cmdOK()->click();
    });
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(env.Messages.Shown.size(), 1u);
    // Unlike a forbidden character, equal codes only bring a warning: the dialog still closes and
    // both settings, as well as the codes in use, end up the same.
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(d.MetalBeamOFF, "L9100");
    EXPECT_EQ(d.BeamOFF_NC_Code, d.BeamON_NC_Code);
}

// A changed code reaches the NC text: the viewer, the NC program file the
// job saves, and the NC reader.
TEST_F(NC_Details_Window, AChangedCodeReachesTheNCTextEverywhere) {
    d.Laser_Data[1] = Step(Op_Straight_Move, {0, 0}, {10, 0});
    d.Laser_Data[2] = Step(Op_Straight_Cut, {10, 0}, {20, 0}, Empty_Option, 500);
    // The steps already carry NC text in the old words, so the test can see that text rewritten
    // and not merely generated anew.
    d.Laser_Data[1].CodeDirectStrings = "G00X10.Y0.;";
    d.Laser_Data[2].CodeDirectStrings = "G01X20.Y0.F500;";
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = 2;

    // With the viewer closed nothing is built.
    Open(1, [&](NC_Details_Option_Dialog& dialog) { dialog.cmdOK()->click(); });
    EXPECT_EQ(viewer_port.Rebuilds, 0);

    // Opening the viewer gives it a form; from here on an accepted dialog has a text on display to
    // rebuild.
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    ASSERT_NE(viewer.Form(), nullptr);
    Open(1, [&](NC_Details_Option_Dialog& dialog) {
        // With both beam boxes empty, the words of M entries 27 and 28 take over, so M186 and M187
        // are expected around the cut.
        Type_Over(dialog.Text_Box(Model::txtMetalBeamOn), "");
        Type_Over(dialog.Text_Box(Model::txtMetalBeamOff), "");
        dialog.Tabs()->setCurrentIndex(3);
        Type_Over(dialog.txtGCordSetting(1), "G1");
        dialog.Tabs()->setCurrentIndex(7);
        Type_Over(dialog.txtMCordSetting(27), "M186");
        Type_Over(dialog.txtMCordSetting(28), "M187");
        dialog.cmdOK()->click();
    });
    ASSERT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(d.MetalBeamON, "");
    EXPECT_EQ(d.GCord_Table[1], "G1");
    // Only the word changes: G01X20. becomes G1X20. while coordinates, feed and semicolon stay,
    // and the two M words stand on lines of their own.
    const std::string cut = "\r\nM186\r\nG1X20.Y0.F500;\r\nM187\r\n";
    // Five boxes were edited, yet the text is built once for the whole OK.
    EXPECT_EQ(viewer_port.Rebuilds, 1);
    EXPECT_NE(viewer.Form()->NC_Text().find(cut), std::string::npos) << viewer.Form()->NC_Text();
    EXPECT_NE(Build_NC_Program(d, env.S).Text.find(cut), std::string::npos);
    EXPECT_EQ(d.Laser_Data[2].CodeDirectStrings, "G1X20.Y0.F500;");

    // The NC program file of the saved job.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Saving the job also writes the NC program beside it, under the same name with the ending NC.
    env.Parent.Data_File_Path = folder.path().toStdString() + "/job.mk3";
    File_Write_Marvok_Data(d, env.S);
    EXPECT_TRUE(d.Saved_Flag);
    QFile nc(folder.path() + "/job.NC");
    ASSERT_TRUE(nc.open(QIODevice::ReadOnly));
    const QByteArray bytes = nc.readAll();
    // The file is in Shift JIS, so it is decoded before the search. A failed decoding yields an
    // empty text, in which the cut is not found, and the check fails as it should.
    EXPECT_NE(Decode_Shift_JIS(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                  .value_or("")
                  .find(cut),
              std::string::npos);

    // An NC program in the new words reads back as a straight cut.
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, "G1X10.Y0.");
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.Records.size(), 1u);
    EXPECT_EQ(read.Records[0].Operation, Op_Straight_Cut);
    EXPECT_EQ(read.Records[0].End_mm, (Coordinates_Type{10, 0}));
    viewer.Form()->close();
}

// Pictures of the pages for a person to look at: saved when the environment
// names a folder.
TEST_F(NC_Details_Window, Pictures) {
    // An unset variable gives an empty array. The pages are still opened and grabbed in that case,
    // so the test checks every page on each run and only the saving is left out.
    const QByteArray folder = qgetenv("MARVOK_SCREENSHOT_DIR");
    Open(0, [&](NC_Details_Option_Dialog& dialog) {
        dialog.show();
        for (int tab = 0; tab < dialog.Tabs()->count(); ++tab) {
            dialog.Tabs()->setCurrentIndex(tab);
            const QImage image = dialog.grab().toImage();
            EXPECT_FALSE(image.isNull());
            if (!folder.isEmpty())
                image.save(QString::fromLocal8Bit(folder) + QStringLiteral("/nc_details_tab%1.png").arg(tab));
        }
        dialog.Tabs()->setCurrentIndex(Model::Sequence_Tab);
        // Takes the numbering page a second time after a click on its tick, to have its controls
        // in their other state as well.
        dialog.checkWriteSequenceNo()->click();
        if (!folder.isEmpty()) dialog.grab().save(QString::fromLocal8Bit(folder) + "/nc_details_tab2_numbered.png");
        dialog.cmdCancel()->click();
    });
}

}  // namespace
}  // namespace marvok
