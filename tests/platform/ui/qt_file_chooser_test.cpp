/*
 * Checks how filter strings become Qt name filters and how the open and save dialogs are set up
 * and answered. Scripted_Chooser overrides Run, the point where the dialog would wait for the
 * operator, records the dialog's settings and hands it to a function that the test supplies. That
 * function's true or false stands for accept or cancel, and the chooser turns it into a path or
 * nullopt.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QTemporaryDir>

#include <functional>

#include "platform/qt_file_chooser.h"

namespace marvok {
namespace {

// The input alternates description and patterns, split at '|'. A pattern already in brackets in
// the description is replaced, not doubled, and each pattern is followed by its other letter case.
// "*.*" has no letters and so appears once, and an empty filter gives an empty list.
TEST(Qt_Name_Filters, ListEachPatternInBothLetterCases) {
    struct Case {
        const char* Filter;
        QStringList Expected;
    };
    const Case cases[] = {
        {"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3", {"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3 *.MK3)"}},
        {"NC (*.NC)|*.NC|All|*.*", {"NC (*.NC *.nc)", "All (*.*)"}},
        {"Jobs|*.mk3;*.mkr", {"Jobs (*.mk3 *.MK3 *.mkr *.MKR)"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Qt_Name_Filters(c.Filter), c.Expected) << c.Filter;
}

// Drives the dialog in place of the operator.
class Scripted_Chooser : public Qt_File_Chooser {
public:
    // Set this before opening a dialog, since calling an empty std::function throws.
    std::function<bool(QFileDialog&)> Operator;
    QString Title;
    QStringList Filters;
    QFileDialog::FileMode Mode = QFileDialog::AnyFile;

protected:
    // The settings are copied before Operator runs, so they show what the chooser prepared and not
    // what the script changed.
    bool Run(QFileDialog& dialog) override {
        Title = dialog.windowTitle();
        Filters = dialog.nameFilters();
        Mode = dialog.fileMode();
        return Operator(dialog);
    }
};

TEST(Qt_File_Chooser, GivesThePathChosenOrNothingOnCancel) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("JOB.MK3");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file has to exist on disk, because the dialog is expected in ExistingFile mode.
    file.close();

    Scripted_Chooser chooser;
    chooser.Operator = [&](QFileDialog& dialog) {
        dialog.setDirectory(dir.path());
        dialog.selectFile(path);
        return true;
    };
    EXPECT_EQ(chooser.Open_File("ﾃﾞｰﾀﾌｧｲﾙを挿入する", "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3"),
              std::optional<std::string>(path.toStdString()));
    EXPECT_EQ(chooser.Title, "ﾃﾞｰﾀﾌｧｲﾙを挿入する");
    EXPECT_EQ(chooser.Filters, QStringList{"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3 *.MK3)"});
    EXPECT_EQ(chooser.Mode, QFileDialog::ExistingFile);

    chooser.Operator = [](QFileDialog&) { return false; };
    EXPECT_EQ(chooser.Open_File("t", "a|*.mk3"), std::nullopt);
}

// The save dialog: the preset name offered, no extension added to the name
// typed, and the dialog itself asking before a file is replaced.
TEST(Qt_File_Chooser, SaveDialogOffersThePresetNameAndAddsNoExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Scripted_Chooser chooser;
    QStringList offered;
    // This and the next two variables start at values the checks below reject, so a script that
    // did not run cannot pass.
    QString suffix = "unset";
    bool confirms_overwrite = false;
    QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
    chooser.Operator = [&](QFileDialog& dialog) {
        // The offered name has to be read before selectFile below replaces the selection.
        offered = dialog.selectedFiles();
        suffix = dialog.defaultSuffix();
        confirms_overwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
        accept = dialog.acceptMode();
        dialog.selectFile(dir.filePath("typed"));
        return true;
    };
    const std::string preset = dir.filePath("job").toStdString();
    // The name comes back as "typed", without ".mk3", although the filter names that extension.
    EXPECT_EQ(chooser.Save_File("保存する", "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3", preset),
              std::optional<std::string>(dir.filePath("typed").toStdString()));
    EXPECT_EQ(chooser.Title, "保存する");
    EXPECT_EQ(chooser.Filters, QStringList{"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3 *.MK3)"});
    EXPECT_EQ(chooser.Mode, QFileDialog::AnyFile);
    EXPECT_EQ(accept, QFileDialog::AcceptSave);
    EXPECT_EQ(offered, QStringList{QString::fromStdString(preset)});
    EXPECT_TRUE(suffix.isEmpty());
    EXPECT_TRUE(confirms_overwrite);

    chooser.Operator = [](QFileDialog&) { return false; };
    EXPECT_EQ(chooser.Save_File("t", "a|*.mk3", ""), std::nullopt);
}

// Both dialogs open wide enough to read a file's size, type and date: the
// name takes what the other columns leave.
TEST(Qt_File_Chooser, ItsListShowsEveryColumnWhole) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        Scripted_Chooser chooser;
        bool seen = false;
        chooser.Operator = [&](QFileDialog& dialog) {
            // A native dialog has no Qt child widgets to inspect, so Qt's own one is requested
            // before it is shown.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.show();
            auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            // Leaving here keeps seen false, which fails the check after the call instead of
            // skipping the column checks unnoticed.
            if (view == nullptr) return false;
            seen = true;
            EXPECT_GE(dialog.width(), 760);
            QHeaderView* header = view->header();
            EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch);
            // With this on, the last column would take spare width that is meant for the name in
            // column 0.
            EXPECT_FALSE(header->stretchLastSection());
            for (int column = 1; column < header->count(); ++column) {
                EXPECT_EQ(header->sectionResizeMode(column), QHeaderView::ResizeToContents) << column;
                EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
            }
            dialog.hide();
            return false;
        };
        if (save) chooser.Save_File("t", "a|*.mk3", "");
        else chooser.Open_File("t", "a|*.mk3");
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace marvok
