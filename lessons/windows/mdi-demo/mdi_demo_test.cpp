// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "Chld.h"
#include "Main.h"
#include "shell/testing/lesson_test.h"

using MdiDemo = LessonTest<Tfrm_main>;

namespace {
// The events a closing child left behind (its freeing among them) have run.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QMdiArea* AreaOf(TForm* form)
{
    return form->Widget()->findChild<QMdiArea*>();
}

// The child in front, as the user sees it.
TForm* Front(TForm* main)
{
    return main->MDIChildren(0);
}

bool Maximised(TForm* child)
{
    return child->WindowState() == wsMaximized;
}
} // namespace

TEST_F(MdiDemo, StartsWithOneMaximisedChildShowingItsBands)
{
    ASSERT_EQ(form->MDIChildCount(), 1);
    TForm* child = Front(form);
    ASSERT_EQ(child, frm_mdi);
    EXPECT_TRUE(Maximised(child));
    EXPECT_TRUE(child->Widget()->isVisible());
    EXPECT_EQ(Utf8(child->Caption()), "النموذج الابن");
    EXPECT_EQ(Utf8(form->Caption()), "مثال 13");
    ExpectPlaces({{frm_mdi->btn_exit, 152, 288, 75, 25, false},
                  {frm_mdi->Shp_red, 32, 8, 345, 89, false},
                  {frm_mdi->Shp_white, 32, 96, 345, 89, false},
                  {frm_mdi->Shp_black, 32, 184, 345, 89, false}});
    EXPECT_EQ(frm_mdi->Shp_red->Brush().Color(), clRed);
    EXPECT_EQ(frm_mdi->Shp_white->Brush().Color(), clWhite);
    EXPECT_EQ(frm_mdi->Shp_black->Brush().Color(), clBlack);
    // The client behind the children is filled with the main window's colour.
    EXPECT_EQ(AreaOf(form)->background().color(), QColor(64, 128, 128));
    // The child fills the whole client area.
    EXPECT_EQ(AreaOf(form)->activeSubWindow()->geometry(), AreaOf(form)->viewport()->rect());
}

TEST_F(MdiDemo, TheMenusReadInTheirOrder)
{
    EXPECT_EQ(MenuBarCaptions(form), (std::vector<std::string>{"ملف", "حول"}));
    const auto shown = ChooseFromContextMenu(frm_mdi->Shp_white->Widget(), "جديد");
    EXPECT_EQ(shown, (std::vector<std::string>{"جديد", "-", "اغلاق"}));
}

TEST_F(MdiDemo, NewOpensOneMoreChildInFrontFromEitherMenu)
{
    TForm* first = Front(form);
    ChooseFromMenuBar(form, {"ملف", "جديد"});
    ASSERT_EQ(form->MDIChildCount(), 2);
    TForm* second = Front(form);
    EXPECT_NE(second, first);
    EXPECT_TRUE(Maximised(second));
    EXPECT_EQ(second->Owner(), Application);
    EXPECT_EQ(Utf8(second->Caption()), "النموذج الابن");

    // Right click over the child in front opens the main window's context menu.
    ChooseFromContextMenu(second->ClientWidget(), "جديد");
    ASSERT_EQ(form->MDIChildCount(), 3);
    TForm* third = Front(form);
    EXPECT_NE(third, second);
    EXPECT_NE(third, first);
    EXPECT_TRUE(Maximised(third));
    EXPECT_TRUE(third->Widget()->isVisible());
    EXPECT_EQ(AreaOf(form)->activeSubWindow()->widget(), third->Widget());
}

TEST_F(MdiDemo, AClosedChildIsDestroyedByItsButtonOrItsCloseBox)
{
    ChooseFromMenuBar(form, {"ملف", "جديد"});
    ChooseFromMenuBar(form, {"ملف", "جديد"});
    ASSERT_EQ(form->MDIChildCount(), 3);

    auto* byButton = static_cast<Tfrm_mdi*>(Front(form));
    QPointer<QWidget> buttonWidget(byButton->Widget());
    Click(byButton->btn_exit);
    Settle();
    EXPECT_TRUE(buttonWidget.isNull()) << "the child is only hidden or minimised";
    EXPECT_EQ(form->MDIChildCount(), 2);

    TForm* byBox = Front(form);
    QPointer<QWidget> boxWidget(byBox->Widget());
    AreaOf(form)->activeSubWindow()->close(); // the child's close box
    Settle();
    EXPECT_TRUE(boxWidget.isNull());
    EXPECT_EQ(form->MDIChildCount(), 1);
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(MdiDemo, WithEveryChildClosedTheMainWindowStillWorks)
{
    frm_mdi->btn_exit->Click();
    Settle();
    EXPECT_EQ(form->MDIChildCount(), 0);
    EXPECT_TRUE(form->Widget()->isVisible());
    ChooseFromContextMenu(form->ClientWidget(), "جديد");
    ASSERT_EQ(form->MDIChildCount(), 1);
    EXPECT_TRUE(Maximised(Front(form)));
}

TEST_F(MdiDemo, AboutDoesNothing)
{
    EXPECT_FALSE(EndsProgram([&] { ChooseFromMenuBar(form, {"حول"}); }));
    EXPECT_EQ(form->MDIChildCount(), 1);
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_TRUE(frm_mdi->Widget()->isVisible());
}

TEST_F(MdiDemo, CloseInEitherMenuOrTheCloseBoxEndsTheProgram)
{
    EXPECT_TRUE(EndsProgram([&] { ChooseFromContextMenu(form->ClientWidget(), "اغلاق"); }));
    form->Show();
    EXPECT_TRUE(EndsProgram([&] { ChooseFromMenuBar(form, {"ملف", "اغلاق"}); }));
    form->Show();
    EXPECT_TRUE(EndsProgram([&] { form->Widget()->close(); }));
}

TEST_F(MdiDemo, TheChildrenLeftBehindStandCascadedInsideTheClientTheFrontOneMaximised)
{
    ChooseFromMenuBar(form, {"ملف", "جديد"});
    TForm* second = Front(form);
    ChooseFromMenuBar(form, {"ملف", "جديد"});
    Click(static_cast<Tfrm_mdi*>(Front(form))->btn_exit);
    Settle();
    ASSERT_EQ(form->MDIChildCount(), 2);
    QMdiArea* area = AreaOf(form);
    EXPECT_EQ(Front(form), second) << "the child that stood behind comes to the front";
    EXPECT_TRUE(Maximised(Front(form)));
    EXPECT_EQ(area->activeSubWindow()->widget(), Front(form)->Widget());
    EXPECT_EQ(area->activeSubWindow()->geometry(), area->viewport()->rect());

    // Restored, each stands at a place of its own, whole inside the client.
    Front(form)->SetWindowState(wsNormal);
    QTest::qWait(20);
    const auto children = area->subWindowList();
    ASSERT_EQ(children.size(), 2);
    for (QMdiSubWindow* child : children) {
        EXPECT_FALSE(child->isMaximized());
        EXPECT_TRUE(area->viewport()->rect().contains(child->geometry())) << child->geometry().x();
    }
    EXPECT_NE(children[0]->geometry().topLeft(), children[1]->geometry().topLeft());
}

// A blind learner's way through the menus: F10 opens the main menu, and "جديد" by Down and Enter
// makes a child as the mouse does; Shift+F10 opens the context menu on its first item, inside
// the window as a screen reader walks it.
TEST_F(MdiDemo, TheKeysAloneReachBothMenus)
{
    QTest::keyClick(frm_mdi->btn_exit->Widget(), Qt::Key_F10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "F10 opened no menu";
    EXPECT_EQ(menu->title().toStdString(), "ملف");
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    Settle();
    EXPECT_EQ(form->MDIChildCount(), 2);

    QWidget* window = form->Widget();
    bool seen = false;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!shown || !shown->activeAction() || seen)
            return;
        seen = true;
        EXPECT_EQ(shown->activeAction()->text().toStdString(), "جديد");
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(shown);
        EXPECT_GE(tree->indexOfChild(item), 0) << "the open menu is a child of its window";
        shown->close();
    });
    look.start();
    QTest::keyClick(Front(form)->Widget()->focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(seen) << "Shift+F10 opened no context menu on its first item";
}

// The child window is named once: by its frame, with its instance name; the client inside the
// frame has no name of its own.
TEST_F(MdiDemo, AChildWindowIsNamedOnce)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(frm_mdi->Widget()->parentWidget());
    ASSERT_NE(frame, nullptr);
    QAccessibleInterface* outer = QAccessible::queryAccessibleInterface(frame);
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(frm_mdi->Widget());
    EXPECT_EQ(outer->text(QAccessible::Name).toStdString(), "النموذج الابن");
    EXPECT_EQ(outer->text(QAccessible::Description).toStdString(), "frm_mdi");
    EXPECT_EQ(outer->role(), QAccessible::Window);
    EXPECT_EQ(inner->text(QAccessible::Name).toStdString(), "");
    EXPECT_EQ(inner->text(QAccessible::Description).toStdString(), "");
    EXPECT_EQ(inner->role(), QAccessible::Client);
}
