#include "main.h"
#include "shell/testing/lesson_test.h"
