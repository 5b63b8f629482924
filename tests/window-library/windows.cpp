/*
 * Has the application object create the one window these tests share.
 */
#include "fixture.h"
#include "shell/program.h"

void CreateLessonWindows()
{
    Application->CreateForm(Frm_Fixture);
}
