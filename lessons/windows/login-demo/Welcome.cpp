#include "Welcome.h"

#include "Pass.h"

Tfrm_welcome* frm_welcome = nullptr;

void Tfrm_welcome::btn_exitClick(TObject* /*Sender*/)
{
    frm_pass->Close();
}

// The log-in window is hidden while this one shows: its close box ends the program like
// "خروج", so that no program runs on with no window to be seen.
void Tfrm_welcome::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/)
{
    frm_pass->Close();
}
