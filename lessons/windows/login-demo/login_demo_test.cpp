// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>

#include "Exit.h"
#include "Pass.h"
#include "Welcome.h"
#include "shell/testing/lesson_test.h"

namespace fs = std::filesystem;

// The windows of login-demo over settings of their own, in a configuration folder made for the
// test; a fixture that passes a file's text writes it there before the windows are built.
class LoginDemo : public LessonTest<Tfrm_pass> {
  protected:
    void SetUp() override
    {
        config_ = fs::temp_directory_path() / ("login-demo-test-" + std::to_string(::getpid()));
        fs::remove_all(config_);
        fs::create_directories(config_);
        // Nothing can be made in /proc, not even by root.
        setenv("XDG_CONFIG_HOME", unwritable_ ? "/proc" : config_.c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (config_ / "classroom").c_str(), 1);
        if (!fileText_.empty()) {
            fs::create_directories(config_ / "lesson-suite");
            std::ofstream(SettingsFile()) << fileText_;
        }
        LessonTest::SetUp();
    }
    void TearDown() override
    {
        LessonTest::TearDown();
        fs::remove_all(config_);
    }
    fs::path SettingsFile() const { return config_ / "lesson-suite" / "login-demo.conf"; }

    // Which window shows; exactly one of them must.
    std::string Showing() const
    {
        std::string shown;
        if (frm_pass->Widget()->isVisible())
            shown += "log-in ";
        if (frm_welcome->Widget()->isVisible())
            shown += "welcome ";
        if (frm_error->Widget()->isVisible())
            shown += "error ";
        return shown;
    }
    void LogIn(const std::string& user, const std::string& password)
    {
        form->edt_usr->SetText(T(user));
        form->edt_pass->SetText(T(password));
        Click(form->btn_login);
    }

    std::string fileText_;
    bool unwritable_ = false;

  private:
    fs::path config_;
};

struct Attempt {
    const char* user;
    const char* password;
    const char* showing;
};

TEST_F(LoginDemo, OnlyTheExactPairLeadsToTheWelcomeWindow)
{
    const Attempt cases[] = {
        {"", "", "error "},        {"qzj", "vkw", "welcome "}, {"QZJ", "vkw", "error "},
        {" qzj", "vkw", "error "}, {"qzj ", "vkw", "error "},  {"qzj", "VKW", "error "},
        {"qzj", "vkw ", "error "}, {"qzj", "", "error "},      {"vkw", "qzj", "error "},
        {"", "vkw", "error "},
    };
    for (const Attempt& c : cases) {
        SCOPED_TRACE(std::string("'") + c.user + "' / '" + c.password + "'");
        frm_welcome->Hide();
        frm_error->Hide();
        frm_pass->Show();
        ASSERT_EQ(Showing(), "log-in ");
        const auto boxes = AnswerBoxes([&] { LogIn(c.user, c.password); });
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(Showing(), c.showing);
        // The hidden log-in window still holds what was typed.
        EXPECT_EQ(TextOf(form->edt_usr), c.user);
        EXPECT_EQ(TextOf(form->edt_pass), c.password);
    }
}

TEST_F(LoginDemo, TryAgainBringsBackEmptyBoxesWithTheCaretInTheUserName)
{
    LogIn("qzj", "wrong");
    ASSERT_EQ(Showing(), "error ");
    Click(frm_error->btn_again);
    EXPECT_EQ(Showing(), "log-in ");
    EXPECT_EQ(TextOf(form->edt_usr), "");
    EXPECT_EQ(TextOf(form->edt_pass), "");
    QApplication::setActiveWindow(form->Widget());
    EXPECT_EQ(form->Widget()->focusWidget(), form->edt_usr->Widget());
    EXPECT_TRUE(form->edt_usr->Focused());
    // The attempts are not limited: the second one may succeed.
    Type(form->edt_usr, "qzj");
    Type(form->edt_pass, "vkw");
    Click(form->btn_login);
    EXPECT_EQ(Showing(), "welcome ");
}

TEST_F(LoginDemo, ThePasswordBoxShowsAStarForEachCharacterAndNothingElse)
{
    form->edt_usr->SetFocus();
    Type(form->edt_pass, "vkw");
    auto* edit = static_cast<QLineEdit*>(form->edt_pass->Widget());
    EXPECT_EQ(edit->displayText(), "***");
    EXPECT_EQ(TextOf(form->edt_pass), "vkw");
    // Neither the screen reader nor the clipboard gets the password.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().passwordEdit);
    EXPECT_EQ(a->text(QAccessible::Value).indexOf("vkw"), -1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->edt_usr->Widget())->state().passwordEdit,
              false);
    // The user name box shows what it holds.
    Type(form->edt_usr, "qzj");
    EXPECT_EQ(static_cast<QLineEdit*>(form->edt_usr->Widget())->displayText(), "qzj");
    // Copying or cutting the password gives the clipboard nothing.
    QGuiApplication::clipboard()->setText("before");
    form->edt_pass->SelectAll();
    EXPECT_EQ(form->edt_pass->SelText(), "vkw"); // the program itself reads what is selected
    form->edt_pass->CopyToClipboard();
    form->edt_pass->CutToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_EQ(TextOf(form->edt_pass), "vkw");
    // While a password box exists, no crash core is written.
    EXPECT_EQ(prctl(PR_GET_DUMPABLE), 0);
}

// "Andalus" is missing here and its stand-in has wider letters: the big captions keep the widths
// their windows stored for them (the error window's reaches its right edge), so "خطأ" shows
// whole, and the code still reads the stored font.
TEST_F(LoginDemo, TheBigCaptionsKeepTheirStoredWidthsInAFaceThatStandsIn)
{
    struct Big {
        TLabel* label;
        TForm* window;
        Integer stored;
    };
    for (const Big& b : {Big{frm_welcome->lbl_welcome, frm_welcome, 233},
                         Big{frm_error->lbl_welcome, frm_error, 691}}) {
        b.window->Show();
        QApplication::processEvents();
        const Integer stored = b.stored * ScreenLineHeight() / 13;
        EXPECT_LE(b.label->Width(), stored);
        EXPECT_GE(b.label->Width(), stored * 9 / 10);
        EXPECT_GE(b.label->Left(), 0);
        EXPECT_EQ(Utf8(b.label->Font().Name()), "Andalus");
        EXPECT_EQ(b.label->Font().Height(), -133);
        b.window->Hide();
    }
}

TEST_F(LoginDemo, EveryExitAndEveryCloseBoxEndsTheProgram)
{
    struct Exit {
        const char* what;
        std::function<void()> reach; // brings the window up
        std::function<void()> leave;
    };
    const auto toWelcome = [&] { LogIn("qzj", "vkw"); };
    const auto toError = [&] { LogIn("x", "y"); };
    const Exit cases[] = {
        {"log-in exit", [] {}, [&] { Click(form->btn_exit); }},
        {"log-in close box", [] {}, [&] { form->Widget()->close(); }},
        {"welcome exit", toWelcome, [] { Click(frm_welcome->btn_exit); }},
        {"welcome close box", toWelcome, [] { frm_welcome->Widget()->close(); }},
        {"error exit", toError, [] { Click(frm_error->btn_exit); }},
        {"error close box", toError, [] { frm_error->Widget()->close(); }},
    };
    for (const Exit& c : cases) {
        SCOPED_TRACE(c.what);
        frm_welcome->Hide();
        frm_error->Hide();
        frm_pass->Show();
        c.reach();
        EXPECT_TRUE(EndsProgram(c.leave));
    }
    // Hiding the log-in window alone is no program end.
    EXPECT_FALSE(EndsProgram([] { frm_pass->Hide(); }));
}

TEST_F(LoginDemo, TheSettingsFileHoldsNoClearPassword)
{
    LogIn("qzj", "vkw");
    std::stringstream text;
    text << std::ifstream(SettingsFile()).rdbuf();
    EXPECT_NE(text.str().find("user=qzj"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("password-hash=$argon2id$"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("vkw"), std::string::npos) << text.str();
}

TEST_F(LoginDemo, TheLogInWindowStandsAtItsPlaces)
{
    ExpectPlaces({{form->edt_usr, 8, 16, 121, 21, false},
                  {form->edt_pass, 8, 56, 121, 21, false},
                  {form->btn_login, 128, 96, 75, 25, false},
                  {form->btn_exit, 24, 96, 75, 25, false}});
    EXPECT_EQ(form->ClientWidth(), 226);
    EXPECT_EQ(form->ClientHeight(), 146);
    EXPECT_EQ(form->Widget()->focusWidget(), form->edt_usr->Widget());
    EXPECT_EQ(Utf8(form->Caption()), "تسجيل الدخول");
    EXPECT_EQ(Utf8(frm_welcome->Caption()), "الشاشة الرئيسية");
    EXPECT_EQ(Utf8(frm_error->Caption()), "خطأ");
    // The other two windows exist from the start, hidden.
    EXPECT_EQ(Showing(), "log-in ");
}

// A settings file that is damaged lets nobody in and says why in the error box; the log-in
// window stays as it was.
class LoginDemoDamaged : public LoginDemo {
  protected:
    void SetUp() override
    {
        fileText_ = "user=qzj\npassword-hash=vkw\n";
        LoginDemo::SetUp();
    }
};

TEST_F(LoginDemoDamaged, NobodyGetsInAndTheReasonIsShown)
{
    for (const char* password : {"vkw", "wrong"}) {
        SCOPED_TRACE(password);
        const auto boxes = AnswerBoxes([&] { LogIn("qzj", password); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].error);
        EXPECT_NE(boxes[0].text.find("damaged"), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find("login-demo-set-login"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(Showing(), "log-in ");
        EXPECT_EQ(TextOf(form->edt_usr), "qzj");
    }
}

// Where no settings file can be made, the lesson's own pair still lets the learner in.
class LoginDemoUnwritable : public LoginDemo {
  protected:
    void SetUp() override
    {
        unwritable_ = true;
        LoginDemo::SetUp();
    }
};

TEST_F(LoginDemoUnwritable, TheLessonsPairStillLetsTheLearnerIn)
{
    const auto boxes = AnswerBoxes([&] { LogIn("qzj", "vkw"); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Showing(), "welcome ");
}

// The welcome and error windows say their one message as they open: it is their description. The
// log-in window, which has boxes to read, keeps its instance name.
TEST_F(LoginDemo, AWindowWhoseMessageIsOneLabelIsDescribedByIt)
{
    struct Case {
        TForm* window;
        const char* description;
    } cases[] = {{frm_welcome, "مرحبا"}, {frm_error, "خطأ في البيانات"}, {form, "frm_pass"}};
    for (const Case& c : cases) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.window->Widget());
        EXPECT_EQ(a->text(QAccessible::Description).toStdString(), c.description);
    }
}
