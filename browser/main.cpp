// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// lesson-suite: the course window.
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "browser_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("lesson-suite");
    QApplication::setApplicationVersion(LESSONS_VERSION);
    QApplication::setDesktopFileName(LESSONS_DESKTOP_ID);
    // Arabic texts take the face the lesson windows use, whatever the desktop's font.
    QFont font = QApplication::font();
    font.setFamilies({font.family(), "Noto Sans Arabic UI"});
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon::fromTheme(LESSONS_DESKTOP_ID));

    // The desktop's language chooses the texts; Arabic lays the window out right to left.
    const QLocale locale;
    const bool arabic = locale.uiLanguages().value(0).startsWith("ar");
    QTranslator own, qt;
    if (own.load(locale, "lesson-suite", "_", ":/i18n"))
        QApplication::installTranslator(&own);
    if (qt.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);
    QApplication::setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);

    // lesson-suite [LESSON [--code]]: opens at that lesson's page, or at its code.
    BrowserWindow window(arabic);
    const QStringList args = QApplication::arguments().mid(1);
    if (!args.isEmpty() && !window.Choose(args[0], args.contains("--code")))
        qWarning("lesson-suite: there is no lesson %s", qPrintable(args[0]));
    window.show();
    return app.exec();
}
