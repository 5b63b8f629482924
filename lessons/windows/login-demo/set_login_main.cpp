#include "set_login.h"

int main(int argc, char** argv)
{
    return SetLoginMain(argc, argv);
}
