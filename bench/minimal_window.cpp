// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The yardstick for start-up: the window of print-name written straight in Qt Widgets, with
// nothing of our own between the program and Qt: a caption, a button and an edit box at the
// same places, the button's Arabic caption shaped as ours is. The caption is the first argument
// (the benchmark gives it the caption of the program it stands beside).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("minimal"));
    window.setGeometry(192, 107, 696, 480);
    auto* button = new QPushButton(QString::fromUtf8("اطبع الاسم"), &window);
    button->setGeometry(304, 200, 75, 25);
    auto* edit = new QLineEdit(" ", &window);
    edit->setGeometry(280, 128, 121, 21);
    window.show();
    return app.exec();
}
