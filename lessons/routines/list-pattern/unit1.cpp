// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "unit1.h"

#include "runtime/convert.h"

TForm1* Form1 = nullptr;

namespace {
Text Spaces(Integer count)
{
    return Text(static_cast<size_t>(count), ' ');
}
} // namespace

// The triangle of binomial coefficients, built row by row in one array of five cells: each pass
// adds every cell's right neighbour to it, from cell k onwards. Leading spaces shift each row
// right so that the rows form a pyramid.
void TForm1::Button1Click(TObject* Sender)
{
    Integer cell[6]; // cells 1 to 5; cell[0] is not used
    for (Integer i = 1; i <= 5; ++i)
        cell[i] = 1;
    ListBox1->Items().Add(Spaces(38) + IntToStr(cell[5]));
    ListBox1->Items().Add(Spaces(35) + IntToStr(cell[4]) + Spaces(6) + IntToStr(cell[4]));
    Integer indent = 30;
    Integer k = 4;
    while (k != 1) {
        for (Integer e = k; e <= 4; ++e)
            cell[e] = cell[e] + cell[e + 1];
        indent = indent - 3;
        Text row = Spaces(indent);
        for (Integer i = k - 1; i <= 5; ++i)
            row += Spaces(5) + IntToStr(cell[i]);
        ListBox1->Items().Add(row);
        k = k - 1;
    }
}
