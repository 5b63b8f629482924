// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/cp1256.h"
#include "ui/dialogs/dialogs.h"

// Handles the events of one window that tries out lists, dialogs, message boxes, mouse and keys.
// Text goes from the edit box into Lst_Add and, when deleted singly, on into Lst_Del, which the
// sort button also uses to store the unsorted order. The mouse handlers share one shape and one
// button caption, so the latest event decides how these look.
TFrm_Main* Frm_Main = nullptr;

void TFrm_Main::Btn_AddClick(TObject* Sender)
{
    Lst_Add->Items().Add(Edt_Txt->Text());
    Lst_Add->SetSelected(Lst_Add->Count() - 1, true);
}

void TFrm_Main::Btn_DelClick(TObject* Sender)
{
    // ItemIndex is read only past this test; an empty list ends here with a note in the edit box.
    if (Lst_Add->Count() == 0) {
        Edt_Txt->SetText(" empty ");
        return;
    }
    const Integer current = Lst_Add->ItemIndex();
    // The text is copied before the deletion, after which the index would no longer mean this
    // item.
    Lst_Del->Items().Add(Lst_Add->Items()[current]);
    Lst_Add->Items().Delete(current);
    // With the list now empty, Count() - 1 would be -1.
    if (Lst_Add->Count() > 0)
        Lst_Add->SetSelected(Lst_Add->Count() - 1, true);
}

void TFrm_Main::Btn_ClearClick(TObject* Sender)
{
    Lst_Add->Clear();
}

void TFrm_Main::Btn_DelSelClick(TObject* Sender)
{
    // Deleting shifts later items down, so the loop runs from the end: with 1 and 2 selected,
    // removing 2 leaves 1 where it was.
    for (Integer i = Lst_Add->Count() - 1; i >= 0; --i)
        if (Lst_Add->Selected(i))
            Lst_Add->Items().Delete(i);
}

// While Lst_Add is sorted, Lst_Del keeps the order it had before.
void TFrm_Main::Btn_SortClick(TObject* Sender)
{
    if (!Lst_Add->Sorted()) {
        // The copy replaces whatever Btn_DelClick had gathered here.
        Lst_Del->Clear();
        for (Integer i = 0; i < Lst_Add->Count(); ++i)
            Lst_Del->Items().Add(Lst_Add->Items()[i]);
        // Sorting comes after the copy, or the old order would be gone.
        Lst_Add->SetSorted(true);
        Btn_Sort->SetCaption("عدم ترتيب"_t);
        return;
    }
    // Sorting goes off first so that the items added below keep their stored order.
    Lst_Add->SetSorted(false);
    Lst_Add->Clear();
    for (Integer i = 0; i < Lst_Del->Count(); ++i)
        Lst_Add->Items().Add(Lst_Del->Items()[i]);
    Lst_Del->Clear();
    Btn_Sort->SetCaption("ترتيب"_t);
}

void TFrm_Main::Btn_lpClick(TObject* Sender)
{
    if (opd->Execute())
        Img->Picture().LoadFromFile(opd->FileName());
}

// The picture is written in its own kind, whatever extension the chosen name has.
void TFrm_Main::Btn_spClick(TObject* Sender)
{
    if (Spd->Execute() && !Img->Picture().Empty())
        Img->Picture().SaveToFile(Spd->FileName());
}

void TFrm_Main::Btn_BrowseClick(TObject* Sender)
{
    od->Execute();
}

void TFrm_Main::Btn_SaveClick(TObject* Sender)
{
    sd->Execute();
}

// However the dialog closed, the edit box takes the dialog's font.
void TFrm_Main::Btn_fontsClick(TObject* Sender)
{
    fd->Execute();
    edt_kb->SetFont(fd->Font());
}

// However the dialog closed, the window takes the dialog's colour.
void TFrm_Main::Btn_ColorsClick(TObject* Sender)
{
    cd->Execute();
    SetColor(cd->Color());
}

void TFrm_Main::Btn_ShwMsgClick(TObject* Sender)
{
    ShowMessage("Mouse Down");
}

void TFrm_Main::Btn_InBoxClick(TObject* Sender)
{
    edt_kb->SetText(InputBox("اكتب المدخلات"_t, "صندوق ادخال"_t, "سعدون"_t));
}

void TFrm_Main::Btn_DBoxClick(TObject* Sender)
{
    // Any answer but yes keeps the window open.
    if (MessageDlg("الخروج من البرنامج"_t, mtConfirmation, mbYesNo, 0) != mrYes)
        return;
    MessageDlg("سيتم اغلاق البرنامج"_t, mtInformation, {mbOK}, 0);
    Close();
}

void TFrm_Main::ShpMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y)
{
    Btn_Mouse->SetCaption("Mouse Move");
    Shp->Brush().SetColor(clBlue);
}

void TFrm_Main::FormMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y)
{
    Btn_Mouse->SetCaption("احداث الفأره"_t);
    Shp->Brush().SetColor(clYellow);
}

void TFrm_Main::Btn_MouseMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                   Integer X, Integer Y)
{
    Btn_Mouse->SetCaption("Mouse Down");
    Shp->Brush().SetColor(clRed);
}

void TFrm_Main::Btn_MouseClick(TObject* Sender)
{
    Shp->SetShape(stCircle);
}

void TFrm_Main::ShpMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                             Integer Y)
{
    // The middle button gets the left button's text.
    if (Button == mbRight)
        ShowMessage("تم ضغط الزر الايمن"_t);
    else
        ShowMessage("تم ضغط الزر الايسر"_t);
}

void TFrm_Main::edt_kbKeyPress(TObject* Sender, char& Key)
{
    // Key is a reference, so this replaces the typed character itself.
    if (Key == 'a')
        Key = 'b';
    if (Key == '\r')
        Btn_DBoxClick(Sender);
}
