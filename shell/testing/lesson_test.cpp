#include "shell/testing/lesson_test.h"

#include <QAbstractButton>
#include <QApplication>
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
