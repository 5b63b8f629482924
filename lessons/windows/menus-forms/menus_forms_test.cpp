// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "main.h"
#include "shell/testing/lesson_test.h"
#include "ui/menus/menus.h"
#include "ui/private/events.h"

using MenusForms = LessonTest<TFrm_Main>;

namespace {
// The lesson's windows on the screen with that caption, oldest first.
std::vector<TForm*> Shown(const std::string& caption)
{
    std::vector<TForm*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<TForm*>(ControlOf(w));
        if (form && w->isVisible() && Utf8(form->Caption()) == caption)
            found.push_back(form);
    }
    std::sort(found.begin(), found.end(),
              [](TForm* a, TForm* b) { return a->Widget()->winId() < b->Widget()->winId(); });
    return found;
}

const std::string kByline = "   2006   برمجيات زيرق";

QPoint ScreenCentre()
{
    return QGuiApplication::primaryScreen()->geometry().center();
}

// The window's outer frame stands in the middle of the screen with the window's stored size.
bool Centred(TForm* form)
{
    const auto frame = [form] { return form->Widget()->frameGeometry(); };
    const bool centred = QTest::qWaitFor(
        [&] {
            return frame().center() == ScreenCentre() && frame().width() == form->Width() &&
                   frame().height() == form->Height();
        },
        2000);
    if (!centred)
        ADD_FAILURE() << "the window stands at " << frame().x() << ", " << frame().y() << " size "
                      << frame().width() << " x " << frame().height();
    return centred;
}

// The run-time buttons of the window: those that are not its own Button1.
std::vector<TButton*> AddedButtons(TFrm_Main* form)
{
    std::vector<TButton*> added;
    for (TControl* c : form->Controls())
        if (c != form->Button1)
            if (auto* b = dynamic_cast<TButton*>(c))
                added.push_back(b);
    return added;
}
} // namespace

TEST_F(MenusForms, NewMakesPlainCentredWindowsWithTheMakersContextMenu)
{
    ChooseFromMenuBar(form, {"ملف", "جديد"});
    auto plain = Shown("hi");
    ASSERT_EQ(plain.size(), 1u);
    TForm* first = plain[0];
    EXPECT_EQ(first->Owner(), nullptr);
    EXPECT_EQ(first->PopupMenu(), form->PMenu);
    EXPECT_EQ(first->Menu(), nullptr);
    EXPECT_TRUE(first->Controls().empty());
    EXPECT_EQ(first->Color(), clWindow);
    EXPECT_EQ(first->Width(), 320);
    EXPECT_EQ(first->Height(), 240);
    // Once the desktop has told its frame, the outer size is the default one, centred.
    EXPECT_TRUE(Centred(first));
    EXPECT_NE(Application->MainForm(), first);

    // Its context menu is Frm_Main's: "جديد" there opens another over it, at the same place.
    const auto items = ChooseFromContextMenu(first->ClientWidget(), "جديد");
    EXPECT_EQ(items, (std::vector<std::string>{"جديد", "-", "اغلاق"}));
    EXPECT_EQ(form->PMenu->Shown()->layoutDirection(), Qt::RightToLeft);
    plain = Shown("hi");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_TRUE(Centred(plain[1]));
    EXPECT_EQ(plain[1]->Widget()->frameGeometry(), first->Widget()->frameGeometry());
    // The close box hides a plain window; the program runs on.
    EXPECT_FALSE(EndsProgram([&] { first->Widget()->close(); }));
    EXPECT_EQ(Shown("hi").size(), 1u);
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(MenusForms, CloseFromAPlainWindowsContextMenuEndsTheProgram)
{
    ChooseFromContextMenu(form->ClientWidget(), "جديد");
    auto plain = Shown("hi");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_TRUE(EndsProgram([&] { ChooseFromContextMenu(plain[0]->ClientWidget(), "اغلاق"); }));
}

TEST_F(MenusForms, TheBylineWindowIsASecondMainWindowOfItsOwn)
{
    ChooseFromMenuBar(form, {"تعليمات", "انشاء نموذج جديد"});
    auto byline = Shown(kByline);
    ASSERT_EQ(byline.size(), 1u);
    auto* second = dynamic_cast<TFrm_Main*>(byline[0]);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, Frm_Main);
    EXPECT_EQ(Application->MainForm(), Frm_Main);
    EXPECT_EQ(second->Owner(), nullptr);
    EXPECT_EQ(second->Width(), 402);
    EXPECT_EQ(second->Height(), 304);
    EXPECT_TRUE(second->UseRightToLeftAlignment());
    EXPECT_TRUE(Centred(second));
    // Its own controls and menus, bound to it; its context menu is the maker's.
    EXPECT_NE(second->Button1, form->Button1);
    EXPECT_NE(second->MMenu, form->MMenu);
    EXPECT_EQ(second->Menu(), second->MMenu);
    EXPECT_EQ(second->PopupMenu(), form->PMenu);
    ExpectPlaces({{second->Button1, 296, 152, 75, 25, true}});
    EXPECT_EQ(MenuBarCaptions(second), (std::vector<std::string>{"تعليمات", "ملف"}));

    // Its own "اغلاق" hides only it.
    EXPECT_FALSE(EndsProgram([&] { ChooseFromMenuBar(second, {"ملف", "اغلاق"}); }));
    EXPECT_TRUE(Shown(kByline).empty());
    EXPECT_TRUE(form->Widget()->isVisible());
    // Shown again, its context menu's "اغلاق" closes Frm_Main, which ends the program.
    second->Show();
    EXPECT_TRUE(EndsProgram([&] { ChooseFromContextMenu(second->ClientWidget(), "اغلاق"); }));
}

TEST_F(MenusForms, WindowsMadeFromABylineWindowTakeItsContextMenu)
{
    ChooseFromMenuBar(form, {"تعليمات", "انشاء نموذج جديد"});
    auto* second = dynamic_cast<TFrm_Main*>(Shown(kByline).at(0));
    ChooseFromMenuBar(second, {"ملف", "جديد"});
    ChooseFromMenuBar(second, {"تعليمات", "انشاء نموذج جديد"});
    const auto plain = Shown("hi");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->PopupMenu(), second->PMenu);
    const auto bylines = Shown(kByline);
    ASSERT_EQ(bylines.size(), 2u);
    EXPECT_EQ(bylines[1]->PopupMenu(), second->PMenu);
    // "اغلاق" from the plain window's menu closes the window that made it, not the program.
    EXPECT_FALSE(EndsProgram([&] { ChooseFromContextMenu(plain[0]->ClientWidget(), "اغلاق"); }));
    EXPECT_FALSE(second->Widget()->isVisible());
    EXPECT_TRUE(plain[0]->Widget()->isVisible());
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(MenusForms, AddedButtonsPileUpEmptyAtTheTopLeftOfFrmMain)
{
    ChooseFromMenuBar(form, {"تعليمات", "انشاء نموذج جديد"});
    auto* second = dynamic_cast<TFrm_Main*>(Shown(kByline).at(0));
    Click(form->Button1);
    Click(form->Button1);
    Click(second->Button1);
    const auto added = AddedButtons(form);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_TRUE(AddedButtons(second).empty());
    for (TButton* b : added) {
        EXPECT_EQ(b->Owner(), form);
        EXPECT_TRUE(b->Widget()->isVisible());
        EXPECT_EQ(b->Caption(), Text());
        // Places are not mirrored in the right-to-left window.
        ExpectPlaces({{b, 0, 0, 75, 25, true}});
        // Pressing one does nothing.
        EXPECT_FALSE(EndsProgram([&] { Click(b); }));
    }
    EXPECT_EQ(AddedButtons(form).size(), 3u);
    // The last one made lies on top.
    EXPECT_EQ(form->ClientWidget()->childAt(10, 10), added.back()->Widget());
}

TEST_F(MenusForms, ClosingFrmMainEndsTheProgram)
{
    ChooseFromMenuBar(form, {"تعليمات", "انشاء نموذج جديد"});
    EXPECT_TRUE(EndsProgram([&] { ChooseFromMenuBar(form, {"ملف", "اغلاق"}); }));
    form->Show();
    EXPECT_TRUE(EndsProgram([&] { form->Widget()->close(); }));
}

// The menus that open from the right-to-left bar read from the right: their captions, of unlike
// widths, end at one right edge, as their own pixels show.
TEST_F(MenusForms, TheOpenMenusCaptionsStandAtTheRight)
{
    auto* bar = form->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* file = bar->actions().value(0);
    ASSERT_EQ(Utf8(FromQString(file->text())), "ملف");
    QMenu* menu = file->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 1000));
    EXPECT_EQ(menu->layoutDirection(), Qt::RightToLeft);
    const QImage image = menu->grab().toImage();
    std::vector<std::pair<int, int>> inks; // the first and last dark column of each caption
    for (QAction* item : menu->actions()) {
        if (item->isSeparator())
            continue;
        const QRect row = menu->actionGeometry(item);
        int first = row.right(), last = row.left();
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 100)
                    first = std::min(first, x), last = std::max(last, x);
        ASSERT_LT(first, last) << Utf8(FromQString(item->text()));
        EXPECT_GT(first, row.center().x()) << Utf8(FromQString(item->text()));
        inks.push_back({first, last});
    }
    ASSERT_EQ(inks.size(), 2u);
    EXPECT_NE(inks[0].first, inks[1].first) << "the captions are of unlike widths";
    EXPECT_NEAR(inks[0].second, inks[1].second, 1);
    menu->close();
    bar->setActiveAction(nullptr);
}

TEST_F(MenusForms, TheMainWindowReadsFromTheRight)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال  17 ");
    ExpectPlaces({{form->Button1, 296, 152, 75, 25, true}});
    EXPECT_EQ(MenuBarCaptions(form), (std::vector<std::string>{"تعليمات", "ملف"}));
}
