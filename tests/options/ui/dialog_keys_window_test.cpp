// Keys and the pointer in the settings dialogs of the started program: Enter
// on a focused button presses that button, OK being the default otherwise;
// a tick in the sound files dialog's list changes only the tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include "main_window/ui/marvok_window.h"
#include "options/marvok_setting.h"
#include "options/soundfile_select.h"
#include "options/ui/backup_setting_dialog.h"
#include "options/ui/marvok_setting_dialog.h"
#include "options/ui/qt_option_dialogs.h"
#include "options/ui/soundfile_select_dialog.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

struct Dialog_Keys : ::testing::Test, testing::Running_Program {
    Dialog_Keys() {
        Start();
        dialogs = dynamic_cast<Qt_Option_Dialogs*>(s().Option_Dialogs);
    }
    ~Dialog_Keys() override {
        if (dialogs != nullptr) dialogs->Runner = nullptr;
        if (Window != nullptr) Exit();
    }

    // One opening of a dialog from its menu item, `act` done to the window
    // as the operator sees it.
    template <typename Dialog>
    void Open(const char* menu_key, const std::function<void(Dialog&)>& act) {
        ASSERT_NE(dialogs, nullptr);
        bool opened = false;
        dialogs->Runner = [&](Frame_Dialog& frame) {
            auto* dialog = dynamic_cast<Dialog*>(&frame);
            ASSERT_NE(dialog, nullptr);
            opened = true;
            dialog->show();
            dialog->activateWindow();
            QApplication::processEvents();
            act(*dialog);
        };
        Click(menu_key);
        dialogs->Runner = nullptr;
        EXPECT_TRUE(opened) << menu_key;
    }

    // Enter on the control, which has the keyboard focus.
    static void Enter_On(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    Qt_Option_Dialogs* dialogs = nullptr;
};

enum class Focused { OK, Cancel, Box };

struct Backup_Case {
    const char* Name;
    Focused Focus;
    bool Taken;  // the dialog's edits reach the settings
};

class Backup_Dialog_Keys : public Dialog_Keys, public ::testing::WithParamInterface<Backup_Case> {};

TEST_P(Backup_Dialog_Keys, EnterPressesTheFocusedButtonAndOKFromTheBox) {
    const bool backup = Window->AutoBackUp;
    const int16_t minutes = Window->AutoBackUpTime;
    int result = -1;
    Open<BackUp_Setting_Dialog>("mnu_Tools_BackUp_Setting_Item", [&](BackUp_Setting_Dialog& dialog) {
        if (!backup) dialog.chkBackUp()->click();
        dialog.UpDownBackUpMinute()->Up_Button()->click();
        switch (GetParam().Focus) {
            case Focused::OK: Enter_On(dialog.cmdOK()); break;
            case Focused::Cancel: Enter_On(dialog.cmdCancel()); break;
            case Focused::Box: Enter_On(dialog.text_BackUp_Time()); break;
        }
        result = dialog.result();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(result, GetParam().Taken ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(Window->AutoBackUp, GetParam().Taken ? true : backup);
    EXPECT_EQ(Window->AutoBackUpTime, GetParam().Taken ? minutes + 1 : minutes);
}

INSTANTIATE_TEST_SUITE_P(Focus, Backup_Dialog_Keys,
                         ::testing::Values(Backup_Case{"OK", Focused::OK, true},
                                           Backup_Case{"Cancel", Focused::Cancel, false},
                                           Backup_Case{"TimeBox", Focused::Box, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// "既定値" from the keyboard sets the shown tab to the defaults and leaves
// the dialog open; Cancel from the keyboard then keeps the old values.
TEST_F(Dialog_Keys, BehaviourDialogEnterOnDefaultsThenOnCancel) {
    const bool hint = Window->ShowHint_Support;
    Open<Marvok_Setting_Dialog>("mnu_Option_MarvokSetting_Item", [&](Marvok_Setting_Dialog& dialog) {
        QCheckBox* check = dialog.Basic_Check(Marvok_Setting_Model::Row_ShowHint);
        // A new start holds the defaults: the box shows the default at first.
        const bool by_default = check->isChecked();
        check->click();
        ASSERT_NE(check->isChecked(), by_default);
        ASSERT_NE(dialog.cmdFixed(), nullptr);
        Enter_On(dialog.cmdFixed());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(check->isChecked(), by_default);
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);

        check->click();
        Enter_On(dialog.cmdCancel());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    });
    EXPECT_EQ(Window->ShowHint_Support, hint);

    // OK stays the default: Enter on a box of the dialog takes the edit.
    Open<Marvok_Setting_Dialog>("mnu_Option_MarvokSetting_Item", [&](Marvok_Setting_Dialog& dialog) {
        QCheckBox* check = dialog.Basic_Check(Marvok_Setting_Model::Row_ShowHint);
        check->click();
        Enter_On(check);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_EQ(Window->ShowHint_Support, !hint);
}

// A tick changes the tick alone: the selection, and the file the box shows,
// stay with the selected event until a click on a row moves them.
TEST_F(Dialog_Keys, SoundDialogATickLeavesTheSelectionWhereItIs) {
    Open<SoundFile_Select_Dialog>("mnu_Option_SoundFile_Item", [&](SoundFile_Select_Dialog& dialog) {
        auto& model = static_cast<SoundFile_Select_Model&>(dialog.Model());
        Sound_Event_List* list = dialog.ListViewSound();
        ASSERT_EQ(list->currentRow(), 0);
        const auto file = [&](int event) { return QString::fromStdString(model.Sound_FileName(event)); };
        ASSERT_NE(file(0), file(5));

        const auto tick = [&](int row) {
            const QRect box = list->Tick_Rect(row);
            ASSERT_FALSE(box.isEmpty()) << row;
            const bool before = model.Item_Checked(row);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
            EXPECT_NE(model.Item_Checked(row), before) << row;
            EXPECT_EQ(list->item(row)->checkState() == Qt::Checked, model.Item_Checked(row)) << row;
        };

        // Before any click: the first event is the selected one.
        tick(5);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(model.Selected_Item(), 0);
        EXPECT_EQ(dialog.textSoundFileName()->text(), file(0));

        // A click on the row's text selects it; a tick elsewhere keeps it.
        const QRect row = list->visualItemRect(list->item(5));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 4, row.center().y()));
        EXPECT_EQ(list->currentRow(), 5);
        EXPECT_EQ(dialog.textSoundFileName()->text(), file(5));
        tick(2);
        tick(2);
        EXPECT_EQ(list->currentRow(), 5);
        EXPECT_EQ(model.Selected_Item(), 5);
        EXPECT_EQ(dialog.textSoundFileName()->text(), file(5));

        // The keys move the selection.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentRow(), 6);
        EXPECT_EQ(dialog.textSoundFileName()->text(), file(6));
        QTest::mouseClick(dialog.cmdCancel(), Qt::LeftButton);
    });
}

}  // namespace
}  // namespace marvok
