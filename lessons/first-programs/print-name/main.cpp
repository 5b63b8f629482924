#include "main.h"

#include "runtime/cp1256.h"

TFrm_Main* Frm_Main = nullptr;

void TFrm_Main::Btn_NameClick(TObject* Sender)
{
    Edt_Name->SetText("سعيد ناجي يوسف"_t);
}
