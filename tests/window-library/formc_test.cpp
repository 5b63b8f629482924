// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// A broken window description stops the build with its file and line; a sound one is accepted,
// with the files it depends on. What the generated code does is tested on compiled windows
// (written.form and the other descriptions of the window-library test).
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace {
// All that one run of formc leaves behind, copied into memory because Compile deletes the folder
// before it returns.
struct Result {
    // As pclose returns it, so it is a wait status and not the bare exit code; the tests ask no
    // more than whether it is 0.
    int status;
    std::string output;         // what formc said
    // Empty if formc did not write the file.
    std::string header, source; // what it wrote
    std::string depfile;
};

// A file that is not there reads as an empty string and not as an error, so Compile can gather its
// results the same way after a refused description.
std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Runs formc on `description`, with `files` (name -> bytes) beside it.
Result Compile(const std::string& description, const std::map<std::string, std::string>& files = {})
{
    // The path is the same for each call in one process. Tests that compare the generated source
    // of two runs need this, because the source names the description in its #line directives.
    const auto dir =
        std::filesystem::temp_directory_path() / ("formc_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    // This makes the run's own folder as well as "out" inside it, which formc is given to write
    // to.
    std::filesystem::create_directories(dir / "out");
    // The name carries through: messages begin with "broken.form:" and the files written are
    // broken_form.h, broken_form.cpp and broken_form.d.
    const auto path = dir / "broken.form";
    // Binary, so that carriage returns, zero bytes and a byte-order mark arrive as the test wrote
    // them. The temporary stream closes here, before formc reads the file.
    std::ofstream(path, std::ios::binary) << description;
    for (const auto& [name, bytes] : files) {
        // A name may contain a folder, such as "pics/ok.xpm", which has to exist before the file
        // can be made.
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // popen hands back standard output alone, so the error stream is joined to it to catch the
    // messages.
    const std::string command =
        std::string(FORMC) + " " + path.string() + " " + (dir / "out").string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buf{};
    // fgets returns at most 255 characters at a time; a longer line comes in pieces that join up
    // again here.
    while (fgets(buf.data(), buf.size(), pipe))
        output += buf.data();
    // Waits for formc to end, so the files read next are complete.
    const int status = pclose(pipe);
    Result r{status, output, Slurp(dir / "out/broken_form.h"), Slurp(dir / "out/broken_form.cpp"),
             Slurp(dir / "out/broken_form.d")};
    std::filesystem::remove_all(dir);
    return r;
}

const char* kWindow = "Frm_Main: TFrm_Main  Left 1  Top 2  Width 300  Height 200\n";

// One mistake and the answer it must get. The line counts from the window's own line, so the first
// line of controls is 2.
struct Broken {
    std::string controls; // lines after the window's own
    const char* message;  // what the compiler says, after "broken.form:LINE: error: "
    int line;
};

// Expects a failure whose output contains, for example, "broken.form:2: error: unknown kind
// 'TButon'". The message is searched for as a part of the output, so formc may say more after it
// or on other lines.
void ExpectError(const std::string& description, const std::string& message, int line)
{
    const Result r = Compile(description);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("broken.form:" + std::to_string(line) + ": error: " + message),
              std::string::npos)
        << r.output;
}

TEST(FormCompiler, NamesTheFileAndLineOfEachMistake)
{
    const Broken cases[] = {
        {"  Btn_A: TButon  Left 1\n", "unknown kind 'TButon'", 2},
        {"  Btn_A: TButton  Left 1\n    Captoin \"x\"\n", "unknown setting 'Captoin' for TButton",
         3},
        {"  Lbl_A: TLabel  TabOrder 0\n", "unknown setting 'TabOrder' for TLabel", 2},
        // No class has these: the description must stop here, not in the C++ compiler.
        {"  Btn_A: TBitBtn  Kind bkOK\n", "unknown setting 'Kind' for TBitBtn", 2},
        {"  Pop_A: TPopupMenu  OnPopup Go\n", "unknown setting 'OnPopup' for TPopupMenu", 2},
        {"  Btn_A: TButton  Left \"x\"\n", "setting 'Left' wants a whole number", 2},
        {"  Btn_A: TButton  Caption 12\n", "setting 'Caption' wants a text in double quotes", 2},
        {"  Btn_A: TButton  Visible yes\n", "setting 'Visible' wants True or False", 2},
        {"  Btn_A: TButton  Caption \"日本\"\n", "a text Windows-1256 cannot hold", 2},
        {"  Btn_A: TButton\n  Btn_A: TButton\n", "a second control named 'Btn_A'", 3},
        {"  Btn_A: TButton\n    Edt_A: TEdit\n", "'Btn_A' cannot hold controls", 3},
        {"  Btn_A: TButton  Caption \"open\n", "a text has no closing quote", 2},
        {"  Edt_A: TEdit  OnChange Go\n  Edt_B: TEdit  OnKeyPress Go\n",
         "handler 'Go' is bound to events of different shapes", 3},
        {"  Btn_A: TButton  Left\n", "setting 'Left' has no value", 2},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.controls);
        ExpectError(kWindow + c.controls, c.message, c.line);
    }
}

TEST(FormCompiler, RefusesBytesAndLayoutsThatAreNoDescription)
{
    const Broken cases[] = {
        {"  Btn_A: TButton\v Left 1\n", "a control character (0x0b) in the description", 2},
        {"  Btn_A: TButton  Left 1\n\f\n", "a control character (0x0c) in the description", 3},
        {"  Btn_A: TButton\r Left 1\n", "a control character (0x0d) in the description", 2},
        {std::string("  Btn_A: TButton  Caption \"a\0b\"\n", 32),
         "a control character (0x00) in the description", 2},
        {"  Btn_A: TButton  Caption \"x\x7f\"\n", "a control character (0x7f) in the description",
         2},
        {"\tBtn_A: TButton\n", "indent with spaces, not tabs", 2},
        {"  Lst_A: TListBox  Items (\"a\"\n  Btn_A: TButton\n", "a list has no closing ')'", 2},
        {"  Lst_A: TListBox  Items (\"a\"\n    \"b\"\n", "a list has no closing ')'", 2},
        {"  Edt_A: TEdit  Font.Style [fsBold\n", "a set has no closing ']'", 2},
        {"  new: TButton\n", "'new' is no name", 2},
        {"  Btn-A: TButton\n", "'Btn-A' is no name", 2},
        {"  Btn_A: \"TButton\"\n", "the kind of 'Btn_A' is a name, not in quotes", 2},
        {"  Btn_A:\n", "'Btn_A' has no kind", 2},
        {"Frm_Two: TFrm_Two\n", "a description holds one window", 2},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.controls);
        ExpectError(kWindow + c.controls, c.message, c.line);
    }
    ExpectError("", "the description holds no window", 1);
    ExpectError("# only\n\n   # comments\n", "the description holds no window", 1);
    ExpectError("Frm_Main: TFrm-Main  Left 1\n", "'TFrm-Main' is no name", 1);
    // The same text without its indent would be a good first line.
    ExpectError("  Frm_Main: TFrm_Main\n", "the window comes first, not indented", 1);
}

TEST(FormCompiler, ChecksEveryValueAgainstItsSetting)
{
    // Left takes a signed 32-bit number: 2147483648 is one too many and -2147483649 one too few,
    // while ReadsWindowsLineEndsAsPlainOnes uses both limits with success. For Color, 4294967296
    // is the first number past 32 bits. A value such as "$FF)+0*(1" must be refused whole, not
    // read as far as $FF, so that no stray text ends up in the generated C++.
    const Broken cases[] = {
        {"  Btn_A: TButton  Left 3000000000\n", "setting 'Left' is out of range", 2},
        {"  Btn_A: TButton  Left 2147483648\n", "setting 'Left' is out of range", 2},
        {"  Btn_A: TButton  Left -2147483649\n", "setting 'Left' is out of range", 2},
        {"  Btn_A: TButton  Left 0x10\n", "setting 'Left' wants a whole number", 2},
        {"  Btn_A: TButton  Left -\n", "setting 'Left' wants a whole number", 2},
        {"  Btn_A: TButton  Color $FF)+0*(1\n", "setting 'Color' has no value '$FF)+0*(1'", 2},
        {"  Btn_A: TButton  Color $123456789\n", "setting 'Color' is out of range", 2},
        {"  Btn_A: TButton  Color 4294967296\n", "setting 'Color' is out of range", 2},
        {"  Btn_A: TButton  Color clPink\n", "setting 'Color' has no value 'clPink'", 2},
        {"  Btn_A: TButton  Color \"clRed\"\n", "setting 'Color' wants a colour name or $BBGGRR",
         2},
        {"  Edt_A: TEdit  Font.Style [fsBold);...]\n",
         "setting 'Font.Style' has no value 'fsBold);...'", 2},
        {"  Edt_A: TEdit  Font.Style fsBold\n", "setting 'Font.Style' wants a set such as [fsBold]",
         2},
        {"  Btn_A: TButton  BiDiMode bdUpsideDown\n",
         "setting 'BiDiMode' has no value 'bdUpsideDown'", 2},
        {"  Btn_A: TButton  BiDiMode \"bdRightToLeft\"\n",
         "setting 'BiDiMode' wants a name, not in quotes", 2},
        {"  Btn_A: TButton  Visible \"True\"\n", "setting 'Visible' wants True or False", 2},
        {"  Btn_A: TButton  Left 1\n    Top 2  Left 2\n", "setting 'Left' is set twice", 3},
        {"  Btn_A: TButton  OnClick A  OnClick B\n", "setting 'OnClick' is set twice", 2},
        {"  Btn_A: TButton  OnClick delete\n", "event 'OnClick' wants a handler name", 2},
        {"  Btn_A: TButton  OnClick \"Go\"\n", "event 'OnClick' wants a handler name", 2},
        {"  Lst_A: TListBox  Items (\"a\" b)\n",
         "setting 'Items' wants a list of texts in parentheses", 2},
        {"  Btn_A: TButton  OnClick Btn_A\n", "'Btn_A' names both an object and a handler", 2},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.controls);
        ExpectError(kWindow + c.controls, c.message, c.line);
    }
}

TEST(FormCompiler, ChecksHowObjectsJoinTheirWindow)
{
    const Broken cases[] = {
        {"  Mnu_A: TMenuItem  Caption \"a\"\n", "menu item 'Mnu_A' stands outside a menu", 2},
        {"  Pnl_A: TPanel\n    Mnu_A: TMenuItem\n", "menu item 'Mnu_A' stands outside a menu", 3},
        {"  Tmr_A: TTimer\n    Btn_A: TButton\n", "'Tmr_A' cannot hold controls", 3},
        {"  Menu1: TMainMenu\n    Mnu_A: TMenuItem\n      Btn_A: TButton\n",
         "'Mnu_A' cannot hold controls", 4},
        {"  Btn_A: TForm\n", "unknown kind 'TForm'", 2},
        {"  Menu Nothing\n", "setting 'Menu' names no object 'Nothing'", 2},
        {"  Menu PMenu\n  PMenu: TPopupMenu\n", "setting 'Menu' wants a TMainMenu, not 'PMenu'", 2},
        {"  Menu \"Menu1\"\n  Menu1: TMainMenu\n", "setting 'Menu' wants a name, not in quotes", 2},
        {"  Lbl_A: TLabel  FocusControl Tmr_A\n  Tmr_A: TTimer\n",
         "setting 'FocusControl' wants a control, not 'Tmr_A'", 2},
        {"  Btn_A: TBitBtn  Glyph \"none.xpm\"\n", "picture 'none.xpm' cannot be read", 2},
        {"  Btn_A: TBitBtn  Glyph \"../up.xpm\"\n",
         "picture '../up.xpm' must lie inside the description's folder", 2},
        {"  Btn_A: TBitBtn  Glyph \"/etc/passwd\"\n",
         "picture '/etc/passwd' must be named relative to the description's folder", 2},
        {"  Btn_A: TBitBtn  Glyph ok.xpm\n", "setting 'Glyph' wants a file name in double quotes",
         2},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.controls);
        ExpectError(kWindow + c.controls, c.message, c.line);
    }
    // The window's kind becomes the name of a new class, so it may not be one the library already
    // has.
    ExpectError("Frm_Main: TButton\n",
                "the window's kind 'TButton' is a kind of the library; give it a name of its own",
                1);
}

TEST(FormCompiler, AnswersAnUnclosedListInALongFileAtItsLine)
{
    std::string description = std::string(kWindow) + "  Lst_A: TListBox  Items (\"a\"\n";
    // The filler grows the description to 1 MiB, over 61,000 lines of 17 bytes. Its brackets are
    // traps: those inside the quotes are text and the ')' is in a comment, so none of them may
    // open or close a list.
    while (description.size() < (1 << 20))
        description += "    \"( [ x\"  # )\n";
    ExpectError(description, "a list has no closing ')'", 2);
}

TEST(FormCompiler, AcceptsAWellFormedDescription)
{
    // The indented Caption line has no name with a colon, so it continues the settings of the
    // window above it. The comment line between the settings and the button must not disturb
    // either.
    const Result r = Compile(std::string(kWindow) +
                             "  Caption \"مثال\"  BiDiMode bdRightToLeft\n"
                             "  # a comment\n"
                             "  Btn_A: TButton  Left 1  Top 2  TabOrder 0  Caption \"جمع\"\n"
                             "    OnClick Btn_AClick\n");
    EXPECT_EQ(r.status, 0) << r.output;
}

// A window may be made after its main window has mapped only where nobody can see when it is made.
TEST(FormCompiler, SaysWhichWindowsRunNothingWhenMade)
{
    // Binding OnClose or OnClick leaves a window quiet, as those run later. OnCreate, Visible
    // True, an MDI child and a timer make it not quiet; Visible False and fsMDIForm show that the
    // value counts and not the mere presence of the setting.
    const struct {
        const char* lines; // after the window's first line
        bool quiet;
    } cases[] = {
        {"  Caption \"x\"\n  OnClose FormClose\n  Btn_A: TButton  Left 1\n    OnClick Btn_AClick\n",
         true},
        {"  OnCreate FormCreate\n", false},
        {"  Visible True\n", false},
        {"  Visible False\n", true},
        {"  FormStyle fsMDIChild\n", false},
        {"  FormStyle fsMDIForm\n", true},
        {"  Tmr_A: TTimer  Interval 100\n    OnTimer Tmr_ATimer\n", false},
    };
    for (const auto& c : cases) {
        const Result r = Compile(std::string(kWindow) + c.lines);
        // Must stop the test here: a failed run leaves an empty header, in which the search below
        // finds nothing, and the cases that expect false would pass by accident.
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.header.find("kQuietWhenMade = true") != std::string::npos, c.quiet) << c.lines;
    }
}

// Editors that save UTF-8 with a byte-order mark put it before the window's name.
TEST(FormCompiler, SkipsALeadingByteOrderMark)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string description = std::string(kWindow) + "  Caption \"مثال\"\n";
    const Result plain = Compile(description), marked = Compile(bom + description);
    EXPECT_EQ(marked.status, 0) << marked.output;
    // Equal output shows that the mark is dropped and does not become part of the window's name or
    // shift a line number.
    EXPECT_EQ(marked.header, plain.header);
    EXPECT_EQ(marked.source, plain.source);
    // Only the first bytes of the file are a mark; anywhere else it is part of a word.
    ExpectError(description + "  " + bom + "Btn_A: TButton\n", "'" + bom + "Btn_A' is no name",
                3);
}

// Windows line ends read as plain ones; the values themselves are checked on the compiled
// window (written.form).
TEST(FormCompiler, ReadsWindowsLineEndsAsPlainOnes)
{
    const std::string description =
        "Frm_Main: TFrm_Main  Left 010  Top -2147483648  Width 2147483647\n"
        "  Color 8421440  Font.Color $ff  Font.Name \"Arial\"\n"
        "  Lst_A: TListBox  Items (\"a\"\n"
        "      \"b\")  Tag 0\n"
        "    Font.Style [fsBold fsItalic]  Font.Charset ARABIC_CHARSET\n";
    std::string crlf;
    // Puts a carriage return before each newline and copies the other characters as they are.
    for (char c : description)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Result plain = Compile(description), windows = Compile(crlf);
    ASSERT_EQ(windows.status, 0) << windows.output;
    // A carriage return kept in a value, or counted as a line of its own, would make the two
    // outputs differ.
    EXPECT_EQ(windows.header, plain.header);
    EXPECT_EQ(windows.source, plain.source);
    // the statements of a setting point the compiler's messages at the line it stands on
    EXPECT_NE(windows.source.find("#line 5 \""), std::string::npos);
}

TEST(FormCompiler, ManyObjects)
{
    std::string description = kWindow;
    // Makes 1100 panels with a button in each, 2200 controls on some 3300 lines. The buttons share
    // one handler, 'Click', which is allowed because their events have the same shape.
    for (int i = 0; i < 1100; ++i) {
        const std::string n = std::to_string(i);
        description += "  Pnl_" + n + ": TPanel  Left " + n + "\n    Btn_" + n +
                       ": TButton  Caption \"" + n + "\"\n      OnClick Click\n";
    }
    // a compiled window of hundreds of objects is many.form, built by the window-library test
    const Result r = Compile(description);
    EXPECT_EQ(r.status, 0) << r.output;
}

const char* kMenus = "Frm_Main: TFrm_Main  Left 1  Top 2  ClientWidth 300  ClientHeight 200\n"
                     "  Menu MainMenu1  PopupMenu PMenu\n"
                     "  Pnl_A: TPanel  Left 8  Top 8  Width 200  Height 100\n"
                     "    Tmr_A: TTimer  Interval 200  OnTimer Tmr_ATimer\n"
                     "    Btn_Ok: TBitBtn  Glyph \"pics/ok.xpm\"  PopupMenu PMenu\n"
                     "  MainMenu1: TMainMenu  Images ImageList1\n"
                     "    Mnu_File: TMenuItem  Caption \"ملف\"\n"
                     "      Mnu_New: TMenuItem  Caption \"جديد\"  ShortCut \"Ctrl+N\"\n"
                     "        Bitmap \"new.xpm\"  OnClick Mnu_NewClick\n"
                     "  PMenu: TPopupMenu\n"
                     "    Pmn_New: TMenuItem  Caption \"جديد\"  OnClick Mnu_NewClick\n"
                     "  ImageList1: TImageList  Width 16  Height 16\n"
                     "    Pictures (\"new.xpm\"\n"
                     "              \"pics/ok.xpm\")\n"
                     "  Lbl_A: TLabel  FocusControl Btn_Ok\n";

TEST(FormCompiler, BuildsComponentsMenusReferencesAndPictures)
{
    // The contents need not be real pictures: formc embeds the bytes without reading them as an
    // image, and short ones are easy to find in the source.
    const Result r = Compile(kMenus, {{"pics/ok.xpm", "/* XPM */ ok"}, {"new.xpm", "NEW"}});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string& c = r.source;
    // what the window does with its menus, components and references is checked on the compiled
    // windows (structures.form, written.form); here: each picture file is embedded once
    EXPECT_NE(c.find("const unsigned char kPicture0[] = {\n    0x2f, 0x2a, 0x20, 0x58"),
              std::string::npos)
        << c;
    // 0x4e, 0x45, 0x57 are the letters "NEW", the whole of new.xpm, with no terminating zero
    // added.
    EXPECT_NE(c.find("const unsigned char kPicture1[] = {\n    0x4e, 0x45, 0x57,\n};"),
              std::string::npos);
    // Four mentions of two files must give two arrays, so a third would mean that a picture was
    // embedded again.
    EXPECT_EQ(c.find("kPicture2[]"), std::string::npos);
    EXPECT_NE(c.find("Btn_Ok->SetGlyph(TPictureData{kPicture0, sizeof kPicture0, \"xpm\"});"),
              std::string::npos);
    // The list keeps the order of the description: new.xpm comes first although its number is the
    // higher one.
    EXPECT_NE(c.find("ImageList1->SetPictures({TPictureData{kPicture1, sizeof kPicture1, "
                     "\"xpm\"}, TPictureData{kPicture0, sizeof kPicture0, \"xpm\"}});"),
              std::string::npos);
    // the build learns which files the window depends on
    EXPECT_NE(r.depfile.find("broken_form.cpp:"), std::string::npos) << r.depfile;
    // Without the pictures in the dependency file, a changed picture would not cause the window to
    // be built again.
    EXPECT_NE(r.depfile.find("/pics/ok.xpm"), std::string::npos) << r.depfile;
    EXPECT_NE(r.depfile.find("/new.xpm"), std::string::npos) << r.depfile;
}

TEST(FormCompiler, RefusesAnEmptyPicture)
{
    // The file exists but has no bytes, unlike 'none.xpm' above, which cannot be read at all and
    // gets a different message.
    const Result r = Compile(kMenus, {{"pics/ok.xpm", ""}, {"new.xpm", "NEW"}});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("broken.form:5: error: picture 'pics/ok.xpm' is empty"),
              std::string::npos)
        << r.output;
}

} // namespace
