#include "shell/testing/lesson_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QMessageBox>
#include <QRect>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {
// The text as the box shows it: a text the box takes for markup reads without its tags.
std::string ShownText(const QMessageBox* box)
{
    const QString text = box->text();
    const bool markup = box->textFormat() == Qt::RichText ||
                        (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return ShownBoxText(markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text)
        .toStdString();
}
} // namespace

std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action)
{
    std::vector<SeenBox> seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.push_back({box->windowTitle().toStdString(), ShownText(box),
                        box->icon() == QMessageBox::Critical});
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer.start();
    action();
    return seen;
}

int AnswerModals(const std::vector<ModalAnswer>& answers, const std::function<void()>& action)
{
    int opened = 0;
    QPointer<QWidget> last;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == last)
            return;
        last = modal;
        const int index = opened++;
        if (index < static_cast<int>(answers.size())) {
            answers[static_cast<size_t>(index)](modal);
        } else {
            ADD_FAILURE() << "a modal window \"" << modal->windowTitle().toStdString()
                          << "\" opened that the test did not expect";
            modal->close();
        }
    });
    timer.start();
    action();
    return opened;
}

ModalAnswer PressButton(const std::string& buttonText)
{
    return [buttonText](QWidget* modal) {
        const QString wanted = QString::fromStdString(buttonText);
        const auto plain = [](QString t) { return t.remove('&'); };
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
            if (b->isVisible() && (b->text() == wanted || plain(b->text()) == plain(wanted))) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        // Dialogs whose buttons carry the desktop's own words: by their role.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            const QString w = plain(wanted).toLower();
            if (w == "ok" || w == "yes" || w == "open" || w == "save")
                dialog->accept();
            else
                dialog->reject();
            return;
        }
        ADD_FAILURE() << "no button \"" << buttonText << "\" in the modal window";
        modal->close();
    };
}

ModalAnswer Dismiss()
{
    return [](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    };
}

void ProgramTest::SetUp()
{
    CreateLessonWindows();
    ASSERT_NE(Application->MainForm(), nullptr);
    Application->MainForm()->Show();
}

void ProgramTest::TearDown()
{
    Application->DestroyForms();
    // Windows that close themselves are freed once their event is finished: let that happen
    // while nothing of this test is left.
    QCoreApplication::processEvents();
}

void Click(TControl* control)
{
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
}

void Type(TControl* control, const std::string& utf8)
{
    QTest::keyClicks(control->Widget(), QString::fromStdString(utf8));
}

std::string Utf8(const Text& text)
{
    return Utf8FromCp1256(text);
}

std::string TextOf(TEdit* edit)
{
    return Utf8(edit->Text());
}

std::vector<std::string> LinesOf(const TListBox* list)
{
    std::vector<std::string> lines;
    for (Integer i = 0; i < list->Items().Count(); ++i)
        lines.push_back(Utf8(list->Items()[i]));
    return lines;
}

Text T(const std::string& utf8)
{
    return Cp1256FromUtf8(utf8);
}

void ExpectPlaces(const std::vector<Place>& places)
{
    for (const Place& p : places) {
        const std::string name = Utf8(p.control->Name());
        // QRect prints as raw bytes: the message spells the place out.
        const QRect r = p.control->Widget()->geometry();
        EXPECT_EQ(r, QRect(p.left, p.top, p.width, p.height))
            << name << " stands at " << r.left() << ", " << r.top() << " size " << r.width()
            << " x " << r.height();
        EXPECT_EQ(p.control->UseRightToLeftAlignment(), p.rightToLeft) << name;
    }
}
