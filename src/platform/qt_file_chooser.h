// The open-file and save-file dialogs behind the file-chooser port, on
// QFileDialog.
#pragma once

#include <QStringList>

#include <optional>
#include <string>

#include "common/ports/ports.h"

class QFileDialog;
class QWidget;

namespace marvok {

// Qt's name filters for a filter in the program's form ("description|patterns"
// pairs): each description, without a pattern list of its own in trailing
// parentheses, followed by its patterns in both letter cases, as
// "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3 *.MK3)". A file system that tells letter
// cases apart would otherwise hide "JOB.MK3".
QStringList Qt_Name_Filters(const std::string& filter);

class Qt_File_Chooser : public File_Chooser_Port {
public:
    explicit Qt_File_Chooser(QWidget* parent = nullptr) : parent_(parent) {}
    void Set_Parent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> Open_File(const std::string& title, const std::string& filter) override;
    // The save dialog asks before an existing file is replaced and adds no
    // extension of its own: the name typed is the name saved.
    std::optional<std::string> Save_File(const std::string& title, const std::string& filter,
                                         const std::string& preset_name) override;

protected:
    // Shows the dialog modally; True when a file was accepted. Tests drive
    // the dialog here instead.
    virtual bool Run(QFileDialog& dialog);

private:
    QWidget* parent_;
};

}  // namespace marvok
