// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main.h"
#include "pictures/codecs.h"
#include "shell/testing/lesson_test.h"

namespace fs = std::filesystem;

namespace {
// Each test runs in a folder of its own that holds "pics", as the program is started beside it.
class ControlsTour : public LessonTest<TFrm_Main> {
  protected:
    // The folder is entered and "pics" is made before the base SetUp runs, so whatever the base
    // starts already finds them. The old directory is noted first, because TearDown has to go back
    // to it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = fs::current_path();
        fs::current_path(dir.path().toStdString());
        fs::create_directory("pics");
        LessonTest<TFrm_Main>::SetUp();
    }
    // Undoes SetUp in reverse. The current directory belongs to the whole process, so it is put
    // back before dir is destroyed; otherwise the next test would start in a folder that has been
    // removed.
    void TearDown() override
    {
        LessonTest<TFrm_Main>::TearDown();
        fs::current_path(previous);
    }
    // Gives an absolute path inside the test's folder. The name must be relative: joining an
    // absolute one with "/" would drop the folder and keep the name alone.
    std::string Path(const std::string& name) const
    {
        return (fs::path(dir.path().toStdString()) / name).string();
    }
    // Removes its folder when destroyed, which happens after TearDown has left it.
    QTemporaryDir dir;
    fs::path previous;
};

// Binary mode keeps picture bytes unaltered. The stream is a temporary, so it is flushed and
// closed at the end of the statement, before a dialog or the program opens the file.
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, so comparing it with expected content fails
// instead of throwing.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One flat colour lets a single pixel tell the picture from its surroundings, even after JPEG has
// shifted the values a little.
QImage Solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Answers a file dialog by typing the name into its name line and accepting it; checks the folder
// it opened in first when one is given.
ModalAnswer ChooseFile(const std::string& name, const std::string& expectedDir = {})
{
    // Both strings are captured by value, because the answer runs later, when the dialog is up and
    // ChooseFile has long returned. An ASSERT in here leaves this lambda only, not the test.
    return [name, expectedDir](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "no file dialog";
        if (!expectedDir.empty()) {
            // Both sides are made canonical, since the temporary folder may be reached through a
            // symbolic link and the two spellings would then differ.
            EXPECT_EQ(QDir(dialog->directory()).canonicalPath().toStdString(),
                      fs::canonical(expectedDir).string());
        }
        // This is the object name of the name line in Qt's own dialog. A native desktop dialog has
        // no such child, so the tests depend on Qt drawing the dialog itself.
        auto* line = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(line, nullptr);
        line->setText(QString::fromStdString(name));
        // QFileDialog declares accept() protected while QDialog has it public, hence the cast. The
        // call is virtual, so the file dialog's own checks of the name still run.
        static_cast<QDialog*>(dialog)->accept();
        // A dialog that refuses the name stays open. Rejecting it ends its modal loop, so the test
        // fails with a message instead of hanging.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog refused " << name;
            dialog->reject();
        }
    };
}

// Moves the mouse to a point of a widget as the desktop reports it, no button held.
void MoveOver(QWidget* w, QPoint at)
{
    // The event carries both the local and the global position, as a real one does. sendEvent
    // delivers it before returning, so callers can check the effect on the next line.
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// In the widget's own coordinates, which is what MoveOver expects.
QPoint Middle(TControl* c)
{
    return c->Widget()->rect().center();
}

std::string CaptionOf(TButton* b)
{
    return Utf8(b->Caption());
}

// A real click on one line of a list box, with the keys held that extend the selection.
void ClickLine(TListBox* list, int row, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    // The cast is unchecked and relies on the list box being backed by a QListWidget. Clicks go to
    // the viewport, because that is where the lines are drawn and what visualItemRect measures
    // against. The row must exist.
    auto* w = static_cast<QListWidget*>(list->Widget());
    QTest::mouseClick(w->viewport(), Qt::LeftButton, keys,
                      w->visualItemRect(w->item(row)).center());
}

std::vector<int> SelectedLines(TListBox* list)
{
    // Rows come out in ascending order, so the result compares directly with the expected lists,
    // whatever order the lines were clicked in.
    std::vector<int> out;
    for (int i = 0; i < list->Count(); ++i)
        if (list->Selected(i))
            out.push_back(i);
    return out;
}
} // namespace

// The list buttons as one state machine: each step is a button (with the text typed first for
// "+", the line clicked for "@"), and after the steps both lists and the sort caption are checked.
struct ListCase {
    // Shown by SCOPED_TRACE with a failure, since all the cases share one test body.
    const char* name;
    // Run from left to right on lists that start empty and unsorted. Line numbers count from 0 and
    // refer to Lst_Add as it stands when the step is reached.
    std::vector<std::string> steps; // "+text" type and add, "a" add,
                                    // "d" delete, "c" clear, "x" delete selected,
                                    // "s" sort toggle, "@n" click line n, "^n" Ctrl-click line n
    std::vector<std::string> add, del;
    // Checked twice, against the list's own property and against the caption of the sort button.
    bool sorted;
    std::vector<int> selected;  // the selected lines of Lst_Add afterwards
    // Null means the text is not compared. The empty-list cases set it, because deleting from an
    // empty list writes " empty " into the box, and a following "a" then adds that word.
    const char* edit = nullptr; // the text of Edt_Txt afterwards, when it matters
};

TEST_F(ControlsTour, ListButtonsFollowTheirStateTable)
{
    const ListCase cases[] = {
        {"empty add", {"+"}, {""}, {}, false, {0}},
        {"adds at the end, selection grows",
         {"+b", "+a", "+c"},
         {"b", "a", "c"},
         {},
         false,
         {0, 1, 2}},
        {"delete on empty list", {"d"}, {}, {}, false, {}, " empty "},
        {"then add adds the word", {"d", "a"}, {" empty "}, {}, false, {0}, " empty "},
        {"delete takes the first line before any focus",
         {"+a", "+b", "+c", "d"},
         {"b", "c"},
         {"a"},
         false,
         {0, 1}},
        {"delete takes the clicked line",
         {"+a", "+b", "+c", "@1", "d"},
         {"a", "c"},
         {"b"},
         false,
         {1}},
        {"delete the only line", {"+a", "d"}, {}, {"a"}, false, {}},
        {"clear keeps the moved lines", {"+a", "+b", "d", "c"}, {}, {"a"}, false, {}},
        {"delete selected removes three",
         {"+a", "+b", "+c", "+d", "@0", "^2", "^3", "x"},
         {"b"},
         {},
         false,
         {}},
        {"delete selected with nothing selected",
         {"+a", "+b", "@0", "^0", "x"},
         {"a", "b"},
         {},
         false,
         {}},
        {"sort keeps the order in Lst_Del",
         {"+b", "+C", "+a", "s"},
         {"a", "b", "C"},
         {"b", "C", "a"},
         true,
         {}},
        {"sort drops what Lst_Del held",
         {"+z", "d", "+b", "+a", "s"},
         {"a", "b"},
         {"b", "a"},
         true,
         {}},
        {"sort then unsort", {"+z", "d", "+b", "+a", "s", "s"}, {"b", "a"}, {}, false, {}},
        {"add while sorted selects the last line",
         {"+b", "+c", "s", "+a"},
         {"a", "b", "c"},
         {"b", "c"},
         true,
         {2}},
        {"additions while sorted are lost", {"+b", "s", "+a", "s"}, {"b"}, {}, false, {}},
        {"a moved line comes back twice",
         {"+b", "+a", "s", "@1", "d", "s"},
         {"b", "a", "b"},
         {},
         false,
         {}},
    };
    // One form serves all the cases, so each must first be brought back to empty lists, an empty
    // text and sort off.
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->Lst_Add->Clear();
        form->Lst_Del->Clear();
        form->Edt_Txt->SetText("");
        // Sort is switched off through the button, so that caption and property change together.
        // Both lists are already empty by then; otherwise unsorting would refill Lst_Add with the
        // last case's lines.
        if (form->Lst_Add->Sorted())
            Click(form->Btn_Sort);
        // Cleared again after the click, because the sort button works on Lst_Del as well.
        form->Lst_Del->Clear();
        for (const std::string& step : c.steps) {
            // A bare "+" gives substr(1) as an empty string, so the "empty add" case really adds
            // an empty line.
            if (step[0] == '+') {
                form->Edt_Txt->SetText(step.substr(1));
                Click(form->Btn_Add);
            } else if (step == "a") {
                Click(form->Btn_Add);
            } else if (step == "d") {
                Click(form->Btn_Del);
            } else if (step == "c") {
                Click(form->Btn_Clear);
            } else if (step == "x") {
                Click(form->Btn_DelSel);
            } else if (step == "s") {
                Click(form->Btn_Sort);
            } else {
                // What remains is "@n" or "^n": "^2" becomes row 2 with Ctrl held. A step with a
                // mistyped letter also ends here, and stoi throws on it if no number follows.
                ClickLine(form->Lst_Add, std::stoi(step.substr(1)),
                          step[0] == '^' ? Qt::ControlModifier : Qt::NoModifier);
            }
        }
        EXPECT_EQ(LinesOf(form->Lst_Add), c.add);
        EXPECT_EQ(LinesOf(form->Lst_Del), c.del);
        EXPECT_EQ(form->Lst_Add->Sorted(), c.sorted);
        // The caption names what the next click will do, so it reads as "unsort" while the list is
        // sorted.
        EXPECT_EQ(CaptionOf(form->Btn_Sort), c.sorted ? "عدم ترتيب" : "ترتيب");
        EXPECT_EQ(SelectedLines(form->Lst_Add), c.selected);
        if (c.edit) {
            EXPECT_EQ(TextOf(form->Edt_Txt), c.edit);
        }
    }
}

TEST_F(ControlsTour, ControlsStandAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 14");
    EXPECT_EQ(form->Color(), clSilver);
    // Other tests lean on these numbers. Img's 169 by 105 makes (168, 104) its last pixel, and the
    // places of Shp and Btn_Mouse decide which points of the shape lie free.
    ExpectPlaces(
        {{form->Lst_Add, 312, 72, 201, 297, false},  {form->Btn_Add, 576, 40, 75, 25, true},
         {form->Btn_Del, 576, 72, 75, 25, true},     {form->Btn_Clear, 576, 160, 75, 25, true},
         {form->Edt_Txt, 312, 40, 201, 21, false},   {form->Lst_Del, 520, 192, 161, 201, false},
         {form->Btn_DelSel, 576, 128, 75, 25, true}, {form->Btn_Sort, 368, 376, 75, 25, true},
         {form->Btn_lp, 16, 128, 201, 33, true},     {form->Btn_Mouse, 56, 264, 81, 33, true},
         {form->Btn_sp, 16, 168, 201, 33, true},     {form->Btn_Browse, 192, 232, 75, 25, true},
         {form->Btn_Save, 192, 264, 75, 25, true},   {form->Btn_fonts, 192, 296, 75, 25, true},
         {form->Btn_Colors, 192, 328, 75, 25, true}, {form->Btn_ShwMsg, 48, 352, 83, 25, true},
         {form->Btn_InBox, 48, 384, 83, 25, true},   {form->Btn_DBox, 48, 416, 83, 25, true},
         {form->edt_kb, 176, 376, 121, 21, true},    {form->Img, 32, 8, 169, 105, true},
         {form->Shp, 24, 216, 145, 121, true}});
    // The growing selection and the Ctrl-click steps of the state table need this list to hold
    // several selected lines at once.
    EXPECT_TRUE(form->Lst_Add->MultiSelect());
    EXPECT_FALSE(form->Lst_Del->MultiSelect());
    EXPECT_TRUE(form->Btn_lp->HasGlyph());
    // The button covers the part of the shape it lies on.
    QWidget* client = form->ClientWidget();
    // The button's centre is near (96, 280), which also lies inside the shape's 145 by 121 area
    // from (24, 216). childAt returns the topmost child, so this checks the stacking order and not
    // just the places.
    EXPECT_EQ(client->childAt(form->Btn_Mouse->Widget()->geometry().center()),
              form->Btn_Mouse->Widget());
    EXPECT_FALSE(form->Img->CanFocus());
    EXPECT_FALSE(form->Shp->CanFocus());
}

TEST_F(ControlsTour, OpensAPictureShownAtTheTopLeftAndCut)
{
    // 300 by 200 is larger than the 169 by 105 box both ways, so the picture has to be cut on the
    // right and at the bottom.
    WriteFile(Path("pics/big.jpg"), EncodeJpeg(Solid(300, 200, qRgb(255, 0, 0))));
    const int opened = AnswerModals({ChooseFile(Path("pics/big.jpg"), Path("pics"))},
                                    [&] { Click(form->Btn_lp); });
    // One modal means the file dialog alone came up, with no error box after it.
    EXPECT_EQ(opened, 1);
    ASSERT_FALSE(form->Img->Picture().Empty());
    EXPECT_EQ(form->Img->Picture().Kind(), TGraphicKind::Jpeg);
    EXPECT_EQ(form->Img->Picture().Width(), 300);
    // Drawn at its own size: the box is filled to its corners, nothing stretched or centred.
    const QImage shown = form->Img->Widget()->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(169, 105));
    // The first and last pixels of the box are sampled. JPEG does not keep colours exactly, hence
    // limits instead of equality; a red above 200 also rules out the window's silver, whose red is
    // 192.
    const QColor corner = shown.pixelColor(0, 0), far = shown.pixelColor(168, 104);
    EXPECT_GT(corner.red(), 200);
    EXPECT_LT(corner.green(), 60);
    EXPECT_GT(far.red(), 200);
}

TEST_F(ControlsTour, SmallPictureStartsAtTheTopLeftCorner)
{
    // A bitmap keeps its colours exactly, so the pixel checks can ask for pure blue.
    WriteFile(Path("pics/small.bmp"), EncodeBmp(Solid(10, 10, qRgb(0, 0, 255))));
    AnswerModals({ChooseFile(Path("pics/small.bmp"))}, [&] { Click(form->Btn_lp); });
    const QImage shown = form->Img->Widget()->grab().toImage();
    // The two points work as a pair. A centred 10 by 10 picture would leave (2, 2) unpainted, and
    // a stretched one would reach (50, 50).
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(0, 0, 255));
    EXPECT_NE(shown.pixelColor(50, 50), QColor(0, 0, 255));
}

TEST_F(ControlsTour, CancelledOpenKeepsThePicture)
{
    WriteFile(Path("pics/a.bmp"), EncodeBmp(Solid(10, 10, qRgb(0, 0, 255))));
    AnswerModals({ChooseFile(Path("pics/a.bmp"))}, [&] { Click(form->Btn_lp); });
    AnswerModals({PressButton("Cancel")}, [&] { Click(form->Btn_lp); });
    // The width is still that of the picture opened first; a picture emptied by the cancelled
    // dialog would not report 10.
    EXPECT_EQ(form->Img->Picture().Width(), 10);
}

TEST_F(ControlsTour, OpenPictureDialogPreviewsTheFileUnderTheCursor)
{
    // Width and height differ, so a preview that swapped them would be noticed.
    WriteFile(Path("pics/p.bmp"), EncodeBmp(Solid(40, 30, qRgb(0, 255, 0))));
    AnswerModals({[&](QWidget* modal) {
                     auto* dialog = qobject_cast<QFileDialog*>(modal);
                     ASSERT_NE(dialog, nullptr);
                     auto* preview = dialog->findChild<QLabel*>("Preview");
                     ASSERT_NE(preview, nullptr);
                     EXPECT_TRUE(dialog->nameFilters().front().contains("jpeg"));
                     // Emitting the signal stands in for moving the highlight in the file list,
                     // with no need to find and click a line there.
                     emit dialog->currentChanged(QString::fromStdString(Path("pics/p.bmp")));
                     // The picture arrives later from another thread, so the event loop has to run
                     // before the label can have it.
                     EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->pixmap().isNull(); }));
                     EXPECT_EQ(preview->pixmap().size(), QSize(40, 30));
                     // A name with no file behind it must empty the preview at once, so this check
                     // does not wait.
                     emit dialog->currentChanged(QString::fromStdString(Path("none.bmp")));
                     EXPECT_TRUE(preview->pixmap().isNull());
                     dialog->reject();
                 }},
                 [&] { Click(form->Btn_lp); });
}

// Passing over files does not hold the dialog: each is read on the previews' own thread, and only
// the file last under the cursor is shown, however long the others take.
TEST_F(ControlsTour, PreviewReadsOffTheDialogsThreadAndShowsTheLastFile)
{
    // copy_file throws when a source is missing or the target exists, so a wrong
    // MALFORMED_PICTURES folder shows up here and not as a preview that never comes.
    for (const char* bomb : {"ellipse-bomb.wmf", "ellipse-bomb.emf", "scan-bomb.jpg"})
        fs::copy_file(fs::path(MALFORMED_PICTURES) / bomb, Path(std::string("pics/") + bomb));
    // Far larger than the last file, so the pixmap's size tells which of the two was shown.
    WriteFile(Path("pics/big.bmp"), EncodeBmp(Solid(1000, 800, qRgb(255, 0, 0))));
    WriteFile(Path("pics/p.bmp"), EncodeBmp(Solid(40, 30, qRgb(0, 255, 0))));
    AnswerModals({[&](QWidget* modal) {
                     auto* dialog = qobject_cast<QFileDialog*>(modal);
                     ASSERT_NE(dialog, nullptr);
                     auto* preview = dialog->findChild<QLabel*>("Preview");
                     ASSERT_NE(preview, nullptr);
                     // The signals follow each other without a return to the event loop. A pixmap
                     // present straight after one of them could only come from reading the file
                     // inside the signal's handler.
                     for (const char* name : {"ellipse-bomb.wmf", "ellipse-bomb.emf",
                                              "scan-bomb.jpg", "big.bmp", "p.bmp"}) {
                         emit dialog->currentChanged(QString::fromStdString(Path("pics/") + name));
                         EXPECT_TRUE(preview->pixmap().isNull()) << "read at once: " << name;
                     }
                     EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->pixmap().isNull(); }));
                     EXPECT_EQ(preview->pixmap().size(), QSize(40, 30));
                     QTest::qWait(200); // nothing read for an earlier file replaces it
                     EXPECT_EQ(preview->pixmap().size(), QSize(40, 30));
                     // The tool tip must follow the last file just as the pixmap does; it gives
                     // width, then height.
                     EXPECT_EQ(preview->toolTip().toStdString(), "40 x 30");
                     dialog->reject();
                 }},
                 [&] { Click(form->Btn_lp); });
}

// Files small on disk whose pictures would take long to draw or much memory to hold are refused
// with their kind's error as soon as their work passes its cap.
TEST_F(ControlsTour, HostilePicturesAreRefusedAndKeepTheOldPicture)
{
    // The picture to be kept is a bitmap of 12 by 8, so its width and kind show below whether a
    // refused file left something behind.
    WriteFile(Path("pics/good.bmp"), EncodeBmp(Solid(12, 8, qRgb(0, 0, 255))));
    AnswerModals({ChooseFile(Path("pics/good.bmp"))}, [&] { Click(form->Btn_lp); });
    // An ASSERT, because "the old picture is kept" means nothing unless that picture was loaded
    // first.
    ASSERT_EQ(form->Img->Picture().Width(), 12);
    const struct {
        const char* file;
        std::string error;
    } cases[] = {
        {"ellipse-bomb.wmf", "Metafile is not valid."},
        {"ellipse-bomb.emf", "Metafile is not valid."},
        {"scan-bomb.jpg", "JPEG error #16."},
        {"many-scans.jpg", "JPEG error #16."},
        {"small-file-big-picture.bmp", "Bitmap image is not valid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fs::copy_file(fs::path(MALFORMED_PICTURES) / c.file, Path(std::string("pics/") + c.file));
        std::vector<std::string> boxes;
        // The answers are used in the order in which the modals appear: the file dialog first,
        // then the error box that loading raises.
        AnswerModals({ChooseFile(Path(std::string("pics/") + c.file)),
                      [&](QWidget* modal) {
                          auto* box = qobject_cast<QMessageBox*>(modal);
                          ASSERT_NE(box, nullptr);
                          boxes.push_back(ShownBoxText(box->text()).toStdString());
                          box->accept();
                      }},
                     [&] { Click(form->Btn_lp); });
        // Comparing whole vectors checks the count and the text together: no box, a second box or
        // another message would each fail.
        EXPECT_EQ(boxes, std::vector<std::string>{c.error});
        EXPECT_EQ(form->Img->Picture().Width(), 12);
        EXPECT_EQ(form->Img->Picture().Kind(), TGraphicKind::Bitmap);
    }
}

TEST_F(ControlsTour, PictureErrorsReachTheErrorBoxAndKeepTheOldPicture)
{
    WriteFile(Path("pics/good.bmp"), EncodeBmp(Solid(12, 8, qRgb(0, 0, 255))));
    AnswerModals({ChooseFile(Path("pics/good.bmp"))}, [&] { Click(form->Btn_lp); });
    ASSERT_EQ(form->Img->Picture().Width(), 12);
    const std::string jpeg = EncodeJpeg(Solid(64, 64, qRgb(1, 2, 3)));
    // Twenty bytes hold the start marker and some header at most, and no image data, so the
    // decoder has to give up.
    const std::string truncated = jpeg.substr(0, 20);
    WriteFile(Path("cut.jpg"), truncated);
    WriteFile(Path("notes.txt"), "text");
    // Starts with the "BM" that bitmap files start with, so it is what follows those letters that
    // makes it invalid.
    WriteFile(Path("bad.bmp"), "BMnot a bitmap at all");
    // Only the start of each message is fixed here; the words after "Cannot open file" and the
    // number after "JPEG error #" are left open.
    const struct {
        std::string file;
        std::string prefix; // what the error box starts with
    } cases[] = {
        // A text that ends in ")" gets no full stop.
        {"notes.txt", "Unknown picture file extension (.txt)"},
        {"missing.jpg", "Cannot open file \"" + Path("missing.jpg") + "\". "},
        {"cut.jpg", "JPEG error #"},
        {"bad.bmp", "Bitmap image is not valid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<SeenBox> boxes;
        // The missing file gets as far as the program only because the open dialog accepts a name
        // that does not exist. If it refused, ChooseFile would record a failure.
        AnswerModals({ChooseFile(Path(c.file)),
                      [&](QWidget* modal) {
                          auto* box = qobject_cast<QMessageBox*>(modal);
                          ASSERT_NE(box, nullptr);
                          boxes.push_back({box->windowTitle().toStdString(),
                                           ShownBoxText(box->text()).toStdString(), true});
                          box->accept();
                      }},
                     [&] { Click(form->Btn_lp); });
        // Stops the test before boxes[0] is read from an empty vector.
        ASSERT_EQ(boxes.size(), 1u);
        // substr clips at the end of a shorter text, so a short message fails the comparison
        // without going out of range.
        EXPECT_EQ(boxes[0].text.substr(0, c.prefix.size()), c.prefix) << boxes[0].text;
        EXPECT_EQ(form->Img->Picture().Width(), 12);
        EXPECT_EQ(form->Img->Picture().Kind(), TGraphicKind::Bitmap);
    }
}

TEST_F(ControlsTour, SavesInThePicturesOwnKindAndAddsJpg)
{
    // With no picture, nothing is written.
    AnswerModals({ChooseFile(Path("empty"))}, [&] { Click(form->Btn_sp); });
    // Both spellings are checked, because the dialog adds ".jpg" to a name typed without an
    // extension.
    EXPECT_FALSE(fs::exists(Path("empty.jpg")));
    EXPECT_FALSE(fs::exists(Path("empty")));

    const std::string jpeg = EncodeJpeg(Solid(20, 10, qRgb(0, 255, 0)));
    WriteFile(Path("pics/g.jpg"), jpeg);
    AnswerModals({ChooseFile(Path("pics/g.jpg"))}, [&] { Click(form->Btn_lp); });
    AnswerModals({ChooseFile(Path("copy"))}, [&] { Click(form->Btn_sp); });
    ASSERT_TRUE(fs::exists(Path("copy.jpg")));
    // A JPEG stream begins with the bytes FF D8, so this shows the kind of the saved file without
    // decoding it.
    EXPECT_EQ(ReadFile(Path("copy.jpg")).substr(0, 2), "\xFF\xD8");
    // A picture not changed since it was read is written as its bytes, never encoded again: a
    // detailed one, stored at a low quality, would change at every save.
    QImage detailed(16, 16, QImage::Format_RGB32);
    // Coordinates and their XOR stay within 0 to 15, so times 16 they fit a colour channel. Pixel
    // (3, 5) becomes 48, 80 and 96, since 3 ^ 5 is 6. Neighbouring pixels differ, which is the
    // detail JPEG loses.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            detailed.setPixel(x, y, qRgb(x * 16, y * 16, (x ^ y) * 16));
    const std::string rough = EncodeJpeg(detailed, 40);
    WriteFile(Path("pics/rough.jpg"), rough);
    AnswerModals({ChooseFile(Path("pics/rough.jpg"))}, [&] { Click(form->Btn_lp); });
    AnswerModals({ChooseFile(Path("again"))}, [&] { Click(form->Btn_sp); });
    // Equality over the whole file is the point here; a picture encoded again could look the same
    // and still differ in its bytes.
    EXPECT_EQ(ReadFile(Path("again.jpg")), rough);

    // A bitmap saved under a .jpg name stays a bitmap; an existing file is replaced unasked.
    const std::string bmp = EncodeBmp(Solid(5, 5, qRgb(9, 9, 9)));
    WriteFile(Path("pics/b.bmp"), bmp);
    AnswerModals({ChooseFile(Path("pics/b.bmp"))}, [&] { Click(form->Btn_lp); });
    AnswerModals({ChooseFile(Path("copy.jpg"))}, [&] { Click(form->Btn_sp); });
    // copy.jpg held a JPEG from the earlier save, so finding the bitmap's bytes proves both that
    // it was replaced and that the picture, not the extension, decides the format.
    EXPECT_EQ(ReadFile(Path("copy.jpg")), bmp);

    // Cancel writes nothing.
    AnswerModals({PressButton("Cancel")}, [&] { Click(form->Btn_sp); });
    EXPECT_EQ(ReadFile(Path("copy.jpg")), bmp);
}

TEST_F(ControlsTour, SaveWhereNoFileCanBeMadeReportsIt)
{
    // A picture must be loaded first, since saving with none writes nothing and would report no
    // error.
    WriteFile(Path("pics/b.bmp"), EncodeBmp(Solid(5, 5, qRgb(9, 9, 9))));
    AnswerModals({ChooseFile(Path("pics/b.bmp"))}, [&] { Click(form->Btn_lp); });
    // No one, not even root, can make a file among the kernel's process entries.
    std::string text;
    // The path is absolute and used as it stands, without Path(). It has an extension already, so
    // the message can be expected to name exactly this file.
    AnswerModals({ChooseFile("/proc/x.bmp"),
                  [&](QWidget* modal) {
                      // A plain "if" instead of an ASSERT, so that close() below is reached for
                      // whatever modal appears; the test then fails on an empty text and does not
                      // hang.
                      if (auto* box = qobject_cast<QMessageBox*>(modal))
                          text = ShownBoxText(box->text()).toStdString();
                      modal->close();
                  }},
                 [&] { Click(form->Btn_sp); });
    const std::string prefix = "Cannot create file \"/proc/x.bmp\". ";
    EXPECT_EQ(text.substr(0, prefix.size()), prefix) << text;
}

TEST_F(ControlsTour, FileButtonsOnlyShowTheirDialogs)
{
    // The content is a marker: if either button wrote to the file chosen, "keep" would be gone at
    // the end.
    WriteFile(Path("exists.txt"), "keep");
    for (TButton* b : {form->Btn_Browse, form->Btn_Save}) {
        // The name chosen exists, yet one modal is all that appears, so Btn_Save asks no question
        // about replacing it.
        EXPECT_EQ(AnswerModals({ChooseFile(Path("exists.txt"))}, [&] { Click(b); }), 1);
        EXPECT_EQ(AnswerModals({PressButton("Cancel")}, [&] { Click(b); }), 1);
    }
    EXPECT_EQ(ReadFile(Path("exists.txt")), "keep");
    // Compares with the end iterator, which differs as long as the folder still holds an entry.
    EXPECT_EQ(fs::directory_iterator(dir.path().toStdString()) != fs::directory_iterator(), true);
}

TEST_F(ControlsTour, FontDialogGivesItsFontHoweverItCloses)
{
    // Starts from a height that is not the dialog's, so the -11 found after Cancel can only have
    // come from the dialog's font.
    form->edt_kb->Font().SetHeight(-30);
    AnswerModals({PressButton("Cancel")}, [&] { Click(form->Btn_fonts); });
    EXPECT_EQ(form->edt_kb->Font().Height(), -11);
    EXPECT_EQ(form->edt_kb->Font().Name(), form->fd->Font().Name());

    AnswerModals({[](QWidget* modal) {
                     auto* dialog = qobject_cast<QFontDialog*>(modal);
                     ASSERT_NE(dialog, nullptr);
                     QFont f = dialog->currentFont();
                     // Heights here are negative, so larger letters give a smaller number: 20
                     // pixels must end up below -11.
                     f.setPixelSize(20);
                     dialog->setCurrentFont(f);
                     dialog->accept();
                 }},
                 [&] { Click(form->Btn_fonts); });
    EXPECT_LT(form->edt_kb->Font().Height(), -11);
    // The dialog keeps the choice: cancelling now gives it again.
    const Integer chosen = form->edt_kb->Font().Height();
    // Put back to -11 first, so that finding the chosen height again proves the cancelled dialog
    // applied it.
    form->edt_kb->Font().SetHeight(-11);
    AnswerModals({PressButton("Cancel")}, [&] { Click(form->Btn_fonts); });
    EXPECT_EQ(form->edt_kb->Font().Height(), chosen);
}

TEST_F(ControlsTour, ColourDialogColoursTheWindowHoweverItCloses)
{
    AnswerModals({PressButton("Cancel")}, [&] { Click(form->Btn_Colors); });
    // The window was silver, so black shows that Cancel applies the dialog's starting colour.
    EXPECT_EQ(form->Color(), clBlack);
    AnswerModals({[](QWidget* modal) {
                     auto* dialog = qobject_cast<QColorDialog*>(modal);
                     ASSERT_NE(dialog, nullptr);
                     dialog->setCurrentColor(QColor(10, 20, 30));
                     dialog->accept();
                 }},
                 [&] { Click(form->Btn_Colors); });
    // TColor keeps red in the lowest byte, then green, then blue: 10 + 20 * 256 + 30 * 65536 gives
    // 1971210, or 1E140A in hexadecimal.
    EXPECT_EQ(form->Color(), TColor(10 | 20 << 8 | 30 << 16));
    AnswerModals({Dismiss()}, [&] { Click(form->Btn_Colors); });
    // The dialog was dismissed without a choice, so this is the colour it kept from the time
    // before.
    EXPECT_EQ(form->Color(), TColor(10 | 20 << 8 | 30 << 16));
    // Controls with their own colours keep them.
    EXPECT_EQ(form->Lst_Add->Color(), clWindow);
    EXPECT_EQ(form->Shp->Brush().Color(), clYellow);
}

TEST_F(ControlsTour, MessageButtonShowsAPlainBox)
{
    const auto boxes = AnswerBoxes([&] { Click(form->Btn_ShwMsg); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Mouse Down");
    // Tells a plain message apart from an error box that happens to carry the same words.
    EXPECT_FALSE(boxes[0].error);
}

TEST_F(ControlsTour, InputBoxAnswerGoesToTheEditBox)
{
    // Builds an answer that checks the box and then types. An empty text types nothing and so
    // leaves the default answer in the line; closing the box is left to a second answer.
    const auto typed = [](const std::string& text) {
        return [text](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle().toStdString(), "اكتب المدخلات");
            auto* line = modal->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->text().toStdString(), "سعدون");
            // The default must be wholly selected, so that the first key a user types replaces it.
            EXPECT_EQ(line->selectedText(), line->text());
            EXPECT_EQ(line->maxLength(), 255);
            // The prompt is looked for among all the labels, by its text.
            bool prompt = false;
            for (QLabel* l : modal->findChildren<QLabel*>())
                prompt = prompt || l->text().toStdString() == "صندوق ادخال";
            EXPECT_TRUE(prompt);
            if (!text.empty()) {
                line->selectAll();
                QTest::keyClicks(line, QString::fromStdString(text));
            }
        };
    };
    // Each modal gets one answer, so filling in and pressing a button have to be joined into one.
    // A failed ASSERT in the first returns from that lambda alone, and the second still closes the
    // box.
    const auto then = [](ModalAnswer first, ModalAnswer second) {
        return [first, second](QWidget* m) {
            first(m);
            second(m);
        };
    };
    AnswerModals({then(typed("hello"), PressButton("OK"))}, [&] { Click(form->Btn_InBox); });
    EXPECT_EQ(TextOf(form->edt_kb), "hello");
    AnswerModals({then(typed(""), PressButton("OK"))}, [&] { Click(form->Btn_InBox); });
    EXPECT_EQ(TextOf(form->edt_kb), "سعدون");
    // Neither the default nor the typed word. After Cancel the default is expected, which shows
    // that the edit box is written to even then, but not with "other".
    form->edt_kb->SetText("x");
    AnswerModals({then(typed("other"), PressButton("Cancel"))}, [&] { Click(form->Btn_InBox); });
    EXPECT_EQ(TextOf(form->edt_kb), "سعدون");
    form->edt_kb->SetText("x");
    AnswerModals({then(typed("other"), Dismiss())}, [&] { Click(form->Btn_InBox); });
    EXPECT_EQ(TextOf(form->edt_kb), "سعدون");
    // A pasted answer keeps what comes before its first line break.
    const auto pasted = [](QWidget* modal) {
        auto* line = modal->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        // Goes through the real clipboard and Ctrl+V, since setting the text directly would pass
        // by the line edit's paste handling.
        QGuiApplication::clipboard()->setText("12\n34");
        line->selectAll();
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    };
    AnswerModals({then(pasted, PressButton("OK"))}, [&] { Click(form->Btn_InBox); });
    EXPECT_EQ(TextOf(form->edt_kb), "12");
}

// Reads a confirmation or information box and presses one of its buttons.
ModalAnswer ExpectBox(std::string title, std::string text, QMessageBox::Icon icon,
                      std::vector<std::string> buttons, std::string press)
{
    // Everything is copied into the lambda, which runs after ExpectBox has returned.
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle().toStdString(), title);
        EXPECT_EQ(box->text().toStdString(), text);
        EXPECT_EQ(box->icon(), icon);
        // The order of buttons depends on the platform's style, so the captions are sorted before
        // comparing. Callers must pass theirs sorted too, with the "&" that marks the shortcut
        // letter.
        std::vector<std::string> seen;
        for (QAbstractButton* b : box->buttons())
            seen.push_back(b->text().toStdString());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, buttons);
        // PressButton only makes an answer, which is called here on the same box. It comes last,
        // because the box closes with it.
        PressButton(press)(modal);
    };
}

TEST_F(ControlsTour, ConfirmationNoLeavesTheProgramOpen)
{
    form->edt_kb->SetText("keep");
    AnswerModals(
        {ExpectBox("Confirm", "الخروج من البرنامج", QMessageBox::Question, {"&No", "&Yes"}, "&No")},
        [&] { Click(form->Btn_DBox); });
    // After No the window stays up, and the single answer above shows that no information box was
    // expected to follow.
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_EQ(TextOf(form->edt_kb), "keep");
    // Escape answers No too.
    AnswerModals({Dismiss()}, [&] { Click(form->Btn_DBox); });
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(ControlsTour, ConfirmationYesInformsAndCloses)
{
    // The order matters: the question comes first and the information box only after Yes, so each
    // answer checks the box it was written for.
    AnswerModals(
        {ExpectBox("Confirm", "الخروج من البرنامج", QMessageBox::Question, {"&No", "&Yes"}, "&Yes"),
         ExpectBox("Information", "سيتم اغلاق البرنامج", QMessageBox::Information, {"OK"}, "OK")},
        [&] { Click(form->Btn_DBox); });
    // The window is hidden while the form object is still there to be asked, so this can be read
    // after closing.
    EXPECT_FALSE(form->Widget()->isVisible());
}

TEST_F(ControlsTour, KeysInTheEditBox)
{
    form->edt_kb->SetFocus();
    // Each small "a" is turned into "b" while it is typed; the capital "A" and the other letters
    // pass through, so "aAbca" becomes "bAbcb".
    Type(form->edt_kb, "aAbca");
    EXPECT_EQ(TextOf(form->edt_kb), "bAbcb");
    // Return brings up the closing question from inside the key event, so keyClick does not come
    // back until the box is answered and has to run within AnswerModals.
    EXPECT_EQ(AnswerModals({PressButton("&No")},
                           [&] { QTest::keyClick(form->edt_kb->Widget(), Qt::Key_Return); }),
              1);
    EXPECT_EQ(TextOf(form->edt_kb), "bAbcb");
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(ControlsTour, MouseMovesColourTheShape)
{
    // The button covers x 32 to 112 and y 48 to 80 of the shape, so the points used here, (5, 5)
    // and (72, 20), lie clear of it.
    QWidget* shape = form->Shp->Widget();
    MoveOver(shape, QPoint(5, 5));
    EXPECT_EQ(CaptionOf(form->Btn_Mouse), "Mouse Move");
    EXPECT_EQ(form->Shp->Brush().Color(), clBlue);
    // Over other controls nothing changes.
    for (TControl* c :
         std::initializer_list<TControl*>{form->Lst_Add, form->Btn_Add, form->Edt_Txt, form->Img}) {
        // The shape is still blue from the move before, so a handler on one of these controls that
        // reset it would be caught.
        MoveOver(c->Widget(), Middle(c));
        EXPECT_EQ(CaptionOf(form->Btn_Mouse), "Mouse Move");
        EXPECT_EQ(form->Shp->Brush().Color(), clBlue);
    }
    // Over the free surface of the window.
    MoveOver(form->ClientWidget(), QPoint(300, 440));
    // The point (300, 440) lies outside all the places listed in ControlsStandAtTheirPlaces, so
    // the window's own surface receives the move.
    EXPECT_EQ(CaptionOf(form->Btn_Mouse), "احداث الفأره");
    EXPECT_EQ(form->Shp->Brush().Color(), clYellow);
    // The shape is drawn in its new colour.
    const QImage drawn = shape->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(72, 20), QColor(255, 255, 0));
}

TEST_F(ControlsTour, PressesOnTheButtonAndClickMakeTheCircle)
{
    QWidget* button = form->Btn_Mouse->Widget();
    EXPECT_EQ(form->Shp->Shape(), stRoundRect);
    // Right and middle presses reach the mouse-down handling but do not count as a click, so
    // caption and colour change while the shape stays a rounded rectangle.
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        // Caption and colour are reset for each button, or the second pass would succeed on what
        // the first left behind.
        form->Btn_Mouse->SetCaption("x");
        form->Shp->Brush().SetColor(clYellow);
        QTest::mousePress(button, b);
        QTest::mouseRelease(button, b);
        EXPECT_EQ(CaptionOf(form->Btn_Mouse), "Mouse Down");
        EXPECT_EQ(form->Shp->Brush().Color(), clRed);
        EXPECT_EQ(form->Shp->Shape(), stRoundRect);
    }
    Click(form->Btn_Mouse);
    EXPECT_EQ(form->Shp->Shape(), stCircle);
    EXPECT_EQ(CaptionOf(form->Btn_Mouse), "Mouse Down");
    // The largest centred circle: the middle of the left edge is outside, the top middle inside.
    const QImage drawn = form->Shp->Widget()->grab().toImage();
    // In a box of 145 by 121 the circle is about 121 across and spans x from about 12 to 132. So
    // (72, 60) is its filled middle, and (2, 60) is neither fill nor outline.
    EXPECT_EQ(drawn.pixelColor(72, 60), QColor(255, 0, 0));
    EXPECT_NE(drawn.pixelColor(2, 60), QColor(255, 0, 0));
    EXPECT_NE(drawn.pixelColor(2, 60), QColor(0, 0, 0));
    // The top of the circle touches row 0, where the dark outline runs. A limit is used instead of
    // black, since a smoothed edge blends.
    EXPECT_LT(drawn.pixelColor(72, 0).red(), 128);
    // Nothing turns it back.
    MoveOver(form->ClientWidget(), QPoint(300, 440));
    Click(form->Btn_Mouse);
    EXPECT_EQ(form->Shp->Shape(), stCircle);
}

TEST_F(ControlsTour, PressOnTheShapeNamesTheButton)
{
    // Only the right button has a text of its own; the middle one is reported with the same words
    // as the left.
    const struct {
        Qt::MouseButton button;
        const char* text;
    } cases[] = {{Qt::RightButton, "تم ضغط الزر الايمن"},
                 {Qt::LeftButton, "تم ضغط الزر الايسر"},
                 {Qt::MiddleButton, "تم ضغط الزر الايسر"}};
    for (const auto& c : cases) {
        // The box opens while the press is being handled, so mousePress returns only once it has
        // been answered.
        const auto boxes = AnswerBoxes([&] {
            QTest::mousePress(form->Shp->Widget(), c.button, Qt::NoModifier, QPoint(10, 10));
        });
        // Sent after the box is gone, so that the next case does not start with this button still
        // held.
        QTest::mouseRelease(form->Shp->Widget(), c.button, Qt::NoModifier, QPoint(10, 10));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
    }
}

TEST_F(ControlsTour, NewKindsSpeakToScreenReaders)
{
    form->Edt_Txt->SetText("b");
    Click(form->Btn_Add);
    form->Edt_Txt->SetText("a");
    Click(form->Btn_Add);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->Lst_Add->Widget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Description).toStdString(), "Lst_Add");
    // An ASSERT, because child(1) is used right after it.
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name).toStdString(), "a");
    // An added line becomes selected, and a screen reader has to be told so.
    EXPECT_TRUE(list->child(1)->state().selected);
    for (TControl* c : std::initializer_list<TControl*>{form->Img, form->Shp}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c->Widget());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Graphic);
        // Neither control has a caption to read out, so the component's name serves as both name
        // and description.
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), Utf8(c->Name()));
        EXPECT_EQ(a->text(QAccessible::Description).toStdString(), Utf8(c->Name()));
    }
}

// A screen reader clicks the shape, which answers the mouse only, in the middle of its place: the
// place is the part of the shape that "احداث الماوس" does not cover, so the click reaches it.
TEST_F(ControlsTour, TheShapesPlaceForAScreenReaderIsThePartNoButtonCovers)
{
    QAccessibleInterface* shape = QAccessible::queryAccessibleInterface(form->Shp->Widget());
    ASSERT_NE(shape, nullptr);
    // Given in screen coordinates, so the widgets' own rectangles are mapped to the screen before
    // they are compared with it.
    const QRect place = shape->rect();
    QWidget* w = form->Shp->Widget();
    QWidget* button = form->Btn_Mouse->Widget();
    EXPECT_TRUE(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(place))
        << "inside the shape";
    const QRect covered(button->mapToGlobal(QPoint(0, 0)), button->size());
    // The middle of the whole shape, (72, 60), lies under the button, which covers (32, 48) to
    // (112, 80). Reporting the full rectangle would therefore send the click to the button.
    EXPECT_FALSE(place.intersects(covered)) << "clear of the button";
    // widgetAt returns the topmost widget at a screen point, which is the one a real click there
    // would reach.
    EXPECT_EQ(QApplication::widgetAt(place.center()), w) << "a click in its middle reaches it";
}
