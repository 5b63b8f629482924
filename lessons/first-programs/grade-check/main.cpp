#include "main.h"

#include <cmath>
#include <cstdint>

#include "runtime/convert.h"
#include "runtime/cp1256.h"
#include "runtime/errors.h"

TFrm_Main* Frm_Main = nullptr;

namespace {

// Truncation toward zero into a 64-bit integer; a value whose whole part does not fit raises
// the invalid operation error, as the processor's conversion does.
Int64 Trunc64(Double value)
{
    constexpr Double kLimit = 9223372036854775808.0; // 2^63
    if (!(value >= -kLimit && value < kLimit))
        throw EInvalidOp();
    return static_cast<Int64>(std::trunc(value));
}

// The low 32 bits of a 64-bit integer, read as a signed integer.
Integer Low32(Int64 value)
{
    return static_cast<Integer>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

} // namespace

// Each test converts the box again and compares the fresh value.
void TFrm_Main::Btn_IfClick(TObject* /*Sender*/)
{
    if (StrToFloat(Edt_Avg->Text()) < 50)
        Edt_Grd->SetText("راسب"_t);
    else if (StrToFloat(Edt_Avg->Text()) < 65)
        Edt_Grd->SetText("مقبول"_t);
    else if (StrToFloat(Edt_Avg->Text()) < 80)
        Edt_Grd->SetText("جيد"_t);
    else if (StrToFloat(Edt_Avg->Text()) < 90)
        Edt_Grd->SetText("جيد جدا"_t);
    else if (StrToFloat(Edt_Avg->Text()) <= 100)
        Edt_Grd->SetText("ممتاز"_t);
    else
        Edt_Grd->SetText("خطأ في الادخال"_t);
}

// Chooses by the whole-number part, so the ranges differ from the If chain at 65 and past 100.
void TFrm_Main::Btn_CaseClick(TObject* /*Sender*/)
{
    const Double avg = StrToDouble(Edt_Avg->Text());
    const Integer n = Low32(Trunc64(avg));
    if (n >= 0 && n <= 49)
        Edt_Grd->SetText("راسب"_t);
    else if (n >= 50 && n <= 65)
        Edt_Grd->SetText("مقبول"_t);
    else if (n >= 66 && n <= 79)
        Edt_Grd->SetText("جيد"_t);
    else if (n >= 80 && n <= 89)
        Edt_Grd->SetText("جيد جدا"_t);
    else if (n >= 90 && n <= 100)
        Edt_Grd->SetText("ممتاز"_t);
    else
        Edt_Grd->SetText("خطأ في الادخال"_t);
}
