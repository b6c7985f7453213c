// The Edit, Process, Option, Tools and Help menu items of the real main
// window bound to their commands, with what those commands ask of the
// window: the viewers, the help window, the about window and the menu texts
// that show the Ctrl keys.
#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

#include <memory>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "main_window/commands/menu_commands.h"
#include "main_window/ui/help_window.h"

namespace marvok {

class Marvok;
class NC_Viewer;
class Step_Debug_Viewer;
class Viewer_Port_Adapter;

class Menu_Command_Binding : public Menu_Command_Host {
public:
    Menu_Command_Binding(Definition& d, Services& s, Marvok& window);
    ~Menu_Command_Binding() override;

    // Binds every item this covers to its command (Set_Menu_Command).
    void Bind();

    const Toolbar_Names& Command_Names() const override;
    void Open_NC_Viewer() override;
    void Open_Debug_Viewer() override;
    void Show_Help_Page(const std::string& page) override;
    void Show_Version() override;
    void Renew_Shortcut_Texts() override;

    // The end process closes the help window.
    void Close_Help_Viewer();
    // The NC viewer's and the step debug viewer's windows while they are
    // loaded, else nullptr.
    QWidget* NC_Viewer_Window() const;
    QWidget* Debug_Viewer_Window() const;
    Help_Window* Help() const { return help_; }
    // Shows a modal window and returns once it has closed; tests drive the
    // window in its place.
    std::function<void(QDialog&)> Modal_Runner;

private:
    Definition& d_;
    Services& s_;
    Marvok& window_;
    std::unique_ptr<NC_Viewer> nc_viewer_;
    std::unique_ptr<Step_Debug_Viewer> debug_viewer_;
    std::unique_ptr<Viewer_Port_Adapter> viewer_port_;
    QPointer<Help_Window> help_;
};

}  // namespace marvok
