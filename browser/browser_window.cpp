// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "browser_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <csignal>
#include <unistd.h>

#include "code_view.h"
#include "copy_build.h"
#include "lesson_run.h"
#include "own_copy.h"

namespace {
// Lists the course's lessons, shows the chosen one as a page, its code and its events, and lets a
// learner edit, build, run and compare a copy of it. Choosing a row runs ShowLesson, which sets
// current_ and resets the code page through CloseCopy; EnsureCode later loads the files for
// whichever of lesson or copy Shown() names. Reports from running programs arrive in Heard, which
// stores them under that same name and marks the handler's line. For a copy, BuildAndRun saves and
// starts build_, whose lines go to Printed and whose end goes to Built and then RunOwn.
// MayLeaveCopy has to be asked before CloseCopy, which drops the editors without a question.
constexpr int kLessonRole = Qt::UserRole + 1;
// a build message's file, line and column; a copy's folder
constexpr int kFileRole = Qt::UserRole + 2, kLineRole = Qt::UserRole + 3,
              kColumnRole = Qt::UserRole + 4, kFolderRole = Qt::UserRole + 5;

// Where each handler's definition begins in the copy's modules, as the build finds them for the
// lesson's own code.
QHash<QString, QPair<QString, int>> HandlersOf(const QString& folder)
{
    // The pattern wants a letter or underscore in the first column and some text before the class,
    // so an indented call is passed over. A line "void Form::Click(" gives the captures Form and
    // Click; in "void A::B::C(" the last two names, B and C, are taken.
    static const QRegularExpression definition("^[A-Za-z_][\\w\\s\\*&<>:]*?\\b(\\w+)::(\\w+)\\s*\\(");
    QHash<QString, QPair<QString, int>> handlers;
    for (const QString& name : CodeFilesOf(folder)) {
        // Definitions are looked for in .cpp files; a handler written inline in a header gets no
        // entry, and Heard then shows the place the program reported.
        if (!name.endsWith(".cpp"))
            continue;
        QFile f(folder + "/" + name);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = definition.match(lines[i]);
            if (m.hasMatch())
                handlers.insert(m.captured(1) + "::" + m.captured(2), {name, i + 1});
        }
    }
    return handlers;
}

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
    // The canvas has the full icon size whatever the picture's shape. For a 96 by 66 icon, a 400
    // by 300 picture shrinks to 88 by 66 and is drawn 4 pixels from the left and 0 from the top. A
    // picture that cannot be loaded leaves the canvas transparent, so the row keeps its layout.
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

// Builds the widgets first, then the menus, then the connections, and fills the list last, so that
// the slots find every widget they touch. lessons_ is loaded in the initialiser list because Fill
// reads it, and tree rows refer to lessons by their index in it.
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
    // Without this a click on a link would replace the lesson's page with the link's target.
    page_->setOpenLinks(false);
    start_ = new QPushButton(tr("Start"));
    start_->setToolTip(tr("Runs the lesson's program in a window of its own"));
    code_button_ = new QPushButton(tr("The code"));
    try_ = new QPushButton(tr("Try it yourself"));
    try_->setToolTip(tr("Makes a copy of the lesson of your own, to change, build and run"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(code_button_);
    buttons->addWidget(try_);
    buttons->addStretch();
    // The learner's copies of the lesson, each opened at its code.
    copies_ = new QListWidget;
    copies_->setAccessibleName(tr("Your copies"));
    // Room for five rows and 8 pixels for the frame: with a line spacing of 17 that is 93 pixels.
    // Further copies are reached by scrolling.
    copies_->setMaximumHeight(5 * copies_->fontMetrics().lineSpacing() + 8);
    copiesTitle_ = new QLabel(tr("Your copies"));
    copiesTitle_->setBuddy(copies_);
    auto* lessonPage = new QWidget;
    auto* lessonLayout = new QVBoxLayout(lessonPage);
    lessonLayout->addWidget(page_);
    lessonLayout->addLayout(buttons);
    lessonLayout->addWidget(copiesTitle_);
    lessonLayout->addWidget(copies_);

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
    // Above the copy's code: what it is, and what can be done with it.
    copyBar_ = new QWidget;
    // The fixed height keeps the bar to its own size, so spare height goes to the code below it.
    copyBar_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* copyLayout = new QHBoxLayout(copyBar_);
    copyLayout->setContentsMargins(0, 0, 0, 0);
    copyTitle_ = new QLabel;
    save_ = new QPushButton(tr("Save"));
    buildRun_ = new QPushButton(tr("Build and run"));
    buildRun_->setToolTip(tr("Saves the copy, builds it and runs your program"));
    stop_ = new QPushButton(tr("Stop"));
    stop_->setToolTip(tr("Stops the build, or your program"));
    again_ = new QPushButton(tr("Start again"));
    again_->setToolTip(tr("Makes a fresh copy of the lesson; this one stays as it is"));
    compare_ = new QPushButton(tr("Compare with the lesson"));
    compare_->setToolTip(tr("Plays the lesson's steps against the lesson and against your "
                            "program, and lists where they differ"));
    progress_ = new QProgressBar;
    // CopyBuild's Progressed signal is connected straight to setValue, so it has to speak in this
    // range; QProgressBar ignores a value outside it.
    progress_->setRange(0, 100);
    progress_->setAccessibleName(tr("Build progress"));
    progress_->setMaximumWidth(200);
    copyLayout->addWidget(copyTitle_, 1);
    copyLayout->addWidget(progress_);
    for (QPushButton* b : {save_, buildRun_, stop_, compare_, again_})
        copyLayout->addWidget(b);
    // Below it: the build's messages, each opening its line, and all it printed.
    messages_ = new QListWidget;
    messages_->setAccessibleName(tr("Build messages"));
    messages_->setWordWrap(true);
    // the code a message quotes, with its caret under the place, reads left to right as the code
    // does whatever the window's language
    messages_->setLayoutDirection(Qt::LeftToRight);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed font comes with a size of its own; taking the window's keeps the messages
    // as large as the text around them.
    fixed.setPointSize(font().pointSize());
    messages_->setFont(fixed);
    details_ = new QPlainTextEdit;
    details_->setReadOnly(true);
    details_->setAccessibleName(tr("Build details"));
    details_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Once 5000 lines are held the oldest are dropped, so a very talkative build does not grow the
    // view without end.
    details_->setMaximumBlockCount(5000);
    details_->setLayoutDirection(Qt::LeftToRight);
    buildPane_ = new QTabWidget;
    buildPane_->addTab(messages_, tr("Messages"));
    buildPane_->addTab(details_, tr("Details"));
    comparison_ = new QListWidget;
    comparison_->setAccessibleName(tr("Comparison with the lesson"));
    comparison_->setWordWrap(true);
    buildPane_->addTab(comparison_, tr("Comparison"));
    auto* codeAndBuild = new QSplitter(Qt::Vertical);
    codeAndBuild->addWidget(files_);
    codeAndBuild->addWidget(buildPane_);
    codeAndBuild->setStretchFactor(0, 3);
    codeAndBuild->setStretchFactor(1, 1);
    // These are the first sizes; the stretch factors above decide how later changes of the
    // window's height are shared out.
    codeAndBuild->setSizes({560, 170});
    auto* codeSplit = new QSplitter(Qt::Horizontal);
    codeSplit->addWidget(codeAndBuild);
    codeSplit->addWidget(eventsPane);
    codeSplit->setStretchFactor(0, 3);
    codeSplit->setStretchFactor(1, 1);
    codeSplit->setSizes({640, 250});
    // The copy's bar spans the code and the events, which keep their room.
    auto* codePage = new QWidget;
    auto* codePageLayout = new QVBoxLayout(codePage);
    codePageLayout->setContentsMargins(0, 0, 0, 0);
    codePageLayout->addWidget(copyBar_);
    codePageLayout->addWidget(codeSplit, 1);

    pages_ = new QTabWidget;
    // The order of the two tabs is relied on elsewhere: ShowPage selects index 0, ShowCode index
    // 1, and the currentChanged handler below loads the code for page 1.
    pages_->addTab(lessonPage, tr("Lesson"));
    pages_->addTab(codePage, tr("The code"));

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
    lessonMenu->addAction(tr("&Try it yourself"), this, &BrowserWindow::TryIt);
    saveAction_ = lessonMenu->addAction(tr("Sa&ve"), QKeySequence::Save, this, &BrowserWindow::Save);
    buildAction_ = lessonMenu->addAction(tr("&Build and run"), QKeySequence(Qt::CTRL | Qt::Key_B),
                                         this, &BrowserWindow::BuildAndRun);
    stopAction_ = lessonMenu->addAction(tr("St&op"), QKeySequence(Qt::SHIFT | Qt::Key_F5), this,
                                        &BrowserWindow::StopOwn);
    // a fresh copy of the lesson; the one shown stays as it is, saved or not as the learner says
    againAction_ = lessonMenu->addAction(tr("Start a&gain"), this, &BrowserWindow::TryIt);
    compareAction_ = lessonMenu->addAction(tr("Com&pare with the lesson"),
                                           QKeySequence(Qt::CTRL | Qt::Key_D), this,
                                           &BrowserWindow::Compare);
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
    // The lesson's own code, also when a copy of it was open.
    connect(code_button_, &QPushButton::clicked, this, [this] {
        // The question comes before CloseCopy, which deletes the editors with whatever was typed
        // in them. A cancelled question, or a save that failed, leaves the copy open as it was.
        if (!copy_.isEmpty()) {
            if (!MayLeaveCopy())
                return;
            CloseCopy();
        }
        ShowCode();
    });
    connect(try_, &QPushButton::clicked, this, &BrowserWindow::TryIt);
    connect(save_, &QPushButton::clicked, this, &BrowserWindow::Save);
    connect(buildRun_, &QPushButton::clicked, this, &BrowserWindow::BuildAndRun);
    connect(stop_, &QPushButton::clicked, this, &BrowserWindow::StopOwn);
    connect(again_, &QPushButton::clicked, this, &BrowserWindow::TryIt);
    connect(compare_, &QPushButton::clicked, this, &BrowserWindow::Compare);
    connect(messages_, &QListWidget::itemActivated, this, &BrowserWindow::OpenMessage);
    connect(copies_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        OpenCopy(item->data(kFolderRole).toString());
    });
    // Has to exist before UpdateCopyControls or CloseCopy runs, since both ask it whether a build
    // is under way.
    build_ = new CopyBuild(this);
    connect(build_, &CopyBuild::Printed, this, &BrowserWindow::Printed);
    connect(build_, &CopyBuild::Progressed, progress_, &QProgressBar::setValue);
    connect(build_, &CopyBuild::Finished, this, &BrowserWindow::Built);
    // Covers the learner clicking the tab. EnsureCode returns at once when the right code is
    // already laid out, so coming back to the tab costs nothing.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1)
            EnsureCode();
    });
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem* previous) {
                // Group headings carry no lesson index, so moving onto one leaves the present
                // lesson, and a copy that is open, as they are.
                if (!item || !item->data(0, kLessonRole).isValid())
                    return;
                if (!MayLeaveCopy()) {
                    // the learner stays with their changes
                    QTimer::singleShot(0, this, [this, previous] {
                        // The list has already moved when the signal arrives, so the row is put
                        // back from the event loop, after this change is over. With the signals
                        // blocked the move back neither asks about the changes again nor runs
                        // ShowLesson, which would close the copy the learner chose to keep.
                        const QSignalBlocker quiet(list_);
                        list_->setCurrentItem(previous);
                    });
                    return;
                }
                ShowLesson(item->data(0, kLessonRole).toInt());
            });
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item && item->data(0, kLessonRole).isValid())
            Start();
    });

    Fill();
    // Sets the first state: no copy is open, so the copy's bar and the build pane are hidden and
    // the actions that need a copy are disabled.
    UpdateCopyControls();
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

// Each name is a literal inside tr, so that translation tools can find it. A group id not listed
// here is shown as it stands, so a new group works before it has a name.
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
    // The taller of the icon and two lines of text, with 6 pixels between rows. The icon is 66
    // high: a line spacing of 17 gives 66 + 6 = 72, a spacing of 40 gives 80 + 6 = 86.
    const int rowHeight =
        std::max(list_->iconSize().height(), 2 * list_->fontMetrics().lineSpacing()) + 6;
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < lessons_.size(); ++i) {
        const Lesson& l = lessons_[i];
        // A heading is made whenever the group differs from that of the lesson before, so lessons
        // of one group must stand together in lessons_; split apart, they would get the same
        // heading twice.
        if (!group || group->data(0, Qt::UserRole).toString() != l.group) {
            group = new QTreeWidgetItem(list_, {GroupName(l.group)});
            group->setData(0, Qt::UserRole, l.group);
            // Enabled but without the selectable flag, so a heading cannot be picked as a lesson
            // can.
            group->setFlags(Qt::ItemIsEnabled);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setExpanded(true);
            // Sizes given, not measured: the list lays out its rows without shaping every text.
            group->setSizeHint(0, QSize(300, QFontMetrics(bold).height() + 8));
        }
        auto* item = new QTreeWidgetItem(group, {Title(l) + "\n" + Isolated(OtherTitle(l))});
        // The row keeps an index, not the lesson itself, so lessons_ must not be reordered or
        // shortened while the list stands.
        item->setData(0, kLessonRole, i);
        // A blank of the icon's size until the pictures are drawn, once the window shows.
        item->setIcon(0, blank);
        item->setSizeHint(0, QSize(320, rowHeight));
        item->setToolTip(0, arabic_ ? l.subjectAr : l.subjectEn);
    }
    // The first lesson's page is laid out once the window has mapped, as the 26 pictures are.
    if (!lessons_.isEmpty())
        QTimer::singleShot(0, this, [this] {
            // Choose may have picked a lesson before the event loop came to this, and that choice
            // stays. The child exists because a heading is made together with its first lesson.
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

// Selects the lesson with this name and opens its code or its page; an unknown name changes
// nothing and gives false. The selection signal runs ShowLesson before setCurrentItem returns, so
// ShowCode and ShowPage already work on the new lesson, unless unsaved changes kept the old one.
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

// Callers must have settled unsaved changes first, as the CloseCopy at the end does not ask. The
// index is set before anything else because ShowCopies, CloseCopy and ShowEvents all read the
// current lesson through it.
void BrowserWindow::ShowLesson(int index)
{
    current_ = index;
    const Lesson& l = lessons_[index];
    const QStringList& steps = arabic_ ? l.stepsAr : l.stepsEn;
    QString html = QString("<div dir=\"%1\">").arg(arabic_ ? "rtl" : "ltr");
    // Titles, subject and steps are plain text put into HTML, so they are escaped: a step with "<"
    // or "&" in it would otherwise be read as markup.
    html += "<h2>" + Escaped(Title(l)) + "</h2><p>" + Escaped(Isolated(OtherTitle(l))) + "</p>";
    html += "<p><img src=\":/pictures/" + l.name + ".png\" width=\"420\"></p>";
    html += "<h3>" + Escaped(tr("What it teaches")) + "</h3><p>" +
            Escaped(arabic_ ? l.subjectAr : l.subjectEn) + "</p>";
    // Numbered paragraphs rather than a list: the numbers then stand at the start of each step
    // in either direction.
    html += "<h3>" + Escaped(tr("Try this")) + "</h3>";
    for (int i = 0; i < steps.size(); ++i)
        html += "<p>" + QString::number(i + 1) + ". " + Escaped(steps[i]) + "</p>";
    // Caption and program name may run against the direction of the sentence, so each is isolated.
    // Giving both to one arg call fills the places in a single pass, so a "%2" inside the caption
    // would stay as it is.
    const QString window =
        tr("Its window: \"%1\", the program %2.").arg(Isolated(l.caption), Isolated(l.name));
    html += "<p>" + Escaped(window) + "</p>";
    page_->setHtml(html + "</div>");
    // What a screen reader says when the focus comes to the page (the bus shows it as a label):
    // the lesson, what it teaches and its steps.
    page_->setAccessibleName(tr("Lesson page") + ". " + Title(l) + ". " +
                             (arabic_ ? l.subjectAr : l.subjectEn) + ". " + tr("Try this") + ": " +
                             steps.join(' '));

    ShowCopies();
    CloseCopy();
    statusBar()->showMessage(arabic_ ? l.subjectAr : l.subjectEn);
}

// The key under which events are stored and reports are matched: the lesson's name, or "mine/" and
// the folder's last part for a copy, so a copy in a folder animation-1 gives "mine/animation-1".
// It is empty while no lesson is chosen.
QString BrowserWindow::Shown() const
{
    // a copy's events are its own, apart from the lesson's
    if (!copy_.isEmpty())
        return "mine/" + QFileInfo(copy_).fileName();
    return current_ >= 0 ? lessons_[current_].name : QString();
}

// Brings the code page back to empty, also when no copy was open, which is how ShowLesson uses it.
// copy_ is cleared before ShowEvents so that the lesson's events are listed, and before the
// stopped build reports back, so that Printed and Built find no copy and leave the page alone.
void BrowserWindow::CloseCopy()
{
    // What was under way for the copy ends with it; its program, if it runs, goes on.
    if (build_->Running())
        build_->Stop();
    if (comparing_)
        EndComparison();
    copy_.clear();
    // The code is laid out when it is first looked at, or marked.
    codeFor_.clear();
    // removeTab takes the page out without deleting it, so each view is deleted here. views_ holds
    // the same pointers and must be emptied along with the tabs, or Zoom, Save and Heard would
    // reach deleted views.
    while (files_->count() > 0) {
        QWidget* w = files_->widget(0);
        files_->removeTab(0);
        delete w;
    }
    views_.clear();
    running_->clear();
    ShowEvents();
    UpdateCopyControls();
}

// Lays out the code once for each thing shown. codeFor_ holds the lesson's name or the copy's full
// path, and a matching value ends the call, so callers may call it freely. It adds tabs and
// removes none, so CloseCopy must have run before a different lesson or copy is loaded.
void BrowserWindow::EnsureCode()
{
    if (current_ < 0 || codeFor_ == (copy_.isEmpty() ? Shown() : copy_))
        return;
    QList<CodeView*> views;
    if (copy_.isEmpty()) {
        codeFor_ = Shown();
        code_ = LoadCode(codeFor_);
        for (const CodeFile& f : code_.files) {
            views << new CodeView(f.lines);
            // The object name is the link between the parts: it becomes the tab's title, the
            // accessible name and the key in views_, and for a copy also the file name that Save
            // writes to.
            views.last()->setObjectName(f.name);
        }
    } else {
        // The copy's own files as they are now, to edit.
        codeFor_ = copy_;
        code_ = {};
        // The copy's handlers may have moved or been renamed, so they are found in its own files
        // instead of being taken from the lesson's code.
        code_.handlers = HandlersOf(copy_);
        for (const QString& name : CodeFilesOf(copy_)) {
            QFile f(copy_ + "/" + name);
            f.open(QIODevice::ReadOnly);
            views << new CodeView(QString::fromUtf8(f.readAll()), name);
            views.last()->setObjectName(name);
            // a * on the tab while the file has changes not saved
            connect(views.last()->document(), &QTextDocument::modificationChanged, this,
                    [this, view = views.last()](bool changed) {
                        files_->setTabText(files_->indexOf(view),
                                           view->objectName() + (changed ? " *" : ""));
                    });
        }
    }
    for (CodeView* view : views) {
        view->setAccessibleName(view->objectName());
        // The zoom is held by the window, so files opened later come up as large as those the
        // learner already enlarged.
        view->SetZoom(zoom_);
        files_->addTab(view, view->objectName());
        views_.insert(view->objectName(), view);
    }
}

void BrowserWindow::Zoom(int points)
{
    // The offset stays between -8 and 40: at 40, one more step of 2 would make 42 and is held at
    // 40.
    zoom_ = std::clamp(zoom_ + points, -8, 40);
    for (CodeView* v : std::as_const(views_))
        v->SetZoom(zoom_);
}

void BrowserWindow::ShowPage()
{
    pages_->setCurrentIndex(0);
    page_->setFocus();
}

// The code is laid out here and not left to the tab change, because currentChanged is not sent
// when the code tab is already in front. currentWidget is null when there are no files, and the
// focus then stays where it is.
void BrowserWindow::ShowCode()
{
    EnsureCode();
    pages_->setCurrentIndex(1);
    if (files_->currentWidget())
        files_->currentWidget()->setFocus();
}

// Runs the lesson's own program even while a copy is open; BuildAndRun is the way to the copy's.
// Its events are therefore stored under the plain lesson name and do not appear in the copy's
// list.
void BrowserWindow::Start()
{
    if (current_ < 0)
        return;
    const QString name = lessons_[current_].name;
    // The lesson's starter lies beside this program, installed or in the build.
    const QString program = QCoreApplication::applicationDirPath() + "/lesson-" + name;
    // A run outlives the course window: the program goes on when the window closes.
    auto* run = new LessonRun;
    // The name is captured by value, so reports still go to this lesson after another has been
    // chosen. With the window as context the connection ends with the window, while the run itself
    // has no parent and goes on.
    connect(run, &LessonRun::Reported, this,
            [this, name](const QStringList& fields) { Heard(name, fields); });
    connect(run, &LessonRun::Ended, this,
            [this, name](const QString& how) { Heard(name, {"finished", how}); });
    // A run that did not start is deleted here, after its error text has been put into the
    // warning.
    if (!run->Start(program)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The lesson %1 could not start: %2").arg(name, run->ErrorText()));
        delete run;
        return;
    }
    Heard(name, {"started"});
    statusBar()->showMessage(tr("%1 started").arg(name));
}

// Turns one report into a line of text. fields[0] is the kind; a handler report has exactly six
// fields, with the handler's name in 3, its class in 4 and its place in 5. The line is stored for
// whichever lesson or copy sent it, but the marks, the label and the visible list change only when
// that one is shown.
void BrowserWindow::Heard(const QString& lesson, const QStringList& fields)
{
    const bool shown = current_ >= 0 && Shown() == lesson;
    QString line;
    const QString kind = fields.value(0);
    // The lookup of the handler and the marks below need code_ and views_ filled, which may not
    // have happened yet if the learner has stayed on the lesson's page.
    if (shown)
        EnsureCode();
    if (kind == "handler" && fields.size() == 6) {
        const QString& handler = fields[3];
        const QString key = fields[4] + "::" + handler;
        QString place = fields[5];
        int markLine = 0;
        QString markFile;
        // The place found in the shown code takes precedence over the reported one: an entry
        // {"form.cpp", 42} gives "form.cpp:42". Without an entry the reported text is kept and no
        // line is marked.
        if (shown && code_.handlers.contains(key)) {
            markFile = code_.handlers[key].first;
            markLine = code_.handlers[key].second;
            place = markFile + ":" + QString::number(markLine);
        }
        line = QString("%1 · %2 → %3, %4").arg(fields[1], fields[2], handler, place);
        if (shown) {
            // The previous mark may be in another file, so each view is reset first. Handler lines
            // count from 1, which leaves 0 free to mean no line.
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
        line = tr("Error: %1").arg(Isolated(fields.mid(1).join(' ')));
    } else if (kind == "started") {
        line = tr("— %1 started —").arg(lesson);
    } else if (kind == "finished") {
        line = fields.size() > 1 ? tr("— %1: %2 —").arg(lesson, fields[1])
                                 : tr("— %1 ended —").arg(lesson);
        if (shown) {
            for (CodeView* v : std::as_const(views_))
                v->Mark(0);
            running_->clear();
        }
    } else {
        // A kind not handled above, or a report with too few fields, is neither stored nor shown.
        return;
    }
    QStringList& lines = events_[lesson];
    lines << line;
    // A long session keeps the last thousand events.
    if (lines.size() > 1000)
        lines.removeFirst();
    if (shown) {
        // The visible list keeps the same limit as the stored one: the 1001st entry pushes out the
        // first.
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
        eventList_->addItems(events_.value(Shown()));
}

void BrowserWindow::ShowCopies()
{
    copies_->clear();
    if (current_ >= 0) {
        const QString mine = MineFolder();
        for (const QString& name : CopiesOf(mine, lessons_[current_].name)) {
            auto* item = new QListWidgetItem(name, copies_);
            // The full path travels with the row, since the visible text is just the folder's name
            // and OpenCopy needs the path.
            item->setData(kFolderRole, mine + "/" + name);
            item->setToolTip(mine + "/" + name);
        }
    }
    copies_->setVisible(copies_->count() > 0);
    copiesTitle_->setVisible(copies_->count() > 0);
}

// Works out the state of each control afresh from copy_, build_, own_ and comparing_, so it has to
// be called after any of them changes. The menu actions take their state from the buttons, so a
// rule is written once. While a copy builds, for example, Save, Build and run, Start again and
// Compare are off and Stop is on.
void BrowserWindow::UpdateCopyControls()
{
    const bool copy = !copy_.isEmpty();
    const bool building = build_->Running();
    // own_ is null until a copy's program has first been run.
    const bool running = own_ && own_->Running();
    const bool comparing = comparing_ != nullptr;
    copyBar_->setVisible(copy);
    buildPane_->setVisible(copy);
    copyTitle_->setText(copy ? tr("Your copy: %1").arg(QFileInfo(copy_).fileName()) : QString());
    copyTitle_->setToolTip(copy_);
    for (QWidget* w : std::initializer_list<QWidget*>{save_, buildRun_, again_})
        w->setEnabled(copy && !building && !comparing);
    // The order of the conditions matters: OwnProgram indexes lessons_ with current_, which is
    // negative before a lesson is chosen, so it may be reached only once a copy is known to be
    // open. The file test keeps Compare off until the copy has been built.
    compare_->setEnabled(copy && !building && !comparing &&
                         QFileInfo(OwnProgram()).isExecutable());
    // Does not depend on a copy being open, because the learner's program goes on after its copy
    // is closed and can still be stopped from the menu.
    stop_->setEnabled(building || running || comparing);
    saveAction_->setEnabled(save_->isEnabled());
    buildAction_->setEnabled(buildRun_->isEnabled());
    againAction_->setEnabled(again_->isEnabled());
    stopAction_->setEnabled(stop_->isEnabled());
    compareAction_->setEnabled(compare_->isEnabled());
}

// Serves both Try it yourself and Start again. Once a save or discard has cleared the changes, the
// same question inside OpenCopy passes without a second box.
void BrowserWindow::TryIt()
{
    if (current_ < 0 || !MayLeaveCopy())
        return;
    const QString name = lessons_[current_].name;
    QString error;
    const QString folder =
        MakeCopy(LessonSources(name), LessonSamples(name), MineFolder(), name, &error);
    // An empty folder name is MakeCopy's sign of failure. The copy that was open before, if any,
    // stays open.
    if (folder.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The copy of %1 could not be made: %2").arg(name, error));
        return;
    }
    ShowCopies();
    OpenCopy(folder);
    statusBar()->showMessage(tr("Your copy is in %1").arg(folder));
}

void BrowserWindow::OpenCopy(const QString& folder)
{
    // Opening the copy that is already open just brings its code forward; loading it again would
    // throw away text not yet saved.
    if (current_ < 0 || folder == copy_)
        return ShowCode();
    if (!MayLeaveCopy())
        return;
    CloseCopy();
    copy_ = folder;
    messages_->clear();
    details_->clear();
    progress_->setValue(0);
    // CloseCopy has just listed the lesson's events; with copy_ now set, Shown() names the copy,
    // and the list is filled again with the copy's own.
    ShowEvents();
    UpdateCopyControls();
    ShowCode();
}

// Writes the changed files of the open copy and gives true also when there was nothing to write.
// It stops at the first failure: files before it are saved and lose their star, while that one and
// those after it stay marked as changed.
bool BrowserWindow::Save()
{
    for (CodeView* view : std::as_const(views_)) {
        if (copy_.isEmpty() || !view->document()->isModified())
            continue;
        // Written whole or not at all.
        QSaveFile f(copy_ + "/" + view->objectName());
        // commit is reached only when opening and writing both succeeded. Without a commit
        // QSaveFile drops its temporary file and the learner's old file stays untouched.
        if (!f.open(QIODevice::WriteOnly) || f.write(view->toPlainText().toUtf8()) < 0 ||
            !f.commit()) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("%1 could not be saved: %2").arg(f.fileName(), f.errorString()));
            return false;
        }
        view->document()->setModified(false);
    }
    return true;
}

// Tells the caller whether it may go on to close or replace the copy. True means nothing was
// changed, everything was saved, or the learner discarded the changes; a failed save counts as a
// no, like Cancel or closing the box.
bool BrowserWindow::MayLeaveCopy()
{
    bool changed = false;
    for (CodeView* view : std::as_const(views_))
        changed |= !copy_.isEmpty() && view->document()->isModified();
    if (!changed)
        return true;
    QMessageBox ask(QMessageBox::Question, windowTitle(),
                    tr("Your copy %1 has changes that are not saved. Save them?")
                        .arg(QFileInfo(copy_).fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setDefaultButton(QMessageBox::Save);
    switch (ask.exec()) {
    case QMessageBox::Save:
        return Save();
    case QMessageBox::Discard:
        // Clearing the flags records the answer, so that a later check on the same way out, as
        // from TryIt to OpenCopy, does not ask again.
        for (CodeView* view : std::as_const(views_))
            view->document()->setModified(false);
        return true;
    default:
        return false;
    }
}

void BrowserWindow::closeEvent(QCloseEvent* e)
{
    if (!MayLeaveCopy()) {
        e->ignore();
        return;
    }
    // A comparison still running ends with the window, its desktops too.
    if (comparing_)
        EndComparison();
    QMainWindow::closeEvent(e);
}

void BrowserWindow::BuildAndRun()
{
    // Save stands last because it has an effect: it runs only when a build may start, and if it
    // fails nothing is built, since the build reads the files on disk and would miss the learner's
    // latest text.
    if (copy_.isEmpty() || build_->Running() || comparing_ || !Save())
        return;
    // The program is built anew: the one running ends first.
    if (own_ && own_->Running())
        own_->Stop();
    // output_ and messages_ are emptied together, because Built takes row i of the list to be
    // message i of the output.
    output_ = {};
    messages_->clear();
    details_->clear();
    // a comparison speaks of the program this build replaces
    comparison_->clear();
    for (CodeView* v : std::as_const(views_))
        v->Mark(0);
    // The second argument is the folder above the one this program lies in: from /usr/bin it is
    // /usr.
    build_->Start(copy_, QDir::cleanPath(QCoreApplication::applicationDirPath() + "/.."));
    if (!build_->Isolated())
        details_->appendPlainText(tr("(This machine gives the build no way to run without the "
                                     "network: it runs with it.)"));
    statusBar()->showMessage(tr("Building %1…").arg(QFileInfo(copy_).fileName()));
    UpdateCopyControls();
}

// Every line goes to the details; one that output_ accepts also becomes a row in the messages, or
// extends the last row. Lines still arriving after the copy was closed are dropped.
void BrowserWindow::Printed(const QString& line)
{
    if (copy_.isEmpty())
        return;
    details_->appendPlainText(line);
    const qsizetype before = output_.Messages().size();
    if (!output_.Add(line))
        return;
    const BuildMessage& m = output_.Messages().last();
    // A file the build names by a path of its own is looked up in the copy by its name.
    QString file = m.file;
    // A relative name is tried from the build folder first and then from the copy itself. With
    // "../form.cpp" that means build/../form.cpp, which is the copy's own file; a bare "form.cpp"
    // not found in build is taken from the copy's folder. An absolute path is kept.
    if (!file.isEmpty() && QFileInfo(file).isRelative())
        file = QFileInfo::exists(copy_ + "/build/" + file) ? copy_ + "/build/" + file
                                                          : copy_ + "/" + file;
    QString where = m.file.isEmpty() ? QString() : QFileInfo(file).fileName();
    if (m.line > 0)
        where += ":" + QString::number(m.line);
    if (m.column > 0)
        where += ":" + QString::number(m.column);
    const QString kind = m.kind == "error" ? tr("error") : m.kind == "warning" ? tr("warning")
                                                                                : tr("note");
    // the kind in the window's language, the compiler's own words kept left to right, and under
    // them the lines that continue the message (the code it quotes, its caret)
    const auto ltr = [](const QString& t) { return QChar(0x2066) + t + QChar(0x2069); };
    // Both texts go into one arg call, so a "%1" inside the compiler's message, such as in a
    // quoted piece of code, is not taken for a place to fill.
    QString text = tr("%1: %2").arg(kind, ltr((where.isEmpty() ? QString() : where + ": ") + m.text));
    for (const QString& more : m.more)
        text += "\n" + ltr(more);
    // A larger count means the line began a message, which gets a new row. Otherwise it continued
    // the last one, whose row is written again with all its lines. The row is null if the list is
    // empty, hence the test that follows.
    QListWidgetItem* item = output_.Messages().size() > before ? new QListWidgetItem(messages_)
                                                               : messages_->item(messages_->count() - 1);
    if (!item)
        return;
    item->setText(text);
    item->setData(kFileRole, file);
    item->setData(kLineRole, m.line);
    item->setData(kColumnRole, m.column);
    if (m.kind == "error")
        item->setForeground(QColor(180, 0, 0));
}

void BrowserWindow::OpenMessage(QListWidgetItem* item)
{
    const QString file = item->data(kFileRole).toString();
    const int line = item->data(kLineRole).toInt();
    if (file.isEmpty() || line <= 0)
        return;
    // Views are found by bare file name, so the folder is compared as well: a header of the same
    // name elsewhere must not open the copy's file at a line that has nothing to do with it.
    // Canonical paths make build/.. and symbolic links compare equal to the copy's folder.
    CodeView* view = views_.value(QFileInfo(file).fileName());
    if (!view || QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath() !=
                     QFileInfo(copy_).canonicalFilePath()) {
        statusBar()->showMessage(tr("%1 is not a file of your copy").arg(file));
        return;
    }
    files_->setCurrentWidget(view);
    view->GoTo(line, item->data(kColumnRole).toInt());
}

// Takes the end of a build one of three ways: success runs the program, a stop resets the
// progress, and a failure shows its messages. The controls are updated first, even when the copy
// is gone, since the end of the build changes what may be pressed.
void BrowserWindow::Built(bool ok, bool stopped)
{
    UpdateCopyControls();
    if (copy_.isEmpty())
        return; // the copy was left while it built
    int errors = 0;
    for (const BuildMessage& m : output_.Messages())
        errors += m.kind == "error";
    if (ok) {
        statusBar()->showMessage(tr("Built"));
        RunOwn();
        return;
    }
    if (stopped) {
        progress_->setValue(0);
        statusBar()->showMessage(tr("The build was stopped"));
        return;
    }
    progress_->setValue(0);
    statusBar()->showMessage(tr("The build failed; errors: %1").arg(errors));
    // A build can fail without a message recognised as an error; the reason is then to be looked
    // for in the full output, so that tab is opened instead.
    buildPane_->setCurrentWidget(errors > 0 ? static_cast<QWidget*>(messages_) : details_);
    // the first error, ready to open
    for (int i = 0; i < messages_->count(); ++i)
        if (output_.Messages().value(i).kind == "error") {
            // The row is selected, not opened, so the learner's place in the code does not jump;
            // activating the row goes through OpenMessage.
            messages_->setCurrentRow(i);
            messages_->setFocus();
            break;
        }
}

void BrowserWindow::RunOwn()
{
    const QString name = Shown();
    const QString program = OwnProgram();
    // The files were saved for this build and may differ from when EnsureCode read them, so the
    // handler lines are found again before the first report comes in.
    code_.handlers = HandlersOf(copy_);
    // Deleting the old run also ends its connections, so nothing it might still send is mixed with
    // the new run's events. Deleting null on the first run does nothing.
    delete own_;
    // It ends with the window, or when the learner stops it; a crash ends it alone.
    own_ = new LessonRun(this);
    // The name was taken from Shown() at the start, so events keep going to this copy's list even
    // if the learner opens something else while the program runs.
    connect(own_, &LessonRun::Reported, this,
            [this, name](const QStringList& fields) { Heard(name, fields); });
    connect(own_, &LessonRun::Ended, this, [this, name](const QString& how) {
        Heard(name, {"finished", how});
        statusBar()->showMessage(tr("Your program: %1").arg(how));
        UpdateCopyControls();
    });
    if (!own_->Start(program, {}, copy_)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Your program could not start: %1").arg(own_->ErrorText()));
        return;
    }
    Heard(name, {"started"});
    statusBar()->showMessage(tr("%1 started").arg(name));
    UpdateCopyControls();
}

// Stops one thing at a time, in this order: the build, the comparison, the learner's program. If a
// comparison and the program both run, the first press ends the comparison and a press after it
// has ended reaches the program.
void BrowserWindow::StopOwn()
{
    if (build_->Running())
        build_->Stop();
    else if (comparing_) {
        // The timer has the process object as its context, so it is dropped when Compared gets rid
        // of that object. A comparison that ends within the two seconds is thus not followed by a
        // SIGKILL to a group number that may have passed to others.
        const pid_t group = EndComparison();
        // one that does not end is killed, desktops and all
        QTimer::singleShot(2000, comparing_, [group] { ::kill(-group, SIGKILL); });
    }
    else if (own_)
        own_->Stop();
}

namespace {
// The first of the places that holds the file.
QString FirstOf(const QStringList& places)
{
    for (const QString& p : places)
        if (QFileInfo(p).isFile())
            return QDir::cleanPath(p);
    // An empty result is what Compare takes to mean that the tool or the program is not installed.
    return {};
}
} // namespace

// Starts lesson-replay on the lesson's steps with both programs. What it prints becomes rows of
// the comparison, its error output goes to the details, and its exit code decides in Compared: 0
// for no difference, 1 for differences, anything else for a comparison that could not be made.
void BrowserWindow::Compare()
{
    if (copy_.isEmpty() || comparing_ || build_->Running())
        return;
    const QString name = lessons_[current_].name;
    const QString bin = QCoreApplication::applicationDirPath();
    const QString programs = bin + "/" + LESSONS_PROGRAMS_FROM_BIN;
    // The first place that has the file wins, so the programs folder is preferred to the one this
    // program lies in.
    const QString tool = FirstOf({programs + "/lesson-replay", bin + "/lesson-replay"});
    const QString original = FirstOf({programs + "/" + name, bin + "/" + name});
    const QString steps = LessonSources(name) + "/try.steps";
    comparison_->clear();
    buildPane_->setCurrentWidget(comparison_);
    if (tool.isEmpty() || original.isEmpty() || !QFileInfo(steps).isFile()) {
        comparison_->addItem(tr("The comparison is not installed"));
        return;
    }
    QStringList arguments = {arabic_ ? "--arabic" : "--english", "--mine-dir", copy_};
    if (const QString samples = LessonSamples(name); !samples.isEmpty())
        arguments << "--original-dir" << samples;
    // The three paths come after the options, and their order tells the tool which program is the
    // lesson's and which the learner's.
    arguments << steps << original << OwnProgram();
    // A pointer that is not null also marks a comparison as under way: BuildAndRun, Compare and
    // UpdateCopyControls test it, and Compared sets it back to null.
    comparing_ = new QProcess(this);
    compareReason_.clear();
    // pressed, or chosen from the menu or by its keys: the learner waits for the result
    compareFocused_ = compare_->hasFocus() || sender() == compareAction_;
    // A group of its own, so that a stop reaches the desktops it starts too.
    comparing_->setChildProcessModifier([] { setpgid(0, 0); });
    connect(comparing_, &QProcess::readyReadStandardOutput, this, &BrowserWindow::ReadComparison);
    connect(comparing_, &QProcess::readyReadStandardError, this, [this] {
        // canReadLine and readLine work on the current channel, so it is switched for this loop
        // and put back afterwards; left on the error channel, ReadComparison would no longer read
        // the results.
        comparing_->setReadChannel(QProcess::StandardError);
        while (comparing_->canReadLine()) {
            const QString line = QString::fromUtf8(comparing_->readLine()).trimmed();
            details_->appendPlainText(line);
            // Keeps what follows the tool's name, so "lesson-replay: no display" gives "no
            // display". Each line replaces the one before, and Compared shows the last if the
            // comparison fails.
            compareReason_ = line.section("lesson-replay: ", 1);
        }
        comparing_->setReadChannel(QProcess::StandardOutput);
    });
    connect(comparing_, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) {
                // After a crash the exit code means nothing, so 2 is passed on and the result is
                // reported as not made.
                Compared(status == QProcess::NormalExit ? code : 2);
            });
    connect(comparing_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // QProcess sends no finished signal for a program that did not start, so the comparison is
        // ended here. Other errors, such as a crash, are left to the finished handler.
        if (e == QProcess::FailedToStart) {
            compareReason_ = comparing_->errorString();
            Compared(2);
        }
    });
    comparing_->start(tool, arguments);
    statusBar()->showMessage(tr("Comparing your copy with the lesson…"));
    UpdateCopyControls();
}

void BrowserWindow::ReadComparison()
{
    // Takes whole lines only; a line that has arrived in part stays in the buffer until its end
    // comes.
    while (comparing_->canReadLine())
        comparison_->addItem(QString::fromUtf8(comparing_->readLine()).trimmed());
}

// Asks the comparison to end and returns its process group, without waiting. The child made itself
// leader of a group of its own, so its process id is also the group's number, and the negative
// number signals every process in it. comparing_ must not be null here, and it stays set until the
// process's end reaches Compared.
pid_t BrowserWindow::EndComparison()
{
    const pid_t group = static_cast<pid_t>(comparing_->processId());
    ::kill(-group, SIGTERM);
    return group;
}

// The program is named after the lesson, not after the copy's folder. A copy must be open and a
// lesson chosen, since neither is checked here.
QString BrowserWindow::OwnProgram() const
{
    return copy_ + "/build/" + lessons_[current_].name;
}

void BrowserWindow::Compared(int code)
{
    // Both the finished and the error handler lead here; whichever comes second finds null and
    // does nothing.
    if (!comparing_)
        return;
    // Output that came with the end of the process is fetched before the object is given up, so
    // that the closing line added below stands last.
    ReadComparison();
    // This runs inside a signal of that very process, so it is deleted later, from the event loop,
    // and not on the spot.
    comparing_->deleteLater();
    comparing_ = nullptr;
    if (code == 0)
        comparison_->addItem(tr("Your program shows what the lesson shows"));
    else if (code != 1)
        comparison_->addItem(tr("The comparison could not be made: %1").arg(compareReason_));
    // With code 1 the differences are already in the list and no closing line was added, so the
    // status bar gets a text of its own. In the other cases it repeats the line just added, so the
    // list cannot be empty there.
    statusBar()->showMessage(code == 1 ? tr("Your program differs from the lesson")
                                       : comparison_->item(comparison_->count() - 1)->text());
    UpdateCopyControls();
    // The focus comes to the first line of the result, where a screen reader reads it, unless
    // the learner went on to edit the code meanwhile.
    if (compareFocused_ && !qobject_cast<CodeView*>(QApplication::focusWidget())) {
        comparison_->setCurrentRow(0);
        comparison_->setFocus();
    }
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
    // The licence is not passed through tr, so it reads the same in either language of the window.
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
