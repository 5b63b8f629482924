// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "browser_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "code_view.h"
#include "lesson_run.h"

namespace {
constexpr int kLessonRole = Qt::UserRole + 1;

QString Escaped(const QString& s)
{
    return s.toHtmlEscaped();
}

// A text of the other direction, kept whole inside a paragraph (first strong isolate).
QString Isolated(const QString& s)
{
    return QChar(0x2068) + s + QChar(0x2069);
}
// The window's picture, whole and centred on a canvas of one size, so that the titles align.
QIcon Thumbnail(const QString& path, QSize size)
{
    QPixmap canvas(size);
    canvas.fill(Qt::transparent);
    const QPixmap picture =
        QPixmap(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&canvas);
    p.drawPixmap((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2,
                 picture);
    return QIcon(canvas);
}
} // namespace

BrowserWindow::BrowserWindow(bool arabic, QWidget* parent)
    : QMainWindow(parent), arabic_(arabic), lessons_(LoadCourse())
{
    setWindowTitle(tr("Visual programming lessons"));

    list_ = new QTreeWidget;
    list_->setHeaderHidden(true);
    list_->setIconSize(QSize(96, 66));
    list_->setRootIsDecorated(false);
    list_->setAccessibleName(tr("Lessons"));

    page_ = new QTextBrowser;
    page_->setOpenLinks(false);
    start_ = new QPushButton(tr("Start"));
    start_->setToolTip(tr("Runs the lesson's program in a window of its own"));
    code_button_ = new QPushButton(tr("The code"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(code_button_);
    buttons->addStretch();
    auto* lessonPage = new QWidget;
    auto* lessonLayout = new QVBoxLayout(lessonPage);
    lessonLayout->addWidget(page_);
    lessonLayout->addLayout(buttons);

    files_ = new QTabWidget;
    files_->setAccessibleName(tr("Code files"));
    eventList_ = new QListWidget;
    eventList_->setAccessibleName(tr("Events"));
    eventList_->setWordWrap(true);
    running_ = new QLabel;
    running_->setWordWrap(true);
    auto* eventsPane = new QWidget;
    auto* eventsLayout = new QVBoxLayout(eventsPane);
    eventsLayout->setContentsMargins(0, 0, 0, 0);
    auto* eventsTitle = new QLabel(tr("Events"));
    eventsTitle->setBuddy(eventList_);
    eventsLayout->addWidget(eventsTitle);
    eventsLayout->addWidget(eventList_);
    eventsLayout->addWidget(running_);
    auto* codeStart = new QPushButton(tr("Start"));
    eventsLayout->addWidget(codeStart);
    auto* codeSplit = new QSplitter(Qt::Horizontal);
    codeSplit->addWidget(files_);
    codeSplit->addWidget(eventsPane);
    codeSplit->setStretchFactor(0, 3);
    codeSplit->setStretchFactor(1, 1);
    codeSplit->setSizes({640, 250});

    pages_ = new QTabWidget;
    pages_->addTab(lessonPage, tr("Lesson"));
    pages_->addTab(codeSplit, tr("The code"));

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(list_);
    split->addWidget(pages_);
    split->setStretchFactor(1, 1);
    split->setSizes({350, 870});
    setCentralWidget(split);

    QMenu* lessonMenu = menuBar()->addMenu(tr("&Lesson"));
    QAction* startAction = lessonMenu->addAction(tr("&Start"), this, &BrowserWindow::Start);
    startAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    lessonMenu->addAction(tr("The &code"), this, &BrowserWindow::ShowCode);
    // Larger for a projector, smaller again; every file of the code follows, and so do the next.
    lessonMenu->addAction(tr("&Larger code"), QKeySequence::ZoomIn, this, [this] { Zoom(2); });
    lessonMenu->addAction(tr("S&maller code"), QKeySequence::ZoomOut, this, [this] { Zoom(-2); });
    lessonMenu->addSeparator();
    lessonMenu->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    QAction* pageAction = help->addAction(tr("The lesson's &page"), this, &BrowserWindow::ShowPage);
    pageAction->setShortcut(QKeySequence::HelpContents);
    help->addAction(tr("&About"), this, &BrowserWindow::About);

    connect(start_, &QPushButton::clicked, this, &BrowserWindow::Start);
    connect(codeStart, &QPushButton::clicked, this, &BrowserWindow::Start);
    connect(code_button_, &QPushButton::clicked, this, &BrowserWindow::ShowCode);
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1)
            EnsureCode();
    });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && item->data(0, kLessonRole).isValid())
            ShowLesson(item->data(0, kLessonRole).toInt());
    });
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item && item->data(0, kLessonRole).isValid())
            Start();
    });

    Fill();
    resize(1220, 800);
}

QString BrowserWindow::Title(const Lesson& l) const
{
    return l.number + " · " + (arabic_ ? l.titleAr : l.titleEn);
}

QString BrowserWindow::OtherTitle(const Lesson& l) const
{
    return arabic_ ? l.titleEn : l.titleAr;
}

QString BrowserWindow::GroupName(const QString& group) const
{
    if (group == "first-programs")
        return tr("First programs: input, decisions and loops");
    if (group == "workbenches")
        return tr("Workbenches of built-in functions");
    if (group == "calculator")
        return tr("The calculator");
    if (group == "controls")
        return tr("Controls and events");
    if (group == "graphics")
        return tr("Graphics and timers");
    if (group == "windows")
        return tr("Several windows");
    if (group == "routines")
        return tr("Routines and nested loops");
    return group;
}

void BrowserWindow::Fill()
{
    QPixmap empty(list_->iconSize());
    empty.fill(Qt::transparent);
    const QIcon blank(empty);
    const int rowHeight =
        std::max(list_->iconSize().height(), 2 * list_->fontMetrics().lineSpacing()) + 6;
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < lessons_.size(); ++i) {
        const Lesson& l = lessons_[i];
        if (!group || group->data(0, Qt::UserRole).toString() != l.group) {
            group = new QTreeWidgetItem(list_, {GroupName(l.group)});
            group->setData(0, Qt::UserRole, l.group);
            group->setFlags(Qt::ItemIsEnabled);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setExpanded(true);
            // Sizes given, not measured: the list lays out its rows without shaping every text.
            group->setSizeHint(0, QSize(300, QFontMetrics(bold).height() + 8));
        }
        auto* item = new QTreeWidgetItem(group, {Title(l) + "\n" + Isolated(OtherTitle(l))});
        item->setData(0, kLessonRole, i);
        // A blank of the icon's size until the pictures are drawn, once the window shows.
        item->setIcon(0, blank);
        item->setSizeHint(0, QSize(320, rowHeight));
        item->setToolTip(0, arabic_ ? l.subjectAr : l.subjectEn);
    }
    // The first lesson's page is laid out once the window has mapped, as the 26 pictures are.
    if (!lessons_.isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (!list_->currentItem())
                list_->setCurrentItem(list_->topLevelItem(0)->child(0));
        });
    // The 26 pictures are decoded and scaled after the window has mapped, not before.
    QTimer::singleShot(0, this, [this] {
        for (int g = 0; g < list_->topLevelItemCount(); ++g)
            for (int c = 0; c < list_->topLevelItem(g)->childCount(); ++c) {
                QTreeWidgetItem* item = list_->topLevelItem(g)->child(c);
                const Lesson& l = lessons_[item->data(0, kLessonRole).toInt()];
                item->setIcon(0, Thumbnail(":/pictures/" + l.name + ".png", list_->iconSize()));
            }
    });
}

bool BrowserWindow::Choose(const QString& name, bool code)
{
    for (int g = 0; g < list_->topLevelItemCount(); ++g)
        for (int c = 0; c < list_->topLevelItem(g)->childCount(); ++c) {
            QTreeWidgetItem* item = list_->topLevelItem(g)->child(c);
            if (lessons_[item->data(0, kLessonRole).toInt()].name == name) {
                list_->setCurrentItem(item);
                code ? ShowCode() : ShowPage();
                return true;
            }
        }
    return false;
}

void BrowserWindow::ShowLesson(int index)
{
    current_ = index;
    const Lesson& l = lessons_[index];
    const QStringList& steps = arabic_ ? l.stepsAr : l.stepsEn;
    QString html = QString("<div dir=\"%1\">").arg(arabic_ ? "rtl" : "ltr");
    html += "<h2>" + Escaped(Title(l)) + "</h2><p>" + Escaped(Isolated(OtherTitle(l))) + "</p>";
    html += "<p><img src=\":/pictures/" + l.name + ".png\" width=\"420\"></p>";
    html += "<h3>" + Escaped(tr("What it teaches")) + "</h3><p>" +
            Escaped(arabic_ ? l.subjectAr : l.subjectEn) + "</p>";
    // Numbered paragraphs rather than a list: the numbers then stand at the start of each step
    // in either direction.
    html += "<h3>" + Escaped(tr("Try this")) + "</h3>";
    for (int i = 0; i < steps.size(); ++i)
        html += "<p>" + QString::number(i + 1) + ". " + Escaped(steps[i]) + "</p>";
    const QString window =
        tr("Its window: \"%1\", the program %2.").arg(Isolated(l.caption), Isolated(l.name));
    html += "<p>" + Escaped(window) + "</p>";
    page_->setHtml(html + "</div>");
    // What a screen reader says when the focus comes to the page (the bus shows it as a label):
    // the lesson, what it teaches and its steps.
    page_->setAccessibleName(tr("Lesson page") + ". " + Title(l) + ". " +
                             (arabic_ ? l.subjectAr : l.subjectEn) + ". " + tr("Try this") + ": " +
                             steps.join(' '));

    // The code is laid out when it is first looked at, or marked.
    codeFor_.clear();
    while (files_->count() > 0) {
        QWidget* w = files_->widget(0);
        files_->removeTab(0);
        delete w;
    }
    views_.clear();
    running_->clear();
    ShowEvents();
    statusBar()->showMessage(arabic_ ? l.subjectAr : l.subjectEn);
}

void BrowserWindow::EnsureCode()
{
    if (current_ < 0 || codeFor_ == lessons_[current_].name)
        return;
    codeFor_ = lessons_[current_].name;
    code_ = LoadCode(codeFor_);
    for (const CodeFile& f : code_.files) {
        auto* view = new CodeView(f.lines);
        view->setAccessibleName(f.name);
        view->SetZoom(zoom_);
        files_->addTab(view, f.name);
        views_.insert(f.name, view);
    }
}

void BrowserWindow::Zoom(int points)
{
    zoom_ = std::clamp(zoom_ + points, -8, 40);
    for (CodeView* v : std::as_const(views_))
        v->SetZoom(zoom_);
}

void BrowserWindow::ShowPage()
{
    pages_->setCurrentIndex(0);
    page_->setFocus();
}

void BrowserWindow::ShowCode()
{
    EnsureCode();
    pages_->setCurrentIndex(1);
    if (files_->currentWidget())
        files_->currentWidget()->setFocus();
}

void BrowserWindow::Start()
{
    if (current_ < 0)
        return;
    const QString name = lessons_[current_].name;
    // The lesson's starter lies beside this program, installed or in the build.
    const QString program = QCoreApplication::applicationDirPath() + "/lesson-" + name;
    // A run outlives the course window: the program goes on when the window closes.
    auto* run = new LessonRun;
    connect(run, &LessonRun::Reported, this,
            [this, name](const QStringList& fields) { Heard(name, fields); });
    connect(run, &LessonRun::Finished, this, [this, name](int code) {
        Heard(name, {"finished", QString::number(code)});
    });
    if (!run->Start(program)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The lesson %1 could not start: %2").arg(name, run->ErrorText()));
        delete run;
        return;
    }
    Heard(name, {"started"});
    statusBar()->showMessage(tr("%1 started").arg(name));
}

void BrowserWindow::Heard(const QString& lesson, const QStringList& fields)
{
    const bool shown = current_ >= 0 && lessons_[current_].name == lesson;
    QString line;
    const QString kind = fields.value(0);
    if (shown)
        EnsureCode();
    if (kind == "handler" && fields.size() == 6) {
        const QString& handler = fields[3];
        const QString key = fields[4] + "::" + handler;
        QString place = fields[5];
        int markLine = 0;
        QString markFile;
        if (shown && code_.handlers.contains(key)) {
            markFile = code_.handlers[key].first;
            markLine = code_.handlers[key].second;
            place = markFile + ":" + QString::number(markLine);
        }
        line = QString("%1 · %2 → %3, %4").arg(fields[1], fields[2], handler, place);
        if (shown) {
            for (CodeView* v : std::as_const(views_))
                v->Mark(0);
            if (CodeView* v = views_.value(markFile)) {
                v->Mark(markLine);
                files_->setCurrentWidget(v);
            }
            running_->setText(tr("Running: %1, %2").arg(handler, place));
        }
    } else if (kind == "error" && fields.size() >= 2) {
        // isolated, so that an English message keeps its order in a right-to-left line
        line = tr("Error: %1").arg(QChar(0x2068) + fields.mid(1).join(' ') + QChar(0x2069));
    } else if (kind == "started") {
        line = tr("— %1 started —").arg(lesson);
    } else if (kind == "finished") {
        line = tr("— %1 ended —").arg(lesson);
        if (shown) {
            for (CodeView* v : std::as_const(views_))
                v->Mark(0);
            running_->clear();
        }
    } else {
        return;
    }
    QStringList& lines = events_[lesson];
    lines << line;
    // A long session keeps the last thousand events.
    if (lines.size() > 1000)
        lines.removeFirst();
    if (shown) {
        eventList_->addItem(line);
        if (eventList_->count() > 1000)
            delete eventList_->takeItem(0);
        if (kind == "error")
            eventList_->item(eventList_->count() - 1)->setForeground(QColor(180, 0, 0));
        eventList_->scrollToBottom();
    }
}

void BrowserWindow::ShowEvents()
{
    eventList_->clear();
    if (current_ >= 0)
        eventList_->addItems(events_.value(lessons_[current_].name));
}

void BrowserWindow::About()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("About the lessons"));
    box.setTextFormat(Qt::PlainText);
    box.setText(tr("Visual programming lessons %1").arg(QCoreApplication::applicationVersion()));
    box.setInformativeText(
        tr("26 small programs, each the worked example of one lesson of a course on visual, "
           "event-driven programming, with their code beside them."));
    box.setDetailedText(
        "MIT License\n\nCopyright the lesson suite's authors\n\n"
        "Permission is hereby granted, free of charge, to any person obtaining a copy of this "
        "software and associated documentation files (the \"Software\"), to deal in the Software "
        "without restriction, including without limitation the rights to use, copy, modify, "
        "merge, publish, distribute, sublicense, and/or sell copies of the Software, and to "
        "permit persons to whom the Software is furnished to do so, subject to the following "
        "conditions:\n\nThe above copyright notice and this permission notice shall be included "
        "in all copies or substantial portions of the Software.\n\nTHE SOFTWARE IS PROVIDED \"AS "
        "IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE "
        "WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN "
        "NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR "
        "OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT "
        "OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.");
    box.exec();
}
