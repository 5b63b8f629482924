#include "reader.h"
#include "shell/program.h"

void CreateLessonWindows()
{
    Application->CreateForm(Frm_Reader);
}
