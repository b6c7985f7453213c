// A settings dialog as a model: its pages (one per tab, or one for a dialog
// without tabs), the tab shown, and the frame's contract for OK, Cancel,
// "既定値" and the close box. The window only passes the operator's actions
// on and shows the model again; every rule runs here.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "options/settings_dialog_frame.h"

namespace marvok {

// Why a page refuses OK: the message to show, and the page's own number of
// the control that gets the focus afterwards.
struct Page_Refusal {
    std::function<void()> Show_Message;
    int Control = 0;
    // The refusing page, filled in by the dialog.
    int Page = 0;
};

class Settings_Page {
public:
    virtual ~Settings_Page() = default;
    // Fills the page's values from memory.
    virtual void Load() = 0;
    // Puts the built-in defaults into the page's values; memory is untouched.
    virtual void Defaults() {}
    // Nothing when the page's values may be written; else why not.
    virtual std::optional<Page_Refusal> Check() { return std::nullopt; }
    // Writes the page's values into memory.
    virtual void Commit() = 0;
};

class Settings_Dialog_Model {
public:
    Settings_Dialog_Model(Definition& d, Services& s, Dialog_Kind kind) : d_(d), s_(s), kind_(kind) {}
    virtual ~Settings_Dialog_Model() = default;
    Settings_Dialog_Model(const Settings_Dialog_Model&) = delete;
    Settings_Dialog_Model& operator=(const Settings_Dialog_Model&) = delete;

    Dialog_Kind Kind() const { return kind_; }
    virtual int Page_Count() const = 0;
    virtual Settings_Page& Page(int index) = 0;
    // Whether the dialog has a "既定値" button.
    virtual bool Has_Defaults() const { return true; }

    // The tab shown; the opener may choose it before the dialog loads.
    int Tab() const { return tab_; }
    virtual void Set_Tab(int tab) { tab_ = tab; }

    // The frame's loading, then the dialog's own and every page's.
    void Form_Load(Dialog_Form& form);
    // OK: the Button sound; every page is checked and the first refusal
    // shows its message and ends OK with nothing written; otherwise every
    // page writes its values, the frame closes the dialog and the dialog's
    // after-steps run. True when the dialog closed.
    bool cmdOK_Click(Dialog_Form& form);
    // Cancel: the Button sound, and the dialog closes writing nothing.
    void cmdCancel_Click(Dialog_Form& form);
    // The close box: the dialog closes writing nothing, without a sound.
    void Form_Unload(Dialog_Form& form);
    // "既定値": the Button sound, and the defaults of the tab shown.
    void cmdFixed_Click();

    // The last refusal of OK (its control takes the focus), until the next OK.
    const std::optional<Page_Refusal>& Refusal() const { return refusal_; }
    bool Closed() const { return closed_; }
    bool Loaded() const { return loaded_; }
    // Whether OK and "既定値" can be pressed now.
    virtual bool OK_Enabled() const { return true; }
    virtual bool Fixed_Enabled() const { return Has_Defaults(); }

    // ---- Dialogs that sound last and close a device --------------------------------
    // A dialog whose own steps play the Button sound of OK and "既定値" last
    // (at the end of its Commit and Defaults) instead of first.
    virtual bool Button_Sound_Last() const { return false; }

protected:
    // Steps of the dialog's own around the frame's. Before_Frame_Load runs
    // before anything else of the loading; After_Load after every page has
    // loaded; Before_Commit once every page passed its check; After_OK once
    // the frame has closed the dialog; After_Close once Cancel or the close
    // box has closed it.
    virtual void Before_Frame_Load() {}
    virtual void Before_Load() {}
    virtual void After_Load() {}
    virtual void Before_Commit() {}
    virtual void After_OK() {}
    virtual void After_Close() {}
    // "既定値" of the tab shown; by default the page's Defaults.
    virtual void Defaults_Of_Tab(int tab);
    // Before_Cancel runs first in Cancel, before its Button sound;
    // Before_Unload first in every closing (OK, Cancel, close box), before
    // the frame's unloading steps.
    virtual void Before_Cancel() {}
    virtual void Before_Unload() {}

    // ---- An OK that carries out a change which can still be refused ----------
    // Runs after Before_Commit, before any page writes its values. False
    // keeps the dialog open with nothing written: the dialog has told the
    // operator why and put back whatever it had changed.
    virtual bool Carry_Out() { return true; }

    Definition& d_;
    Services& s_;

private:
    void Close(Dialog_Form& form);

    Dialog_Kind kind_;
    int tab_ = 0;
    bool loaded_ = false;
    bool closed_ = false;
    std::optional<Page_Refusal> refusal_;
};

}  // namespace marvok
