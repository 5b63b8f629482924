// A broken window description stops the build with its file and line.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {
struct Result {
    int status;
    std::string output;
};

Result Compile(const std::string& description)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("formc_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "broken.form";
    std::ofstream(path) << description;
    const std::string command =
        std::string(FORMC) + " " + path.string() + " " + dir.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buf{};
    while (fgets(buf.data(), buf.size(), pipe))
        output += buf.data();
    const int status = pclose(pipe);
    std::filesystem::remove_all(dir);
    return {status, output};
}

const char* kWindow = "Frm_Main: TFrm_Main  Left 1  Top 2  Width 300  Height 200\n";

struct Broken {
    const char* controls; // lines after the window's own
    const char* message;  // what the compiler says, after "broken.form:LINE: error: "
    int line;
};

TEST(FormCompiler, NamesTheFileAndLineOfEachMistake)
{
    const Broken cases[] = {
        {"  Btn_A: TButon  Left 1\n", "unknown kind 'TButon'", 2},
        {"  Btn_A: TButton  Left 1\n    Captoin \"x\"\n", "unknown setting 'Captoin' for TButton",
         3},
        {"  Lbl_A: TLabel  TabOrder 0\n", "unknown setting 'TabOrder' for TLabel", 2},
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
        const Result r = Compile(std::string(kWindow) + c.controls);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.output.find("broken.form:" + std::to_string(c.line) + ": error: " + c.message),
                  std::string::npos)
            << r.output;
    }
}

TEST(FormCompiler, AcceptsAWellFormedDescription)
{
    const Result r = Compile(std::string(kWindow) +
                             "  Caption \"مثال\"  BiDiMode bdRightToLeft\n"
                             "  # a comment\n"
                             "  Btn_A: TButton  Left 1  Top 2  TabOrder 0  Caption \"جمع\"\n"
                             "    OnClick Btn_AClick\n");
    EXPECT_EQ(r.status, 0) << r.output;
}
} // namespace
