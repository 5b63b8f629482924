#include "Pass.h"

#include "Exit.h"
#include "Welcome.h"
#include "ui/dialogs.h"

Tfrm_pass* frm_pass = nullptr;

void Tfrm_pass::FormCreate(TObject* /*Sender*/)
{
    Login = LoginSettings::Load();
}

void Tfrm_pass::btn_loginClick(TObject* /*Sender*/)
{
    if (!Login.Loaded()) {
        // A settings file that cannot be read lets nobody in, and says why.
        ShowErrorBox(Login.Error());
        return;
    }
    const bool userOk = Login.UserNameMatches(edt_usr->Text());
    // The password is checked whatever the name, so that a wrong name takes as long as a wrong
    // password and the time taken tells nothing about which one was wrong.
    const bool passwordOk = Login.PasswordMatches(edt_pass->Text());
    if (userOk && passwordOk)
        frm_welcome->Show();
    else
        frm_error->Show();
    frm_pass->Hide();
}

void Tfrm_pass::btn_exitClick(TObject* /*Sender*/)
{
    frm_pass->Close();
}
