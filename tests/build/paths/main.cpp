#include <cstdio>

int main()
{
    std::puts(__FILE__);
}
